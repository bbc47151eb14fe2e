/*
 * Turns local position, scale and z rotation into a cached world matrix, and keeps the parent and
 * child links that matrix depends on. A read fills stale caches from the root down; a change of
 * local values or of parent marks them stale downwards. Objects without a parent are ordered by
 * their scene, so sibling calls go there instead of to a child list. Changes of parent or order
 * also notify the UI layer, and the last three methods search a subtree for parts of the hit test.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
// The result applies l first and p after it, so the parent goes on the left. Depth only adds up: z
// is neither scaled nor turned.
Transform::Affine multiply(const Transform::Affine& p, const Transform::Affine& l) {
    Transform::Affine r;
    r.a = p.a * l.a + p.c * l.b;
    r.b = p.b * l.a + p.d * l.b;
    r.c = p.a * l.c + p.c * l.d;
    r.d = p.b * l.c + p.d * l.d;
    r.tx = p.a * l.tx + p.c * l.ty + p.tx;
    r.ty = p.b * l.tx + p.d * l.ty + p.ty;
    r.z = p.z + l.z;
    return r;
}
} // namespace

Transform::Affine Transform::localMatrix() const {
    const float rad = localRotationZ_ * std::numbers::pi_v<float> / 180.0f;
    // Most of the town never turns: for a zero angle the sine is the (signed) zero itself and
    // the cosine one, the very values the calls would give.
    const bool turned = rad != 0.0f;
    const float cs = turned ? std::cos(rad) : 1.0f;
    const float sn = turned ? std::sin(rad) : rad;
    Affine m;
    // (a, b) is where the local x axis lands and (c, d) the y axis: at 90 degrees with scale 2
    // they are about (0, 2) and (-2, 0).
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.z = localPosition_.z;
    return m;
}

void Transform::refreshWorld() const {
    // The parents' caches fill first, so a valid cache always has valid ones above it. This
    // one is still the product climbed from the local matrix up, in that order, so the floats
    // are those of an uncached climb.
    if (parent_) parent_->world();
    Affine m = localMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = multiply(p->localMatrix(), m);
    world_ = m;
    worldValid_ = true;
}

void Transform::invalidateWorld() {
    worldValid_ = false;
    for (Transform* c : children_)
        if (c->worldValid_) c->invalidateWorld();
}

Vec3 Transform::transformPoint(Vec3 local) const { return world().apply(local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Affine& m = this->world();
    const float det = m.a * m.d - m.b * m.c;
    // A zero determinant (an x scale of 0, say) has no inverse, so x and y come back as 0.
    // Otherwise, under a parent at x 10 with scale 2, world x 14 gives 2 * 4 / 4 = 2.
    if (det == 0.0f) return {0, 0, world.z - m.z};
    const float x = world.x - m.tx;
    const float y = world.y - m.ty;
    // Most parents neither scale nor turn: a quotient by one is the dividend itself, bit for bit.
    if (det == 1.0f) return {m.d * x - m.c * y, -m.b * x + m.a * y, world.z - m.z};
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, world.z - m.z};
}

float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotationZ_;
    return r;
}

void Transform::setRotationZ(float degrees) { setLocalRotationZ(degrees - (parent_ ? parent_->rotationZ() : 0.0f)); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // isChildOf counts the object itself, so neither it nor a descendant can become its parent;
    // either would make the climbs up the chain endless.
    if (parent == parent_ || (parent && parent->isChildOf(this))) return;
    detail::rectsChanged();
    // Both are read while the old links stand; after the relink they would come from the new
    // parent.
    const Vec3 world = position();
    const float worldRot = rotationZ();
    Scene* scene = owner_->scenePtr();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else if (scene) {
        scene->removeRoot(owner_);
    }
    parent_ = parent;
    // The setters below may be skipped, or return early when the local values come out the same,
    // so the matrix of the old chain must be dropped here.
    localChanged();
    if (parent_) parent_->children_.push_back(this);
    else if (scene) scene->addRoot(owner_);
    if (worldPositionStays) {
        // Only position and rotation are made up for: the local scale stays, so the world size may
        // change.
        setPosition(world);
        setRotationZ(worldRot);
    }
    owner_->hierarchyChanged();
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    Scene* scene = owner_->scenePtr();
    return scene ? scene->rootIndex(owner_) : 0;
}

void Transform::setSiblingIndex(int index) {
    if (holdsHitTarget()) detail::uiChangedAt(owner_);
    else detail::layoutChangedAt(owner_);
    if (!parent_) {
        if (Scene* scene = owner_->scenePtr()) scene->setRootIndex(owner_, index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The range is that of the list without this one: among 4 siblings, the huge index of
    // setAsLastSibling becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Each step takes the first child of that name and does not go back to try a later one. An empty
// path gives nullptr.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

} // namespace eng

namespace eng {

bool Transform::coversPointer() const {
    for (const auto& c : owner_->components()) {
        if (!c->affectsHitTest()) continue;
        const auto* graphic = GameObject::componentAs<Graphic>(c.get());
        // Other parts of the hit test (groups, masks, canvases) act only through the graphics.
        if (!graphic) continue;
        if (!detail::hitPointerKnown) return true;
        const RectTransform* rect = owner_->getComponent<RectTransform>();
        // An object without a rectangle counts as covering the pointer, since there is nothing to
        // rule it out with.
        if (!rect || rect->containsScreenPoint({detail::hitPointerX, detail::hitPointerY})) return true;
    }
    for (const Transform* child : children_)
        if (child->coversPointer()) return true;
    return false;
}

bool Transform::touchesUi() const {
    if (ui_) return true;
    for (const auto& c : owner_->components())
        if (c->affectsHitTest()) return true;
    for (const Transform* child : children_)
        if (child->touchesUi()) return true;
    return false;
}

bool Transform::holdsHitTarget() const {
    for (const auto& c : owner_->components())
        if (c->affectsHitTest()) return true;
    for (const Transform* child : children_)
        if (child->holdsHitTarget()) return true;
    return false;
}

} // namespace eng
