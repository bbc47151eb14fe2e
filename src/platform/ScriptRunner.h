// Applies a script's steps at the first frame at or after their time; what a step does is
// given by the program (taps go to the input module, pauses to the engine).
#pragma once

#include "platform/EngineModule.h"
#include "platform/InputScript.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {

class ScriptRunner : public EngineModule {
public:
    explicit ScriptRunner(InputScript script) : script_(std::move(script)) {}

    std::function<bool(const std::string& path)> tapObject; // false: no such object now
    std::function<void(double x, double y)> tapWorld;
    std::function<void(double x, double y)> tapScreen;
    // The pointer of a drag, in screen pixels: pressed, moved, released.
    std::function<void(double x, double y)> pointerDown;
    std::function<void(double x, double y)> pointerMove;
    std::function<void(double x, double y)> pointerUp;
    // Mouse-wheel steps where the pointer is (a wheel step with a point moves the pointer first).
    std::function<void(double steps)> wheel;
    std::function<void()> keyBack;
    std::function<void(bool paused)> pause;
    std::function<void(double seconds)> advanceWall;
    std::function<void(const std::string& file)> screenshot;
    std::function<void()> quit;

    // Runs at the start of the next frame, before that frame's steps (a tap's release).
    void later(std::function<void()> action) { later_.push_back(std::move(action)); }

    void beginFrame() override;
    // Steps that wait for the end of the frame (screenshots see the drawn frame).
    void endFrame() override;
    bool finished() const
    {
        return next_ >= script_.steps().size() && pendingShots_.empty() && later_.empty() && !pauseDue_ && !drag_;
    }
    // A pause step takes effect at the end of the frame in which it is due; the app is then
    // in the background until its resume: the steps between apply at once, in order, with no
    // frame between them. True when the script ended inside a pause (the app never came back).
    bool suspended() const { return suspended_; }

private:
    struct Drag {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double start = 0, seconds = 0;
    };
    void apply(const ScriptStep& step);
    // Moves the pointer of a running drag to where its time says, releasing it at the end.
    void stepDrag(double now);
    // The pointer at the drag's end, released a frame later or, for a drag cut short by the
    // next, at once.
    void endDrag(bool releaseNow);
    void takeScreenshots();

    InputScript script_;
    std::size_t next_ = 0;
    bool suspended_ = false;
    bool pauseDue_ = false;
    std::vector<std::string> pendingShots_;
    std::vector<std::function<void()>> later_;
    std::optional<Drag> drag_;
};

} // namespace eng
