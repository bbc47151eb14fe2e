#include "platform/ScriptRunner.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace eng {

void ScriptRunner::beginFrame() {
    std::vector<std::function<void()>> due;
    due.swap(later_);
    for (auto& action : due) action();
    const double now = Time::timeSinceLevelLoadAsDouble();
    const auto& steps = script_.steps();
    while (!pauseDue_ && next_ < steps.size() && steps[next_].at <= now + 1e-9) {
        // A pause waits for the end of this frame: the frame runs whole, then none until the
        // resume.
        if (steps[next_].kind == ScriptStep::Kind::Pause) pauseDue_ = true;
        else apply(steps[next_++]);
    }
}

void ScriptRunner::endFrame() {
    takeScreenshots();
    if (!pauseDue_) return;
    pauseDue_ = false;
    // In the background no frame runs, so no game time passes: the steps up to the resume
    // apply now, in order, whatever times they give.
    const auto& steps = script_.steps();
    apply(steps[next_++]);
    while (suspended_ && next_ < steps.size()) apply(steps[next_++]);
    takeScreenshots();
}

void ScriptRunner::takeScreenshots() {
    std::vector<std::string> shots;
    shots.swap(pendingShots_);
    for (const auto& file : shots)
        if (screenshot) screenshot(file);
}

void ScriptRunner::apply(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    switch (step.kind) {
    case K::TapObject:
        if (!tapObject || !tapObject(step.text)) Log::warning("Script line " + std::to_string(step.line) + ": no object '" + step.text + "' to tap");
        break;
    case K::TapWorld: if (tapWorld) tapWorld(step.x, step.y); break;
    case K::TapScreen: if (tapScreen) tapScreen(step.x, step.y); break;
    case K::KeyBack: if (keyBack) keyBack(); break;
    case K::Pause:
        if (suspended_) break;
        suspended_ = true;
        if (pause) pause(true);
        break;
    case K::Resume:
        // A resume that follows no pause changes nothing.
        if (!suspended_) break;
        suspended_ = false;
        if (pause) pause(false);
        break;
    case K::AdvanceWall: if (advanceWall) advanceWall(step.x); break;
    case K::Screenshot: pendingShots_.push_back(step.text); break;
    case K::Quit: if (quit) quit(); break;
    }
}

} // namespace eng
