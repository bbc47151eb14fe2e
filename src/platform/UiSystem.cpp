/*
 * Flattens the active canvases into one list of graphics in draw order: drawing goes through it
 * from the start, hit testing from the end, so the graphic drawn last wins. The dispatch step
 * turns the mouse state into press, drag, release, click and wheel calls, and keeps the pressed
 * widget, the drag target and the focused field from frame to frame. The last hit is stored with
 * the pointer position, UI revision and view it was found under, and is reused while these still
 * match. Drawing also records what it drew, which is how a newly shown graphic is noticed later.
 */
#include "platform/UiSystem.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/RectMask.h"
#include "platform/Registry.h"
#include "platform/Renderer.h"
#include "platform/ScrollRect.h"
#include "platform/Selectable.h"

#include <algorithm>

namespace eng {

namespace {

// No box yet means no limit, so b is taken whole. Boxes that do not meet give a zero size, never a
// negative one: 0 to 10 against 20 to 30 gives x0 = 20, x1 = 10 and width 0.
std::optional<RectF> intersect(std::optional<RectF> a, const RectF& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->w, b.x + b.w);
    const float y1 = std::min(a->y + a->h, b.y + b.h);
    return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// One pass of the UI tree: group alpha, raycast blocking and masks flow down to children.
// Each step goes over the object's components in their order, as the typed look-ups did,
// without building a list per type.
void walk(GameObject* g, float alpha, bool blocks, std::optional<RectF> clip, std::vector<UiSystem::Node>& out) {
    if (!g->activeInHierarchy()) return;
    const auto& components = g->components();
    // Groups come first so that they also act on graphics of this same object. A group of 0.5
    // under a parent at 0.5 gives 0.25, or 0.5 if it ignores its parents.
    for (const auto& c : components) {
        auto* group = GameObject::componentAs<CanvasGroup>(c.get());
        if (!group || !group->enabled()) continue;
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    }
    const RectMask* mask = nullptr;
    const ScrollRect* scroll = nullptr;
    // Runs on every walk, so a hit test refreshes tints as well as a draw.
    for (const auto& c : components)
        if (Selectable* s = GameObject::componentAs<Selectable>(c.get())) s->refreshTint();
    for (const auto& c : components) {
        Component* raw = c.get();
        if (Graphic* gr = GameObject::componentAs<Graphic>(raw); gr && gr->enabled())
            out.push_back(UiSystem::Node{gr, clip, alpha, blocks});
        if (!mask) mask = GameObject::componentAs<RectMask>(raw);
        if (!scroll) scroll = GameObject::componentAs<ScrollRect>(raw);
    }
    // The object's own graphics already went out with the parents' clip; its mask cuts only its
    // children.
    if ((mask && mask->enabled()) || (scroll && scroll->enabled())) clip = intersect(clip, RectTransform::of(g)->screenRect());
    // Children follow their parent and later siblings follow earlier ones, so they are drawn on
    // top and hit first.
    for (int i = 0; i < g->childCount(); ++i) walk(g->child(i), alpha, blocks, clip, out);
}

std::vector<Canvas*> rootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry<Canvas>::all()) {
        if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
        // A canvas inside another one is drawn as part of it.
        GameObject* p = c->gameObject()->parent();
        // Walking it as a root too would list its graphics twice.
        if (p && p->getComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Stable, so canvases of equal order keep their registry order.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

// An object counts as under itself, so a click on a widget's own graphic passes; a null child is
// under nothing.
bool under(GameObject* child, GameObject* ancestor) {
    for (GameObject* g = child; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

// The first widget from the hit element up; a widget that is not interactable swallows it.
Selectable* selectableFrom(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent()) {
        for (Selectable* s : g->getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s->isInteractable() ? s : nullptr;
        // Widgets on the canvas object itself were tried above; those beyond it are not.
        if (g->getComponent<Canvas>()) break;
    }
    return nullptr;
}

// Unlike selectableFrom, this climbs past canvases and past widgets that take no drag, so the drag
// target may be an ancestor of the pressed widget.
Selectable* dragTakerFrom(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        for (Selectable* s : g->getComponents<Selectable>())
            if (s->isActiveAndEnabled() && s->takesDrag()) return s;
    return nullptr;
}

ScrollRect* scrollFrom(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        if (auto* s = g->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

} // namespace

std::vector<UiSystem::Node> UiSystem::collect() const {
    std::vector<Node> out;
    for (Canvas* c : rootCanvases()) walk(c->gameObject(), 1.0f, true, std::nullopt, out);
    return out;
}

// The binary search needs drawn_ in the address order draw() leaves. The addresses are only
// compared, never followed, since a graphic may be gone by now. Before the first draw, anything
// visible is new.
bool UiSystem::showsNewGraphics() const {
    for (const Node& n : collect())
        if (n.alpha > 0.0f && !std::binary_search(drawn_.begin(), drawn_.end(), n.graphic)) return true;
    return false;
}

void UiSystem::draw(Renderer& renderer) const {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const UiDrawContext base{renderer, *cam, 1.0f};
    std::optional<RectF> clip;
    bool clipped = false;
    const std::vector<Node> nodes = collect();
    drawn_.clear();
    for (const Node& n : nodes)
        if (n.alpha > 0.0f) drawn_.push_back(n.graphic);
    std::sort(drawn_.begin(), drawn_.end());
    for (const Node& n : nodes) {
        if (n.alpha <= 0.0f) continue;
        // The clip is set only when it changes. The flag forces it for the first node, whose empty
        // clip would otherwise equal the starting value and leave the renderer's earlier clip in
        // force.
        if (n.clip != clip || !clipped) {
            clip = n.clip;
            clipped = true;
            renderer.setClip(clip ? std::optional<ScreenRect>(ScreenRect{clip->x, clip->y, clip->w, clip->h}) : std::nullopt);
        }
        UiDrawContext ctx = base;
        ctx.alpha = n.alpha;
        n.graphic->drawUi(ctx);
    }
    renderer.setClip(std::nullopt);
}

GameObject* UiSystem::raycast(Vec2 screen) const {
    const auto nodes = collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Alpha is not looked at: a fully transparent graphic can still take the hit.
        if (!it->graphic->raycastTarget() || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->contains(screen)) continue;
        if (it->graphic->rectTransform()->containsScreenPoint(screen)) return it->graphic->gameObject();
    }
    return nullptr;
}

UiSystem::View UiSystem::currentView() const {
    View v;
    if (const Camera* cam = Camera::main()) {
        v.camera = cam;
        v.cameraMatrix = cam->transform().worldMatrix();
        v.pixelsPerUnit = cam->pixelsPerUnit();
    }
    v.screen = Camera::screenSize();
    for (Canvas* c : rootCanvases()) {
        // Pushed in pairs: canvases[i] is the matrix of roots[i].
        v.canvases.push_back(c->transform().worldMatrix());
        v.roots.push_back(c->gameObject());
    }
    return v;
}

bool UiSystem::sameHitView(const View& view) const {
    // Equal roots also mean equally many matrices, which the indexing below relies on.
    if (view.camera != hitView_.camera || !(view.cameraMatrix == hitView_.cameraMatrix) ||
        view.pixelsPerUnit != hitView_.pixelsPerUnit || !(view.screen == hitView_.screen) || view.roots != hitView_.roots)
        return false;
    GameObject* hit = hit_.get();
    for (std::size_t i = 0; i < view.canvases.size(); ++i) {
        if (view.canvases[i] == hitView_.canvases[i]) continue;
        GameObject* canvas = const_cast<GameObject*>(view.roots[i]);
        // A moved canvas matters if it held the hit, which may have left the pointer, or if it
        // covers the pointer now and may hide the old hit.
        if ((hit && under(hit, canvas)) || canvas->transform().coversPointer()) return false;
    }
    return true;
}

GameObject* UiSystem::hitUnderPointer(Vec2 pos) {
    View view = currentView();
    const bool pointerEvent = Input::getMouseButtonDown(0) || Input::getMouseButtonUp(0);
    // Set before the comparison below, so that both it and later moves are judged against this
    // position.
    detail::hitPointerKnown = true;
    detail::hitPointerX = pos.x;
    detail::hitPointerY = pos.y;
    if (hitValid_ && !pointerEvent && pos == hitPosition_ && hitRevision_ == detail::uiRevision && sameHitView(view)) {
        // Stored on reuse too, so a canvas that moved away and then stands still no longer counts
        // as moved.
        hitView_ = std::move(view);
        return hit_.get();
    }
    GameObject* hit = raycast(pos);
    hitValid_ = true;
    hit_ = hit;
    hitPosition_ = pos;
    // Read after the test: the walk itself may add a missing rectangle.
    hitRevision_ = detail::uiRevision;
    hitView_ = std::move(view);
    return hit;
}

GameObject* UiSystem::underPointer() { return hitUnderPointer(Input::mousePosition()); }

GameObject* UiSystem::dispatch() {
    const Vec2 pos = Input::mousePosition();
    // Only a press, a release or a wheel step reads what is under the pointer.
    GameObject* hit = Input::pointerEvent() ? hitUnderPointer(pos) : nullptr;
    PointerEventData e;
    e.position = pos;
    e.pressPosition = pressPosition_;
    e.delta = pos - lastPosition_;
    lastPosition_ = pos;

    // Press is handled before release, so both in one frame still make a full click.
    if (Input::getMouseButtonDown(0)) {
        pressPosition_ = pos;
        e.pressPosition = pos;
        e.delta = {};
        pressObject_ = hit;
        pressed_ = selectableFrom(hit);
        dragTarget_ = dragTakerFrom(hit);
        dragging_ = false;
        clickEligible_ = true;
        // A press anywhere else ends typing in the focused field.
        if (InputField* f = focused_.get(); f && static_cast<Selectable*>(f) != pressed_.get()) {
            focused_ = nullptr;
            f->deactivate();
        }
        if (Selectable* s = pressed_.get()) s->onPointerDown(e);
    } else if (Input::getMouseButton(0)) {
        // Exactly 10 pixels is no drag yet: from (100, 100), a pointer at (106, 108) has gone 10
        // and waits, while (106, 109) has gone about 10.8 and starts with a delta of (6, 9).
        // Without a drag target no drag starts, and the press can still end as a click.
        if (!dragging_ && (pos - pressPosition_).length() > kDragThreshold && dragTarget_.get()) {
            dragging_ = true;
            // The first drag step carries the whole way moved since the press.
            e.delta = pos - pressPosition_;
            // A drag that belongs to a scroll view or slider is no click on the button below.
            if (pressed_.get() && pressed_.get() != dragTarget_.get()) {
                // The widget gets its release here and is forgotten, so letting go of the button
                // sends it neither a second release nor a click.
                clickEligible_ = false;
                pressed_->onPointerUp(e);
                pressed_ = nullptr;
            }
        }
        if (dragging_)
            if (Selectable* d = dragTarget_.get()) d->onDrag(e);
    }
    if (Input::getMouseButtonUp(0)) {
        if (Selectable* s = pressed_.get()) {
            s->onPointerUp(e);
            // A click needs the release to land on the pressed widget or something inside it.
            // pressed_ is asked again because onPointerUp may run code that empties it, such as
            // clear().
            if (clickEligible_ && hit && under(hit, s->gameObject()) && pressed_.get()) {
                pressed_->onPointerClick(e);
                if (auto* f = dynamic_cast<InputField*>(pressed_.get()); f && f->isFocused()) focused_ = f;
            }
        }
        pressed_ = nullptr;
        dragTarget_ = nullptr;
        pressObject_ = nullptr;
        dragging_ = false;
    }
    if (float wheel = Input::mouseScrollDelta(); wheel != 0.0f)
        if (ScrollRect* s = scrollFrom(hit)) s->onWheel(wheel);
    // Runs every frame, including the one in which the field gained focus; a field that drops
    // focus while reading input is forgotten at once.
    if (InputField* f = focused_.get()) {
        f->processInput();
        if (!f->isFocused()) focused_ = nullptr;
    }
    return hit;
}

// Ends any press without sending a release or click, and makes the next lookup test afresh.
void UiSystem::clear() {
    hitValid_ = false;
    hit_ = nullptr;
    pressObject_ = nullptr;
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    focused_ = nullptr;
    dragging_ = false;
}

} // namespace eng

namespace eng {
InputField* UiSystem::focusedField() const { return focused_.get(); }
} // namespace eng
