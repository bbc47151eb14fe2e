#include "platform/ScriptRunner.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace eng {

void ScriptRunner::beginFrame() {
    std::vector<std::function<void()>> due;
    due.swap(later_);
    for (auto& action : due) action();
    const double now = Time::timeSinceLevelLoadAsDouble();
    stepDrag(now);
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

void ScriptRunner::stepDrag(double now) {
    if (!drag_) return;
    const Drag& d = *drag_;
    const double t = d.seconds <= 0.0 ? 1.0 : (now - d.start) / d.seconds;
    if (t >= 1.0 - 1e-9) {
        endDrag(false);
        return;
    }
    if (pointerMove) pointerMove(d.x1 + (d.x2 - d.x1) * t, d.y1 + (d.y2 - d.y1) * t);
}

void ScriptRunner::endDrag(bool releaseNow) {
    if (!drag_) return;
    const Drag d = *drag_;
    drag_.reset();
    if (pointerMove) pointerMove(d.x2, d.y2);
    if (releaseNow) {
        if (pointerUp) pointerUp(d.x2, d.y2);
        return;
    }
    // The release a frame after the last move, so the move counts as a held one.
    later([this, d] {
        if (pointerUp) pointerUp(d.x2, d.y2);
    });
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
    case K::Drag:
        // One pointer: a drag still running ends where it was going before the next starts.
        endDrag(true);
        if (pointerDown) pointerDown(step.x, step.y);
        drag_ = Drag{step.x, step.y, step.x2, step.y2, Time::timeSinceLevelLoadAsDouble(), step.amount};
        break;
    case K::Wheel:
        if (step.hasPoint && pointerMove) pointerMove(step.x, step.y);
        if (wheel) wheel(step.amount);
        break;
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
