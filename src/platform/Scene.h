// The live scene: owns its game objects, runs their steps and routines, and carries out
// deferred destroys.
#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine* engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine* engine() const { return engine_; }

    // A new empty object at the root or under parent. Inside a builder it stays dormant until
    // the build ends; otherwise it is live at once.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Builds the template under parent; its components wake and enable inside this call.
    GameObject* instantiate(const Template& tpl, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& tpl, Vec3 worldPosition, GameObject* parent = nullptr);

    // Takes effect at the end of the frame (or after delaySeconds of game time).
    void destroy(GameObject* object, float delaySeconds = 0.0f);
    void destroy(Component* component);

    // Active objects with the tag, in scene order.
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    GameObject* findWithTag(std::string_view tag) const;
    // "Root/Child/Grandchild"; inactive objects are found too.
    GameObject* find(std::string_view path) const;

    // First component of the type on an active object, in scene order (components that
    // have not woken yet are found too).
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    std::size_t routineCount() const;
    std::size_t componentCount() const;
    bool building() const { return buildDepth_ > 0; }

    // Runs a scene builder: every component is constructed first, then the wake/enable pass.
    void build(const SceneBuilder& builder);

    // The root of object's tree lives on when another scene loads: it moves into that scene
    // with its components (woken and started once only) and routines. Meant for objects that
    // neither draw nor collide (a download, a service): the presentation forgets the old
    // scene's pictures, colliders and tweens.
    void dontDestroyOnLoad(GameObject* object);

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Routine;
    friend struct detail::WaitAwaiter;

    struct RoutineRecord {
        RoutineId id = 0;
        Component* owner = nullptr;
        // The owner's object, for its routine count (the record may outlive it at teardown).
        Ref<GameObject> ownerObject;
        Routine::Handle handle;
        RoutineId parent = 0;
        bool running = false;
        bool stopRequested = false;
        bool childDone = false;
        bool dead = false;
        // Where the record and its wait stand in routines_ and routineWaits_.
        std::size_t slot = 0;
    };
    // What each routine waits for, copied from its coroutine when it suspends: the pass reads
    // these side by side instead of each routine's own frame.
    struct WaitCopy {
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        double until = 0.0;
        std::uint64_t frame = 0;
        bool dead = false;
    };

    // An update entry also carries the game time before which its component asked not to be
    // called, read without touching the component.
    struct UpdateEntry {
        Component* component = nullptr;
        double idleUntil = std::numeric_limits<double>::lowest();
    };

    struct TimedDestroy {
        Ref<GameObject> object;
        double due = 0.0;
    };

    GameObject* instantiateAt(const Template& tpl, GameObject* parent, const Vec3* worldPosition);

    // Object bookkeeping.
    void adopt(GameObject* object, GameObject* parent);
    void addRoot(GameObject* object) { roots_.push_back(object); }
    void removeRoot(GameObject* object);
    int rootIndex(const GameObject* object) const;
    void setRootIndex(GameObject* object, int index);
    void registerComponent(Component* component);
    void unregisterComponent(Component* component);
    void idleUpdateUntil(const Component* component, double levelTime);
    // The component's entry in the update list, or none.
    UpdateEntry* updateEntry(const Component* component);

    // Activation.
    void activateTree(GameObject* root);
    void setActive(GameObject* object, bool active);
    void wakeAndEnable(Component* c);
    void enableComponent(Component* c);
    void disableComponent(Component* c);

    // Frame passes (called by the engine in frame order).
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runRoutines(bool endOfFrame);
    // The end-of-frame pass: the routines waiting for it, then the ended ones dropped.
    void runEndOfFrameRoutines();
    void runLateUpdate();
    void runDestroys(double gameTime);
    void sendPause(bool paused);
    void sendFocus(bool focused);
    void sendQuit();
    void teardown();
    // Moves the trees kept by dontDestroyOnLoad into next, which is about to be built.
    void handOverKept(Scene& next);

    // Routines.
    RoutineId startRoutine(Component* owner, Routine routine, RoutineId parent = 0);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(const Component* owner);
    void stopRoutinesUnder(const GameObject* root);
    void finishRoutine(RoutineRecord& rec);
    void resumeRoutine(RoutineRecord* rec);
    bool routineDue(const RoutineRecord& rec, bool endOfFrame) const;
    // Closes the gaps of the records for which gone(i) holds, keeping the others in order.
    template <class Gone>
    void compactRoutines(Gone gone);

    // Destroy.
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void deleteObject(GameObject* object);

    template <class T>
    static void collect(const GameObject* g, std::vector<T*>& out, bool includeInactive, bool firstOnly);

    Engine* engine_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_; // in creation order; null slots compacted each frame
    // The components whose class has the step, in creation order: a pass visits only them.
    std::vector<UpdateEntry> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> lateUpdaters_;
    bool componentsHaveHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::vector<WaitCopy> routineWaits_;
    // A routine ended since the end-of-frame pass last dropped the ended ones.
    bool routineEnded_ = false;
    // Live routines whose wait is the end of the frame: that pass looks at these alone. The
    // second list is the pass's own (kept to spare an allocation a frame).
    std::vector<RoutineRecord*> endOfFrameWaiters_;
    std::vector<RoutineRecord*> endOfFrameDue_;
    // Unique across scenes, so a routine moved with a kept object keeps its id.
    inline static RoutineId nextRoutineId_ = 1;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<GameObject>> kept_;
    int buildDepth_ = 0;
    bool tearingDown_ = false;
};

} // namespace eng

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace eng {

template <class T>
void Scene::collect(const GameObject* g, std::vector<T*>& out, bool includeInactive, bool firstOnly) {
    if (!includeInactive && !g->activeInHierarchy()) return;
    for (const auto& c : g->components()) {
        if (T* t = GameObject::as<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* ch : g->transform().children()) {
        collect<T>(ch->gameObject(), out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) {
        collect<T>(r, out, includeInactive, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* r : roots_) collect<T>(r, out, includeInactive, false);
    return out;
}

} // namespace eng
