// A parsed script of timed steps for unattended runs ("at 2.5 tap HUD/Canvas/ButtonShop").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ScriptStep {
    enum class Kind { TapObject, TapWorld, TapScreen, Drag, Wheel, KeyBack, Pause, Resume, AdvanceWall, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double at = 0.0;     // game seconds since the scene loaded
    int line = 0;        // 1-based line in the script file
    std::string text;    // object path or file name
    double x = 0.0;      // tap, drag start or wheel position, or seconds for advance-wall
    double y = 0.0;
    double x2 = 0.0;     // drag end
    double y2 = 0.0;
    double amount = 0.0; // seconds a drag takes, or wheel steps (positive zooms in)
    bool hasPoint = false; // a wheel step given a screen point
};

class InputScript {
public:
    // The longest time a step may name (about 31 years): past it the clocks' counts lose the
    // frame's length or leave the calendar, so a run could not keep time.
    static constexpr double kLongestSeconds = 1e9;

    // Parses the whole text; on the first bad line returns nullopt and sets error to
    // "line N: what is wrong".
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // Steps in file order, stably sorted by time.
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    std::vector<ScriptStep> steps_;
};

} // namespace eng
