/*
 * Turns the command line into an Options value or an error text. parseOptions goes through the
 * arguments once from left to right, fetching values through one shared lambda and checking
 * numbers with the small parsers above it, which accept a text only if all of it was used. The
 * first bad argument ends the parse, and a flag given twice keeps its last value.
 */
#include "Options.h"

#include "platform/HttpClient.h"
#include "platform/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// strtod stops at the first character it cannot use, so "12s" fails the test for the end of the
// text. The empty text needs its own test, because there the end is reached without a number.
// "1e999" becomes infinity and "nan" is no number; isfinite refuses both.
bool parseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
// "WxH" with both sides whole numbers from 1 to 16384.
bool parseSize(const std::string& s, int& w, int& h) {
    // Splits at the first 'x': "540x960" gives 540 and 960. In "540x960x2" the second number stops
    // at the next 'x', short of the end, and is refused.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    const char* mid = s.data() + x;
    auto ra = std::from_chars(s.data(), mid, a);
    auto rb = std::from_chars(mid + 1, s.data() + s.size(), b);
    if (x == 0 || ra.ec != std::errc{} || ra.ptr != mid || rb.ec != std::errc{} || rb.ptr != s.data() + s.size()) return false;
    // Checked while the numbers are still 64 bits wide, so the casts below cannot overflow. The
    // outputs are written only after this, which leaves the caller's defaults untouched on
    // failure.
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
// from_chars takes no leading space and, for an unsigned type, no sign: " 7", "+7" and "-1" all
// fail, as does a number above 18446744073709551615.
bool parseU64(const std::string& s, std::uint64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
} // namespace

// Written by hand: a change to the flags in parseOptions, the default sizes in Options or the exit
// codes in Game.h has to be repeated here.
std::string usageText() {
    return "usage: hallstead [--headless] [--seconds S] [--data-dir DIR] [--seed N]\n"
           "                 [--screenshot FILE] [--screenshot-size WxH] [--script FILE] [--report FILE]\n"
           "                 [--promoted-apps URL] [--renderer auto|software|gpu]\n"
           "  --headless        run without a window\n"
           "  --seconds S       run S seconds of game time (as fast as possible when headless), then quit;\n"
           "                    at most 1e9\n"
           "  --data-dir DIR    where the save file and preferences live\n"
           "  --seed N          seed of the random source\n"
           "  --screenshot FILE write the last frame to a PNG file\n"
           "  --screenshot-size WxH  headless: the screen size in pixels (default 540x960)\n"
           "  --script FILE     apply the timed steps of a script file\n"
           "  --report FILE     write the player's state as JSON at the end\n"
           "  --promoted-apps URL  the http or https address of the list of the maker's other apps\n"
           "  --renderer R      how the window draws: gpu (SDL's accelerated renderer), software (frames\n"
           "                    drawn in memory), auto (software where there is no GPU; the default)\n"
           "exit status: 0 done, 1 the scene, a screenshot or the report failed, 2 a bad option or\n"
           "script, 3 the last save could not be written (the last good save is kept), 4 the game\n"
           "was saved but the preferences (settings, tutorial progress) could not be written\n";
}

// A variable that is set but empty counts as not set. With HOME=/home/user alone the result is
// /home/user/.local/share/hallstead; with neither variable it is a folder relative to the current
// directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hallstead";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hallstead";
    return "hallstead-data";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like: in "--script --headless" the script is
        // named "--headless" and headless stays off. Advancing i keeps the loop from reading the
        // value as a flag. On failure error is already filled, so callers just return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            double d = 0;
            if (!value(v)) return std::nullopt;
            // Zero is accepted; runSimulated then steps no frame.
            if (!parseDouble(v, d) || d < 0) {
                error = "--seconds takes a number of seconds, not " + v;
                return std::nullopt;
            }
            // The bound also keeps the frame count in runSimulated small enough for its integer:
            // 1e9 seconds are 6e10 frames.
            if (d > eng::InputScript::kLongestSeconds) {
                error = "--seconds takes at most 1e9 seconds (about 31 years of game time), not " + v;
                return std::nullopt;
            }
            o.seconds = d;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty folder given on purpose is an error, so the default at the end applies only
            // when the flag was absent.
            if (o.dataDir.empty()) {
                error = "--data-dir takes a folder";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseU64(v, o.seed)) {
                error = "--seed takes a whole number, not " + v;
                return std::nullopt;
            }
            // Tells a given seed of 0 from the default, which is also 0.
            o.seedGiven = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--screenshot-size") {
            if (!value(v)) return std::nullopt;
            // Accepted without --headless too, but installGameModules uses the size only for a
            // headless presentation.
            if (!parseSize(v, o.screenWidth, o.screenHeight)) {
                error = "--screenshot-size takes WIDTHxHEIGHT in pixels, not " + v;
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--report") {
            if (!value(o.report)) return std::nullopt;
        } else if (a == "--promoted-apps") {
            if (!value(o.promotedApps)) return std::nullopt;
            if (!eng::HttpClient::isAllowedUrl(o.promotedApps)) {
                error = "--promoted-apps takes an http or https address, not " + o.promotedApps;
                return std::nullopt;
            }
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return std::nullopt;
            // installGameModules treats any word other than "software" and "gpu" as automatic, so
            // a misspelt name has to be caught here.
            if (o.renderer != "auto" && o.renderer != "software" && o.renderer != "gpu") {
                error = "--renderer takes auto, software or gpu, not " + o.renderer;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    return o;
}
