/*
 * Turns components on and off and passes idle and routine requests to the scene of their object. A
 * changed flag is recorded in every case, but the scene is told only for a woken component on an
 * active object.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/Scene.h"

#include <limits>

namespace eng {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (affectsHitTest()) detail::uiChangedAt(gameObject_);
    else detail::layoutChangedAt(gameObject_);
    // Stored before the scene is called, so enabled() already gives the new value while the scene
    // acts on it.
    enabled_ = enabled;
    Scene* scene = gameObject_ ? gameObject_->scenePtr() : nullptr;
    if (!scene || !woken_ || gameObject_->dormant_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) scene->enableComponent(this);
    else scene->disableComponent(this);
}

void Component::idleUpdateUntil(double levelTime) {
    if (Scene* scene = gameObject_ ? gameObject_->scenePtr() : nullptr) scene->idleUpdateUntil(this, levelTime);
}

// Infinity lies after every finite level time, so the moment never comes by itself; wakeUpdate()
// replaces it with minus infinity.
void Component::idleUpdateUntilWoken() { idleUpdateUntil(std::numeric_limits<double>::infinity()); }

RoutineId Component::startRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::warning("Routine not started: object '" + (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive");
        return 0;
    }
    return gameObject_->scene().startRoutine(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    if (gameObject_) gameObject_->scene().stopRoutine(id);
}

void Component::stopAllRoutines() {
    if (gameObject_) gameObject_->scene().stopRoutinesOf(this);
}

} // namespace eng
