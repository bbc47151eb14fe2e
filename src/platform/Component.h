// Base class of behaviour attached to a game object; the engine calls its steps.
#pragma once

#include "platform/ComponentType.h"
#include "platform/Routine.h"
#include "platform/Object.h"

#include <cstdint>
#include <limits>

namespace eng {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an active object, and woken.
    bool isActiveAndEnabled() const;

    // Runs the routine up to its first suspension now, then resumes it each frame as it asks.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;

    // Whether enabling or disabling this component can change what the UI hit test finds: a
    // frame in which only other components flip keeps the last test.
    virtual bool affectsHitTest() const { return false; }

    bool hasWoken() const { return woken_; }
    bool hasStarted() const { return started_; }

    // An update step that waits for a moment of the level's clock (a cycle's end, a next
    // check) says so: the pass skips it while the level time is before levelTime, a little
    // early rather than late, so a step comparing the float level time never misses its frame.
    // The step still checks its own time; a later call moves the moment, and anything that
    // could make it act sooner calls wakeUpdate(). Frames with a press, a release or a wheel
    // step run idle steps too, for the taps they poll, and so do frames with a key going down.
    void idleUpdateUntil(double levelTime);
    // Idles until wakeUpdate(): for a step with nothing to do until something calls in.
    void idleUpdateUntilWoken();
    void wakeUpdate() { idleUpdateUntil(-std::numeric_limits<double>::infinity()); }

protected:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    // Called once when the component joins its object, before it wakes.
    virtual void onAttached() {}

private:
    GameObject* gameObject_ = nullptr;
    // The exact class, set by addComponent: its steps and cast memo.
    detail::ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool enableCalled_ = false; // onEnable ran and onDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    // The frame in which onEnable last ran inside a frame: per-frame steps resume the frame after.
    std::uint64_t enabledInFrame_ = 0;
    // Where the component stands in its scene's update list.
    std::uint32_t updateSlot_ = 0;
};

} // namespace eng

#include "platform/GameObject.h"

namespace eng {
// Inline: per-frame steps read their object's transform and flags all the time.
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline Scene& Component::scene() const { return gameObject_->scene(); }
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && woken_ && gameObject_ && gameObject_->activeInHierarchy();
}
template <class T>
T* GameObject::as(Component* c) {
    if (c->type_) return c->type_->is<T>(c) ? detail::castKnown<T>(c) : nullptr;
    return dynamic_cast<T*>(c);
}
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
} // namespace eng
