/*
 * Turns a text script into a list of timed steps, or into an error naming the first bad line. load
 * reads a file and hands its text to parse, which cuts comments, splits each line into words,
 * checks them against the verb and fills in the fields that verb uses. The steps are sorted by
 * time at the end, so the lines may stand in any order.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
// Accepts a word only when strtod uses all of it and the result is finite: "2.5s", "nan" and the
// overflowing "1e999" fail. out may be changed even then.
bool readNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches the file.
        ++lineNo;
        // A # starts a comment wherever it stands, so an object path cannot contain one.
        const auto hash = raw.find('#');
        const std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        const auto w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        // Three words at least, so w[1] and w[2] exist below.
        if (w.size() < 3 || w[0] != "at") return fail("expected 'at TIME STEP ...'");
        ScriptStep step;
        step.line = lineNo;
        if (!readNumber(w[1], step.at) || step.at < 0) return fail("bad time '" + w[1] + "'");
        if (step.at > kLongestSeconds) return fail("time " + w[1] + " is past the longest a run can keep (1e9 s)");
        const std::string& verb = w[2];
        // Words after the verb: "at 2 drag 0 0 5 5 1" has eight words, so args is 5.
        const std::size_t args = w.size() - 3;
        auto needArgs = [&](std::size_t n) { return args == n; };
        if (verb == "tap") {
            if (args < 1) return fail("tap needs an object path");
            step.kind = ScriptStep::Kind::TapObject;
            // Object names may hold spaces: the rest of the line is the path.
            const auto pos = line.find(w[3], line.find("tap") + 3);
            // Cut from the line itself, not joined from the words, so runs of spaces inside a name
            // stay as written.
            step.text = line.substr(pos);
            while (!step.text.empty() && std::isspace(static_cast<unsigned char>(step.text.back()))) step.text.pop_back();
        } else if (verb == "tap-world" || verb == "tap-screen") {
            // The count is tested first: the short circuit keeps w[3] and w[4] from being read
            // when they are not there.
            if (!needArgs(2) || !readNumber(w[3], step.x) || !readNumber(w[4], step.y)) return fail(verb + " needs X Y");
            step.kind = verb == "tap-world" ? ScriptStep::Kind::TapWorld : ScriptStep::Kind::TapScreen;
        } else if (verb == "drag") {
            // From one screen point to another over a time: press, move frame by frame, release.
            if (!needArgs(5) || !readNumber(w[3], step.x) || !readNumber(w[4], step.y) || !readNumber(w[5], step.x2) ||
                !readNumber(w[6], step.y2) || !readNumber(w[7], step.amount) || step.amount < 0)
                return fail("drag needs X1 Y1 X2 Y2 SECONDS");
            step.kind = ScriptStep::Kind::Drag;
        } else if (verb == "wheel") {
            // Steps of the mouse wheel, where the pointer is or at a screen point.
            if ((!needArgs(1) && !needArgs(3)) || !readNumber(w[3], step.amount) ||
                (args == 3 && (!readNumber(w[4], step.x) || !readNumber(w[5], step.y))))
                return fail("wheel needs STEPS [X Y]");
            step.hasPoint = args == 3;
            step.kind = ScriptStep::Kind::Wheel;
        } else if (verb == "key") {
            if (!needArgs(1) || w[3] != "back") return fail("only 'key back' is known");
            step.kind = ScriptStep::Kind::KeyBack;
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (!needArgs(0)) return fail(verb + " takes no arguments");
            step.kind = verb == "pause" ? ScriptStep::Kind::Pause : verb == "resume" ? ScriptStep::Kind::Resume : ScriptStep::Kind::Quit;
        } else if (verb == "advance-wall") {
            if (!needArgs(1) || !readNumber(w[3], step.x) || step.x < 0) return fail("advance-wall needs a number of seconds");
            if (step.x > kLongestSeconds)
                return fail("advance-wall " + w[3] + " is longer than the clock can move (at most 1e9 s)");
            step.kind = ScriptStep::Kind::AdvanceWall;
        } else if (verb == "screenshot") {
            if (!needArgs(1)) return fail("screenshot needs a file name");
            step.kind = ScriptStep::Kind::Screenshot;
            step.text = w[3];
        } else {
            return fail("unknown step '" + verb + "'");
        }
        script.steps_.push_back(std::move(step));
    }
    // A plain sort could swap steps that share a time, such as a tap and the screenshot written
    // below it.
    std::stable_sort(script.steps_.begin(), script.steps_.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    // A folder opens as a stream on some systems and then reads as nothing.
    std::error_code ec;
    // With ec passed, is_directory does not throw; a check that fails counts as "not a folder".
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), error);
}

} // namespace eng
