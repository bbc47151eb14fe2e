/*
 * Connects coroutines to the engine's clocks and scene. A co_await stores a RoutineWait in the
 * promise of the routine that pauses, and that record says what it waits for. The helper functions
 * build the record, and await_suspend() completes it at the moment of the pause. Awaiting another
 * Routine starts that one as a child in the scene of the parent's owner.
 */
#include "platform/Routine.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <exception>

namespace eng {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrowing gives access to the exception's type. It is caught right below, so the
        // routine goes on to its final suspend with failed set.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::error("Routine failed");
    }
}

void Routine::await_suspend(Handle parent) {
    Component* owner = parent.promise().owner;
    const RoutineId parentId = parent.promise().id;
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child};
    Scene* scene = owner && owner->gameObject() ? owner->gameObject()->scenePtr() : nullptr;
    if (!scene) {
        // Nothing to run the child on: the parent goes on next frame.
        parent.promise().wait.kind = RoutineWait::Kind::NextFrame;
        parent.promise().wait.frame = Time::frameCount();
        // The child has not run at all, as it starts suspended, and its frame is destroyed
        // together with this Routine.
        return;
    }
    const RoutineId child = scene->startRoutine(owner, std::move(*this), parentId);
    parent.promise().wait.child = child;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineWait w = wait;
    switch (w.kind) {
    // Turns a duration into a point in time: waitSeconds(2) awaited at 10.5 stores 12.5.
    case RoutineWait::Kind::GameSeconds: w.until += Time::timeAsDouble(); break;
    case RoutineWait::Kind::RealSeconds: w.until += Time::realtimeSinceStartup(); break;
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::EndOfFrame: w.frame = Time::frameCount(); break;
    default: break;
    }
    h.promise().wait = std::move(w);
}
} // namespace detail

detail::WaitAwaiter waitSeconds(double seconds) { return {RoutineWait{RoutineWait::Kind::GameSeconds, seconds}}; }
detail::WaitAwaiter waitRealSeconds(double seconds) { return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds}}; }
detail::WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame}}; }
detail::WaitAwaiter endOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame}}; }
detail::WaitAwaiter waitUntilFn(std::function<bool()> condition) {
    RoutineWait w{RoutineWait::Kind::Until};
    w.condition = std::move(condition);
    return {std::move(w)};
}

} // namespace eng
