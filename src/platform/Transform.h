// Position, scale and z rotation of a game object, and its place among its siblings.
#pragma once

#include "platform/Math.h"
#include "platform/UiRevision.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (sameBits(p, localPosition_)) return;
        if (ui_ && !(p == localPosition_)) uiMove();
        localPosition_ = p;
        localChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (sameBits(s, localScale_)) return;
        if (ui_ && !(s == localScale_)) uiMove();
        localScale_ = s;
        localChanged();
    }
    void setLocalScale(float s) { setLocalScale(Vec3{s, s, s}); }
    // Degrees, counter-clockwise.
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) {
        if (std::bit_cast<std::uint32_t>(degrees) == std::bit_cast<std::uint32_t>(localRotationZ_)) return;
        if (ui_ && degrees != localRotationZ_) uiMove();
        localRotationZ_ = degrees;
        localChanged();
    }

    Vec3 position() const {
        if (!parent_) return localPosition_;
        return parent_->world().apply(localPosition_);
    }
    void setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }
    float rotationZ() const;
    void setRotationZ(float degrees);
    // Product of the scales up the chain (what a renderer multiplies a size by).
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Moves this transform under a new parent (nullptr: to the scene root). With
    // worldPositionStays the world position is kept, else the local one.
    void setParent(Transform* parent, bool worldPositionStays = true);
    bool isChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // Clamped into the sibling range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }

    // Direct child by name, or a path "a/b/c"; inactive children are found too.
    Transform* find(std::string_view path) const;

    // World matrix of the transform (2D affine plus z offset); renderers read it.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
        Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + z}; }
        bool operator==(const Affine&) const = default;
    };
    Affine worldMatrix() const { return world(); }
    Affine localMatrix() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class RectTransform;
    friend class LayoutGroup;

    // A UI element moves: the layout must see it when a layout group places it, and the next
    // hit test must look again. (Hit tests run in frames with a press, a release or a wheel
    // step, so telling moves near the pointer from moves away from it would not pay.)
    void uiMove() const {
        if (parent_ && parent_->arranges_) detail::layoutChangedAt(owner_);
        detail::uiMoved();
    }
    // This object or one below it has a component that takes part in the hit test.
    bool holdsHitTarget() const;
    // This object or one below it has a rectangle or a part in the hit test.
    bool touchesUi() const;

public:
    // A hit target of this object or one below it may lie under the pointer of the last hit
    // test (or there was none yet).
    bool coversPointer() const;
    // The object has a rectangle (a UI element).
    bool hasRect() const { return ui_; }
    // The object has (or had) a layout group: it places its children.
    bool arrangesChildren() const { return arranges_; }

private:
    static bool sameBits(Vec3 a, Vec3 b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    // The world matrix, computed when the cache is stale: the moves of a frame cost nothing
    // until something asks where the object is.
    const Affine& world() const {
        if (!worldValid_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    // The local matrix changed: this world matrix and those below it are stale.
    void localChanged() {
        if (worldValid_) invalidateWorld();
    }
    void invalidateWorld();

    GameObject* owner_ = nullptr;
    // The object has a rectangle: its moves count as UI changes.
    bool ui_ = false;
    // The object has a layout group.
    bool arranges_ = false;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::one();
    float localRotationZ_ = 0.0f;
    // The world matrix as worldMatrix last computed it, while neither this local matrix nor
    // an ancestor's changed. A valid cache implies valid caches all the way up, so a stale
    // one implies stale ones all the way down and invalidation stops at the first stale one.
    mutable Affine world_{};
    mutable bool worldValid_ = false;
};

} // namespace eng
