// Applies a script's steps at the first frame at or after their time; what a step does is
// given by the program (taps go to the input module, pauses to the engine).
#pragma once

#include "platform/EngineModule.h"
#include "platform/InputScript.h"

#include <functional>
#include <string>

namespace eng {

class ScriptRunner : public EngineModule {
public:
    explicit ScriptRunner(InputScript script) : script_(std::move(script)) {}

    std::function<bool(const std::string& path)> tapObject; // false: no such object now
    std::function<void(double x, double y)> tapWorld;
    std::function<void(double x, double y)> tapScreen;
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
    bool finished() const { return next_ >= script_.steps().size() && pendingShots_.empty() && later_.empty() && !pauseDue_; }
    // A pause step takes effect at the end of the frame in which it is due; the app is then
    // in the background until its resume: the steps between apply at once, in order, with no
    // frame between them. True when the script ended inside a pause (the app never came back).
    bool suspended() const { return suspended_; }

private:
    void apply(const ScriptStep& step);
    void takeScreenshots();

    InputScript script_;
    std::size_t next_ = 0;
    bool suspended_ = false;
    bool pauseDue_ = false;
    std::vector<std::string> pendingShots_;
    std::vector<std::function<void()>> later_;
};

} // namespace eng
