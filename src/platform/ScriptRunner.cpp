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
    while (next_ < steps.size() && steps[next_].at <= now + 1e-9) apply(steps[next_++]);
}

void ScriptRunner::endFrame() {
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
    case K::Pause: if (pause) pause(true); break;
    case K::Resume: if (pause) pause(false); break;
    case K::AdvanceWall: if (advanceWall) advanceWall(step.x); break;
    case K::Screenshot: pendingShots_.push_back(step.text); break;
    case K::Quit: if (quit) quit(); break;
    }
}

} // namespace eng
