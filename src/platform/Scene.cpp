/*
 * Keeps a scene's objects alive and drives their components and coroutines through each frame.
 * Objects made while a builder runs stay dormant until activateTree wakes them; enabling a
 * component then queues its start, and the update passes call only components that are started,
 * enabled and not enabled in this same frame. Unregistering a component blanks its list entries,
 * and ending a routine marks its record dead, so passes can keep walking by index; runDestroys and
 * runEndOfFrameRoutines close the gaps. routines_ and routineWaits_ run in parallel, one slot for
 * each routine.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

Scene::Scene(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// A coroutine handle does not free its frame by itself, so live ones are destroyed by hand;
// finished records hold an empty handle. objects_ goes last because it owns what the other lists
// only point to.
Scene::~Scene() {
    // Steps have run in teardown(); here only memory goes.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    roots_.clear();
    components_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    lateUpdaters_.clear();
    objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* g = owned.get();
    objects_.push_back(std::move(owned));
    // Inside a builder the object takes no awake or enable steps yet; activateTree clears the mark
    // for the whole tree once it stands complete.
    g->dormant_ = buildDepth_ > 0;
    adopt(g, parent);
    // A new root lies in no canvas yet (one it becomes lays itself out).
    if (parent && parent->transform_.ui_) detail::rectsChangedAt(parent);
    else if (parent) detail::layoutChangedAt(parent);
    return g;
}

// Links g as the last child or the last root and derives its hierarchy flag from the parent. It
// does not unlink g from an earlier place, so g must not be in any list yet.
void Scene::adopt(GameObject* g, GameObject* parent) {
    if (parent) {
        g->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&g->transform_);
        g->activeInHierarchy_ = g->activeSelf_ && parent->activeInHierarchy_;
    } else {
        roots_.push_back(g);
        g->activeInHierarchy_ = g->activeSelf_;
    }
}

void Scene::removeRoot(GameObject* object) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it != roots_.end()) roots_.erase(it);
}

// Gives 0 for an object that is no root as well as for the first root, so the result does not tell
// the two apart.
int Scene::rootIndex(const GameObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? 0 : static_cast<int>(it - roots_.begin());
}

// The index counts in the list without the object. With roots A, B, C, moving A to 1 gives B, A,
// C; moving it to 9 is clamped to 2 and gives B, C, A. A negative index means the front.
void Scene::setRootIndex(GameObject* object, int index) {
    removeRoot(object);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

// A component without type data is entered for every step. New entries go at the end, beyond the
// count a running pass took at its start, so that pass does not reach them.
void Scene::registerComponent(Component* component) {
    components_.push_back(component);
    const std::uint8_t steps = component->type_ ? component->type_->steps : detail::kStepAll;
    if (steps & detail::kStepUpdate) {
        // The slot lets updateEntry find the entry without a search; whatever moves entries must
        // renumber it, as runDestroys does.
        component->updateSlot_ = static_cast<std::uint32_t>(updaters_.size());
        updaters_.push_back({component});
    }
    if (steps & detail::kStepFixedUpdate) fixedUpdaters_.push_back(component);
    if (steps & detail::kStepLateUpdate) lateUpdaters_.push_back(component);
}

namespace {
// From the back: what goes is mostly what came lately (a floating text, a car).
bool clearSlot(std::vector<Component*>& list, const Component* c) {
    auto it = std::find(list.rbegin(), list.rend(), c);
    if (it == list.rend()) return false;
    *it = nullptr;
    return true;
}
} // namespace

// Leaves a hole in each list the component is in; the holes go at the end of the frame.
void Scene::unregisterComponent(Component* c) {
    // components_ lists every registered component, whatever its steps, so one missing here was
    // taken out before and the other lists need no search.
    if (!clearSlot(components_, c)) return;
    componentsHaveHoles_ = true;
    const std::uint8_t steps = c->type_ ? c->type_->steps : detail::kStepAll;
    if (steps & detail::kStepUpdate)
        if (UpdateEntry* e = updateEntry(c)) *e = {};
    if (steps & detail::kStepFixedUpdate) clearSlot(fixedUpdaters_, c);
    if (steps & detail::kStepLateUpdate) clearSlot(lateUpdaters_, c);
}

// The slot alone proves nothing: a component without an update step has no entry, and the slot of
// one already unregistered may be stale. Only an entry that points back to c counts, so callers
// must expect nullptr.
Scene::UpdateEntry* Scene::updateEntry(const Component* c) {
    if (c->updateSlot_ >= updaters_.size() || updaters_[c->updateSlot_].component != c) return nullptr;
    return &updaters_[c->updateSlot_];
}

// Lets runUpdate pass over the component until that level time. The mark is no promise of silence:
// enabling the component resets it, and a frame with pointer or key input ignores it. An infinite
// time is stored as it is, without conversion.
void Scene::idleUpdateUntil(const Component* c, double levelTime) {
    UpdateEntry* e = updateEntry(c);
    if (!e) return;
    // The game time no later than the first frame whose (float) level time reaches levelTime.
    e->idleUntil = std::isinf(levelTime) ? levelTime : Time::timeBeforeSinceLevelLoad(static_cast<float>(levelTime));
}

std::size_t Scene::componentCount() const {
    return static_cast<std::size_t>(std::count_if(components_.begin(), components_.end(), [](Component* c) { return c != nullptr; }));
}

GameObject* Scene::instantiate(const Template& tpl, GameObject* parent) { return instantiateAt(tpl, parent, nullptr); }

GameObject* Scene::instantiate(const Template& tpl, Vec3 worldPosition, GameObject* parent) {
    return instantiateAt(tpl, parent, &worldPosition);
}

GameObject* Scene::instantiateAt(const Template& tpl, GameObject* parent, const Vec3* worldPosition) {
    if (!tpl) {
        Log::warning("Instantiate of an empty template");
        return nullptr;
    }
    // A counter and not a flag, because templates nest. At depth 2 the inner build drops it to 1
    // and leaves its tree dormant; only the outer one reaches 0 and wakes everything.
    ++buildDepth_;
    GameObject* root = tpl.buildInto(*this, parent);
    --buildDepth_;
    if (!root) return nullptr;
    // Placed before activation, so that awake and onEnable already see the final position.
    if (worldPosition) root->transform().setPosition(*worldPosition);
    // A template built inside another builder wakes with the outer tree.
    if (buildDepth_ == 0) activateTree(root);
    return root;
}

void Scene::build(const SceneBuilder& builder) {
    ++buildDepth_;
    builder(*this);
    --buildDepth_;
    // A copy, because awake steps may add, remove or reorder roots while the loop runs. Roots that
    // were awake before pass through unharmed: wakeAndEnable skips what was already done.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) activateTree(r);
}

// ---------------------------------------------------------------- activation

namespace {
// Parents come before their children; the flag updates in activateTree and setActive rely on that
// order.
void preOrder(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* c : g->transform().children()) preOrder(c->gameObject(), out);
}
} // namespace

void Scene::activateTree(GameObject* root) {
    std::vector<GameObject*> order;
    preOrder(root, order);
    // The whole tree leaves dormancy before the first awake runs, so an awake that calls setActive
    // on an object further down gets the full enable and disable steps.
    for (GameObject* g : order) g->dormant_ = false;
    // Recompute hierarchy flags (the builder may have toggled objects while dormant).
    for (GameObject* g : order) {
        // The parent's flag is already final here, being earlier in the order. A child that is
        // active itself under an inactive parent gets false.
        GameObject* p = g->parent();
        g->activeInHierarchy_ = g->activeSelf_ && (!p || p->activeInHierarchy_);
    }
    // Component code runs from here on and may delete objects of the tree; a Ref turns null then,
    // where a plain pointer would dangle.
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        GameObject* g = ref.get();
        if (!g || !g->activeInHierarchy_ || g->destroyQueued_) continue;
        // By index with the size read anew each turn, since an awake may add components to this
        // object and move the vector's storage.
        for (std::size_t i = 0; i < g->components_.size(); ++i) wakeAndEnable(g->components_[i].get());
    }
}

// Awake runs once in a component's life, enabling as often as it becomes active. The flag is set
// before the call, so an awake that toggles its own object does not bring on a second one.
void Scene::wakeAndEnable(Component* c) {
    Ref<Component> ref = c;
    if (!c->woken_) {
        c->woken_ = true;
        c->awake();
        if (!ref) return;
    }
    // awake may have deactivated the object or disabled the component.
    if (c->enabled_ && !c->enableCalled_ && c->gameObject_->activeInHierarchy_) enableComponent(c);
}

// enableCalled_ keeps onEnable and onDisable in strict pairs. It is set before onEnable runs, so
// that a step which disables its own component finds it enabled and gets the matching onDisable.
void Scene::enableComponent(Component* c) {
    if (c->enableCalled_) return;
    if (c->affectsHitTest()) detail::uiChangedAt(c->gameObject_);
    else detail::layoutChangedAt(c->gameObject_);
    c->enableCalled_ = true;
    // The passes skip a component enabled in the running frame: enabled in frame 12, it gets its
    // first update in frame 13 at the earliest. Outside a frame 0 is stored in place of the
    // current count.
    c->enabledInFrame_ = engine_ && engine_->inFrame() ? Time::frameCount() : 0;
    // Whatever it waited for, an enabled step looks again.
    if (UpdateEntry* e = updateEntry(c)) e->idleUntil = std::numeric_limits<double>::lowest();
    // Disabled and enabled again before its start ran, a component is still in the queue and must
    // not enter twice.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
    c->onEnable();
}

// Does nothing for a component that is not enabled, so setActive and the destroy paths may call it
// on all components of an object.
void Scene::disableComponent(Component* c) {
    if (!c->enableCalled_) return;
    if (c->affectsHitTest()) detail::uiChangedAt(c->gameObject_);
    else detail::layoutChangedAt(c->gameObject_);
    c->enableCalled_ = false;
    // A disabled step is not called: the pass skips it without reading the component.
    if (UpdateEntry* e = updateEntry(c)) e->idleUntil = std::numeric_limits<double>::infinity();
    c->onDisable();
}

void Scene::setActive(GameObject* object, bool active) {
    // The hit test hears of it from the enable and disable steps of the components that flip.
    if (object->activeSelf_ != active) detail::layoutChangedAt(object);
    object->activeSelf_ = active;
    GameObject* p = object->parent();
    // An object under an inactive parent only records its own wish here and returns below; the
    // wish takes effect when the parent becomes active.
    const bool now = active && (!p || p->activeInHierarchy_);
    if (now == object->activeInHierarchy_) return;

    // Every object of the subtree whose state flips, in scene order.
    std::vector<GameObject*> subtree;
    preOrder(object, subtree);
    std::vector<GameObject*> flipped;
    for (GameObject* g : subtree) {
        GameObject* gp = g->parent();
        // Parents come first in the subtree, so gp already holds its new state. A child switched
        // off by itself keeps false and so does all below it: none of them flips or gets a step.
        const bool v = g->activeSelf_ && (g == object ? (!gp || gp->activeInHierarchy_) : gp->activeInHierarchy_);
        if (v != g->activeInHierarchy_) {
            g->activeInHierarchy_ = v;
            flipped.push_back(g);
        }
    }
    // While a builder runs only the flags change; activateTree takes the steps later.
    if (object->dormant_) return;

    std::vector<Ref<GameObject>> refs(flipped.begin(), flipped.end());
    if (now) {
        for (auto& ref : refs) {
            GameObject* g = ref.get();
            // Asked again because the steps of an earlier object may have switched this one off or
            // deleted it.
            if (!g || !g->activeInHierarchy_) continue;
            for (std::size_t i = 0; i < g->components_.size(); ++i) wakeAndEnable(g->components_[i].get());
        }
    } else {
        for (auto& ref : refs) {
            GameObject* g = ref.get();
            if (!g) continue;
            for (std::size_t i = 0; i < g->components_.size(); ++i) disableComponent(g->components_[i].get());
        }
        // Routines run only on active objects, so those under the object are on the ones
        // that just went inactive.
        bool anyRoutines = false;
        for (auto& ref : refs)
            if (GameObject* g = ref.get(); g && g->routines_ > 0) anyRoutines = true;
        // After the flags have flipped, as stopRoutinesUnder passes over owners whose object still
        // counts as active.
        if (anyRoutines) stopRoutinesUnder(object);
    }
}

// ---------------------------------------------------------------- finding

std::vector<GameObject*> Scene::findGameObjectsWithTag(std::string_view tag) const {
    // Scene order: roots as they stand, each followed by its subtree. Inactive objects and those
    // already queued for destroying are left out.
    std::vector<GameObject*> out;
    std::vector<GameObject*> order;
    for (GameObject* r : roots_) preOrder(r, order);
    for (GameObject* g : order)
        if (g->activeInHierarchy_ && g->tag_ == tag && !g->destroyQueued_) out.push_back(g);
    return out;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Takes the first part as a root name and hands the rest to that root: "A/B/C" looks for "B/C"
// under each root named "A", going on to the next root of that name when one lacks it. Inactive
// roots are matched too.
GameObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* g = r->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

// ---------------------------------------------------------------- frame passes

void Scene::runStarts() {
    std::vector<Ref<Component>> queue;
    // Swapped out, so a component enabled by a start() lands in the fresh queue and starts at the
    // next call.
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared even when the start is skipped. A component that is disabled just now is queued
        // again by its next enabling; left set, the mark would keep it from ever starting.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled() || c->destroyed_) continue;
        c->started_ = true;
        c->start();
    }
}

void Scene::runFixedUpdate() {
    const std::uint64_t frame = Time::frameCount();
    // The count is taken once and entries are read by index: a step may append components, which
    // moves the storage, or leave holes, which read as null.
    const std::size_t n = fixedUpdaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = fixedUpdaters_[i];
        if (c && c->started_ && c->enableCalled_ && c->enabledInFrame_ != frame) c->fixedUpdate();
    }
}

void Scene::runUpdate() {
    const std::uint64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    // A frame with a press, a release or a wheel step runs every step: an idle one may still
    // poll the pointer for a tap on its object; one with a key going down, for that key.
    const bool pointerFrame = Input::pointerEvent() || Input::anyKeyDown();
    const std::size_t n = updaters_.size();
    std::size_t i = 0;
    while (i < n) {
        // Most entries idle: a loop of their own, which calls nothing, passes over them.
        if (!pointerFrame) {
            // Taken anew after each update call, because a step may have registered components and
            // moved the array. With idleUntil at 12.5, an entry is passed over at 12.4 and runs at
            // 12.5; a disabled one holds infinity.
            const UpdateEntry* list = updaters_.data();
            while (i < n && now < list[i].idleUntil) ++i;
            if (i == n) break;
        }
        Component* c = updaters_[i++].component;
        // The enabled test is still needed, since on a pointer or key frame the idle marks are not
        // looked at and disabled entries get this far.
        if (c && c->started_ && c->enableCalled_ && c->enabledInFrame_ != frame) c->update();
    }
}

// A component enabled during this frame's update waits for the next frame here as well.
void Scene::runLateUpdate() {
    const std::uint64_t frame = Time::frameCount();
    const std::size_t n = lateUpdaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c && c->started_ && c->enableCalled_ && c->enabledInFrame_ != frame) c->lateUpdate();
    }
}

// Reaches components that are enabled, whether or not their start has run; disabled and still
// dormant ones hear nothing. Focus and quit go by the same rule.
void Scene::sendPause(bool paused) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->enableCalled_) c->onApplicationPause(paused);
    }
}

void Scene::sendFocus(bool focused) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->enableCalled_) c->onApplicationFocus(focused);
    }
}

void Scene::sendQuit() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->enableCalled_) c->onApplicationQuit();
    }
}

// ---------------------------------------------------------------- routines

RoutineId Scene::startRoutine(Component* owner, Routine routine, RoutineId parent) {
    // The scene takes over the coroutine frame here and must destroy it, which finishRoutine does.
    // An empty routine gives id 0, which stands for none.
    Routine::Handle h = routine.release();
    if (!h) return 0;
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId_++;
    rec->owner = owner;
    rec->ownerObject = owner->gameObject_;
    // Counted on the object so that setActive can skip the search through all routines when
    // nothing under it runs one.
    ++owner->gameObject_->routines_;
    rec->handle = h;
    rec->parent = parent;
    h.promise().id = rec->id;
    h.promise().owner = owner;
    RoutineRecord* raw = rec.get();
    raw->slot = routines_.size();
    routines_.push_back(std::move(rec));
    // The matching wait entry must exist before the first resume, which writes to it by slot.
    routineWaits_.emplace_back();
    const RoutineId id = raw->id;
    // The body runs up to its first wait right here, inside the caller. If it ends at once the id
    // is still returned, and stopping that id later finds nothing live.
    resumeRoutine(raw);
    return id;
}

void Scene::resumeRoutine(RoutineRecord* rec) {
    // While the body executes its frame must not be destroyed. Stop calls see this mark and only
    // set stopRequested, which is honoured below as soon as the body suspends.
    rec->running = true;
    rec->handle.resume();
    rec->running = false;
    if (rec->handle.done() || rec->stopRequested) {
        finishRoutine(*rec);
        return;
    }
    const RoutineWait& w = rec->handle.promise().wait;
    // The slot is read after the resume, and the copy lets runRoutines judge clock and frame waits
    // without touching the coroutine.
    routineWaits_[rec->slot] = WaitCopy{w.kind, w.until, w.frame};
    // Only the end-of-frame pass resumes such a wait, having taken it off the list first.
    if (w.kind == RoutineWait::Kind::EndOfFrame) endOfFrameWaiters_.push_back(rec);
}

// Ends a routine for good but leaves its record in place, so that passes by index stay valid. The
// dead mark is set first: destroying the frame and the parent and child links may lead back here.
void Scene::finishRoutine(RoutineRecord& rec) {
    if (rec.dead) return;
    rec.dead = true;
    routineEnded_ = true;
    if (GameObject* g = rec.ownerObject.get()) --g->routines_;
    if (rec.slot < routineWaits_.size()) {
        WaitCopy& copy = routineWaits_[rec.slot];
        if (copy.kind == RoutineWait::Kind::EndOfFrame && !copy.dead) std::erase(endOfFrameWaiters_, &rec);
        copy.dead = true;
    }
    if (rec.handle) {
        rec.handle.destroy();
        rec.handle = {};
    }
    if (rec.parent) {
        // The parent is only marked; it goes on when runRoutines next finds its wait due, not
        // inside this call.
        for (auto& r : routines_)
            if (r->id == rec.parent && !r->dead) r->childDone = true;
    }
    // A child awaited by a routine that ends (stopped, or its object deactivated) ends too.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        // A child that is executing cannot be destroyed now and ends at its next suspension. Its
        // own children follow in turn through the same code.
        RoutineRecord& child = *routines_[i];
        if (child.parent != rec.id || child.dead) continue;
        if (child.running) child.stopRequested = true;
        else finishRoutine(child);
    }
}

// Id 0, an unknown id and one already ended all do nothing.
void Scene::stopRoutine(RoutineId id) {
    if (!id) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& r = *routines_[i];
        if (r.id != id || r.dead) continue;
        if (r.running) r.stopRequested = true;
        else finishRoutine(r);
        return;
    }
}

void Scene::stopRoutinesOf(const Component* owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& r = *routines_[i];
        if (r.owner != owner || r.dead) continue;
        if (r.running) r.stopRequested = true;
        else finishRoutine(r);
    }
}

void Scene::stopRoutinesUnder(const GameObject* root) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineRecord& r = *routines_[i];
        // Dead records are skipped before the owner is read, because a finished routine's
        // component may already be deleted.
        if (r.dead) continue;
        // Called once the tree went inactive or was marked for destroying: an owner still
        // active and not going is not in it, without a climb to find out.
        const GameObject* owner = r.owner->gameObject_;
        if (owner->activeInHierarchy_ && !owner->destroyQueued_) continue;
        if (!owner->transform().isChildOf(&root->transform())) continue;
        if (r.running) r.stopRequested = true;
        else finishRoutine(r);
    }
}

bool Scene::routineDue(const RoutineRecord& rec, bool endOfFrame) const {
    const RoutineWait& w = rec.handle.promise().wait;
    // The end-of-frame wait belongs to its own pass, and in the normal pass the switch below
    // answers false for it. No wait is due in both.
    if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
    switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::GameSeconds: return Time::timeAsDouble() >= w.until;
    case RoutineWait::Kind::RealSeconds: return Time::realtimeSinceStartup() >= w.until;
    // Strictly later: a wait begun in frame 7 is not due in frame 7, however often the pass runs,
    // but in frame 8. An empty condition, further down, counts as met.
    case RoutineWait::Kind::NextFrame: return Time::frameCount() > w.frame;
    case RoutineWait::Kind::EndOfFrame: return false;
    case RoutineWait::Kind::Until: return !w.condition || w.condition();
    case RoutineWait::Kind::Child: return rec.childDone;
    }
    return false;
}

template <class Gone>
void Scene::compactRoutines(Gone gone) {
    // Moves the survivors forward and keeps their order, both lists in step. With slots 0 to 3 and
    // slot 1 gone, 2 moves to 1 and 3 to 2, and both lists shrink to three. Records keep their
    // address, only their slot changes, so endOfFrameWaiters_ stays valid.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (gone(i)) continue;
        if (kept != i) {
            routines_[kept] = std::move(routines_[i]);
            routineWaits_[kept] = routineWaits_[i];
            routines_[kept]->slot = kept;
        }
        ++kept;
    }
    routines_.resize(kept);
    routineWaits_.resize(kept);
}

void Scene::runRoutines(bool endOfFrame) {
    if (endOfFrame) {
        runEndOfFrameRoutines();
        return;
    }
    // Routines started during the pass lie beyond this count; they have already run to their first
    // wait and are not resumed again.
    const std::size_t n = routines_.size();
    const double gameNow = Time::timeAsDouble();
    const std::uint64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < n; ++i) {
        // Waits on the clock or the frame are answered from the copy; the others ask the routine.
        // Read before any resume: a routine started then may move the copies.
        const WaitCopy& w = routineWaits_[i];
        if (w.dead) continue;
        if (w.kind == RoutineWait::Kind::GameSeconds) {
            if (gameNow < w.until) continue;
        } else if (w.kind == RoutineWait::Kind::NextFrame) {
            if (frame <= w.frame) continue;
        } else if (w.kind == RoutineWait::Kind::EndOfFrame) {
            continue;
        }
        RoutineRecord* rec = routines_[i].get();
        if (rec->dead || rec->running) continue;
        if (!routineDue(*rec, false)) continue;
        // Cleared before the resume and not after, because a child that the body starts and that
        // ends at once sets it again meanwhile.
        rec->childDone = false;
        resumeRoutine(rec);
    }
}

void Scene::runEndOfFrameRoutines() {
    // In the order they stand in (creation order), as a pass over all of them would go.
    endOfFrameDue_.clear();
    // A routine that waits for the end of the frame again enters the emptied list and so runs in
    // the next pass, not endlessly in this one.
    endOfFrameDue_.swap(endOfFrameWaiters_);
    std::sort(endOfFrameDue_.begin(), endOfFrameDue_.end(),
              [](const RoutineRecord* a, const RoutineRecord* b) { return a->slot < b->slot; });
    for (RoutineRecord* rec : endOfFrameDue_) {
        // A routine stopped by an earlier one in this pass is still in this list. Its record can
        // be read because records are removed only after the loop.
        if (rec->dead) continue;
        if (rec->running) {
            endOfFrameWaiters_.push_back(rec);
            continue;
        }
        rec->childDone = false;
        resumeRoutine(rec);
    }
    endOfFrameDue_.clear();
    if (!routineEnded_) return;
    routineEnded_ = false;
    // Records go here and not in finishRoutine, which may be called while a pass walks the lists.
    // One still running is kept, since resumeRoutine reads it after the body returns.
    compactRoutines([this](std::size_t i) { return routineWaits_[i].dead && !routines_[i]->running; });
}

std::size_t Scene::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->dead; }));
}

// ---------------------------------------------------------------- destroy

void Scene::destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyQueued_) return;
    // A delayed destroy does not mark the object, so an immediate one may still overtake it. Asked
    // at 10.0 with a delay of 1.5 it falls due at 11.5; if the object is gone by then, the entry
    // is dropped.
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({object, Time::timeAsDouble() + delaySeconds});
        return;
    }
    // The object lives on until runDestroys. The mark makes further requests do nothing and hides
    // the object from the tag search.
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void Scene::destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

// Must not be called from inside a frame pass: it shortens the component lists, while a pass goes
// by the count it took at its start.
void Scene::runDestroys(double gameTime) {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->object) {
            it = timedDestroys_.erase(it);
        } else if (gameTime >= it->due) {
            destroy(it->object.get(), 0.0f);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // onDestroy may ask for more destroys: keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapped out, because the steps called below may add to the queue. A component whose
        // object went earlier shows up as a null Ref.
        comps.swap(componentDestroyQueue_);
        for (auto& ref : comps)
            if (Component* c = ref.get()) destroyComponentNow(c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& ref : objs)
            if (GameObject* g = ref.get()) destroyNow(g);
    }
    if (componentsHaveHoles_) {
        for (auto* list : {&components_, &fixedUpdaters_, &lateUpdaters_}) std::erase(*list, nullptr);
        std::erase_if(updaters_, [](const UpdateEntry& e) { return e.component == nullptr; });
        // Closing the holes has shifted the entries, so each component learns its new slot;
        // otherwise updateEntry would no longer find it.
        for (std::size_t i = 0; i < updaters_.size(); ++i)
            updaters_[i].component->updateSlot_ = static_cast<std::uint32_t>(i);
        componentsHaveHoles_ = false;
    }
}

namespace {
// Children come before their parent, the order in which disable and destroy steps run and objects
// are deleted.
void postOrder(GameObject* g, std::vector<GameObject*>& out) {
    for (Transform* c : g->transform().children()) postOrder(c->gameObject(), out);
    out.push_back(g);
}
} // namespace

void Scene::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->gameObject_->transform_.ui_ || c->affectsHitTest()) detail::rectsChangedAt(c->gameObject_);
    else detail::layoutChangedAt(c->gameObject_);
    stopRoutinesOf(c);
    disableComponent(c);
    // A component that never woke, such as one on an object that was never active, gets no destroy
    // step.
    if (c->woken_) c->onDestroy();
    c->destroyed_ = true;
    // Routines started by its disable or destroy step die with it too.
    stopRoutinesOf(c);
    GameObject* g = c->gameObject_;
    // The lists let go of the component before the erase below frees it; c must not be used after
    // that.
    unregisterComponent(c);
    auto& list = g->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
               list.end());
}

void Scene::destroyNow(GameObject* object) {
    // A car or a tree going away changes no rectangle and no hit test.
    if (object->transform_.touchesUi()) detail::rectsChangedAt(object);
    else detail::layoutChangedAt(object);
    std::vector<GameObject*> order;
    postOrder(object, order);
    // Marked before any step runs: a step that asks to destroy something in this tree is then
    // ignored, and stopRoutinesUnder recognises the owners as going.
    for (GameObject* g : order) g->destroyQueued_ = true;
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    stopRoutinesUnder(object);
    // Disable steps first, then destroy steps, each children first.
    for (auto& ref : refs)
        if (GameObject* g = ref.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) disableComponent(g->components_[i].get());
    for (auto& ref : refs)
        if (GameObject* g = ref.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->woken_ && !c->destroyed_) {
                    // Set before the call, so that a nested destroy of the same component does not
                    // run its step twice.
                    c->destroyed_ = true;
                    c->onDestroy();
                }
            }
    if (!object) return;
    // Objects the steps made in (or moved into) the tree had no steps yet: they go the same way.
    std::vector<GameObject*> now;
    // Only the topmost newcomers are collected, those whose parent was in the first list. If a
    // step hangs X with child Y under a dying object, X is listed and its own destroyNow takes Y
    // along.
    postOrder(object, now);
    std::vector<Ref<GameObject>> late;
    for (GameObject* g : now)
        if (std::find(order.begin(), order.end(), g) == order.end() && std::find(order.begin(), order.end(), g->parent()) != order.end())
            late.push_back(g);
    for (auto& ref : late)
        if (GameObject* g = ref.get()) destroyNow(g);
    // Routines started by the destroy steps die too.
    stopRoutinesUnder(object);
    // The engine hears of it while the object still exists and is linked in its place.
    if (engine_) engine_->notifyObjectDestroyed(object);
    // Each object leaves the place it is in now: a step may have moved one out of the tree.
    for (GameObject* g : order) {
        if (GameObject* p = g->parent()) {
            auto& sib = p->transform_.children_;
            sib.erase(std::find(sib.begin(), sib.end(), &g->transform_));
        } else {
            removeRoot(g);
        }
    }
    // Unlinking is finished for the whole tree before the first object is freed, since it reads
    // parents and sibling lists.
    for (GameObject* g : order) deleteObject(g);
}

void Scene::deleteObject(GameObject* g) {
    // Blanks the list entries that point to these components, which are freed together with the
    // object below.
    for (auto& c : g->components_) unregisterComponent(c.get());
    // From the back, where the objects made lately are.
    auto it = std::find_if(objects_.rbegin(), objects_.rend(), [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
    if (it != objects_.rend()) {
        // Swapping with the last avoids shifting the rest. The order of objects_ carries no
        // meaning: scene order comes from roots_ and the child lists.
        std::iter_swap(it, objects_.rbegin());
        objects_.pop_back();
    }
}

// Only whole trees are handed over, so keeping a child keeps its root and everything under it. A
// root already listed is not added twice, or handOverKept would meet it again.
void Scene::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (GameObject* p = object->parent()) object = p;
    for (const Ref<GameObject>& k : kept_)
        if (k.get() == object) return;
    kept_.push_back(object);
}

void Scene::handOverKept(Scene& next) {
    std::vector<Ref<GameObject>> kept;
    kept.swap(kept_);
    for (const Ref<GameObject>& ref : kept) {
        GameObject* root = ref.get();
        // An object that is gone, about to go or by now under a parent is not moved and loses its
        // kept state.
        if (!root || root->destroyQueued_ || root->parent()) continue;
        std::vector<GameObject*> tree;
        preOrder(root, tree);
        removeRoot(root);
        next.roots_.push_back(root);
        for (GameObject* g : tree) {
            auto it = std::find_if(objects_.begin(), objects_.end(),
                                   [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
            if (it == objects_.end()) continue;
            // Only the ownership moves, the object keeps its address, so pointers and Refs to it
            // stay good.
            next.objects_.push_back(std::move(*it));
            objects_.erase(it);
            g->scene_ = &next;
            for (auto& owned : g->components_) {
                Component* c = owned.get();
                // Out of the old lists first, while updateSlot_ still refers to them; registering
                // with the next scene overwrites it.
                unregisterComponent(c);
                next.registerComponent(c);
                // Registering made a fresh entry without the idle mark that disableComponent had
                // set, so it is set again.
                if (!c->enableCalled_)
                    if (UpdateEntry* e = next.updateEntry(c)) e->idleUntil = std::numeric_limits<double>::infinity();
                if (c->startQueued_) next.startQueue_.push_back(c);
            }
        }
        // Its routines go with it; one that waits for a routine left behind goes on as if that
        // had ended (it ends with the old scene).
        auto inTree = [&tree](const RoutineRecord& r) {
            const GameObject* owner = r.ownerObject.get();
            return owner && std::find(tree.begin(), tree.end(), owner) != tree.end();
        };
        std::vector<RoutineId> moved;
        for (std::size_t i = 0; i < routines_.size(); ++i) {
            if (routines_[i]->dead || !inTree(*routines_[i])) continue;
            moved.push_back(routines_[i]->id);
            // The waiting list holds plain pointers to the records, so the entry has to change
            // scenes along with its record.
            if (routineWaits_[i].kind == RoutineWait::Kind::EndOfFrame) {
                std::erase(endOfFrameWaiters_, routines_[i].get());
                next.endOfFrameWaiters_.push_back(routines_[i].get());
            }
            // Set before the push, when the size is the index the record is about to get.
            routines_[i]->slot = next.routines_.size();
            next.routines_.push_back(std::move(routines_[i]));
            next.routineWaits_.push_back(routineWaits_[i]);
        }
        compactRoutines([this](std::size_t i) { return !routines_[i]; });
        // The routines just moved are the last ones in the next scene's list. With 5 there now and
        // 2 moved, the loop covers slots 3 and 4.
        for (std::size_t i = next.routines_.size() - moved.size(); i < next.routines_.size(); ++i) {
            RoutineRecord& r = *next.routines_[i];
            // A parent left behind ends with the old scene, so the link is cut and the routine
            // runs on by itself.
            if (r.parent && std::find(moved.begin(), moved.end(), r.parent) == moved.end()) r.parent = 0;
            const RoutineWait& w = r.handle.promise().wait;
            if (w.kind == RoutineWait::Kind::Child && std::find(moved.begin(), moved.end(), w.child) == moved.end())
                r.childDone = true;
        }
        next.kept_.push_back(ref);
    }
}

void Scene::teardown() {
    // A second call, also one made by a step during teardown, returns at once.
    if (tearingDown_) return;
    tearingDown_ = true;
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots) {
        // The steps of an earlier root may have deleted this one, and the copied list would still
        // name it.
        Ref<GameObject> ref = r;
        if (ref) destroyNow(r);
    }
    // Carries out what the destroy steps asked for, before the remaining routines are ended and
    // their records dropped.
    runDestroys(Time::timeAsDouble());
    for (auto& r : routines_)
        if (!r->dead) finishRoutine(*r);
    routines_.clear();
    routineWaits_.clear();
    endOfFrameWaiters_.clear();
}

} // namespace eng
