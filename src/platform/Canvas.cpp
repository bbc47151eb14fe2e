#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/ContentSizeFitter.h"
#include "platform/LayoutGroup.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <cmath>
#include <cstring>

namespace eng {

namespace {

void layoutTree(GameObject* g) {
    if (auto* rt = g->getComponent<RectTransform>()) rt->layoutPass();
    if (auto* fit = g->getComponent<ContentSizeFitter>(); fit && fit->isActiveAndEnabled()) fit->fit();
    if (auto* group = g->getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->arrange();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* c = g->child(i);
        if (c->activeSelf()) layoutTree(c);
    }
}

} // namespace

Canvas::Canvas() { Registry<Canvas>::add(this); }

Canvas::~Canvas() { Registry<Canvas>::remove(this); }

void Canvas::awake() { RectTransform::of(gameObject()); }

Camera* Canvas::camera() const { return camera_ ? camera_ : Camera::main(); }

float Canvas::scaleFactor() const {
    const Vec2 screen = Camera::screenSize();
    const float lw = std::log2(screen.x / referenceResolution_.x);
    const float lh = std::log2(screen.y / referenceResolution_.y);
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

void Canvas::followCamera() {
    if (mode_ != CanvasMode::CameraSpace) return;
    Camera* cam = camera();
    if (!cam) return;
    RectTransform* rt = RectTransform::of(gameObject());
    const Vec2 screen = Camera::screenSize();
    // Everything the steps below read, and the canvas's own placement they write: the same as
    // right after the last time, and they would change nothing.
    const Transform* parent = transform().parent();
    const Transform::Affine parentWorld = parent ? parent->worldMatrix() : Transform::Affine{};
    const float parentTurn = parent ? parent->rotationZ() : 0.0f;
    const float parentScale = parent ? parent->lossyScale().y : 1.0f;
    const RectTransform* parentRt = parent ? parent->gameObject()->getComponent<RectTransform>() : nullptr;
    const RectF parentRect = parentRt ? parentRt->rect() : RectF{};
    const Vec3 camAt = cam->transform().position();
    const Vec3 local = transform().localPosition();
    const Vec3 localScale = transform().localScale();
    const Vec2 aMin = rt->anchorMin();
    const Vec2 aMax = rt->anchorMax();
    const Vec2 pivot = rt->pivot();
    const Vec2 sizeDelta = rt->sizeDelta();
    const std::array<float, 36> key{parentTurn, parentScale, parentRect.x, parentRect.y, parentRect.w, parentRect.h, camAt.x, camAt.y, camAt.z, cam->pixelsPerUnit(), screen.x, screen.y,
                                    referenceResolution_.x, referenceResolution_.y, match_, planeDistance_,
                                    parentWorld.a, parentWorld.b, parentWorld.c, parentWorld.d, parentWorld.tx,
                                    parentWorld.ty, parentWorld.z, local.x, local.y, local.z, localScale.x,
                                    localScale.y, localScale.z, transform().localRotationZ(), aMin.x, aMin.y,
                                    aMax.x, aMax.y, sizeDelta.x, sizeDelta.y};
    const bool pivotKept = pivot.x == 0.5f && pivot.y == 0.5f;
    if (followed_ && followedCamera_ == cam && followedParent_ == parent && pivotKept &&
        std::memcmp(key.data(), followedKey_.data(), sizeof key) == 0)
        return;
    const float s = scaleFactor();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({screen.x / s, screen.y / s});
    const Vec3 c = cam->transform().position();
    transform().setPosition({c.x, c.y, c.z + planeDistance_});
    // One UI unit covers s pixels, and one world unit covers pixelsPerUnit pixels.
    float scale = s / cam->pixelsPerUnit();
    if (const Transform* parent = transform().parent()) {
        const float ps = parent->lossyScale().y;
        if (ps != 0.0f) scale /= ps;
    }
    transform().setLocalScale(scale);
    transform().setRotationZ(0.0f);
    // What the next call compares with: the inputs as read above, the placement as now set.
    const Vec3 nowLocal = transform().localPosition();
    const Vec3 nowScale = transform().localScale();
    followedKey_ = {parentTurn, parentScale, parentRect.x, parentRect.y, parentRect.w, parentRect.h, camAt.x, camAt.y, camAt.z, cam->pixelsPerUnit(), screen.x, screen.y, referenceResolution_.x,
                    referenceResolution_.y, match_, planeDistance_, parentWorld.a, parentWorld.b, parentWorld.c,
                    parentWorld.d, parentWorld.tx, parentWorld.ty, parentWorld.z, nowLocal.x, nowLocal.y, nowLocal.z,
                    nowScale.x, nowScale.y, nowScale.z, transform().localRotationZ(), rt->anchorMin().x,
                    rt->anchorMin().y, rt->anchorMax().x, rt->anchorMax().y, rt->sizeDelta().x, rt->sizeDelta().y};
    followed_ = true;
    followedCamera_ = cam;
    followedParent_ = parent;
}

void Canvas::layout() {
    followCamera();
    // The pass is a function of the tree's state: with nothing changed since the last one
    // (which changed nothing), it would change nothing again.
    // A pass that moved something runs again the next time, as it may not have settled.
    if (laidOutRevision_ == detail::layoutRevision && !changedInside_) return;
    const std::uint64_t before = detail::layoutRevision;
    changedInside_ = false;
    layoutTree(gameObject());
    laidOutRevision_ = detail::layoutRevision == before ? before : 0;
}

void detail::layoutChangedAt(const GameObject* at) {
    if (!at) {
        layoutChanged();
        return;
    }
    // Every canvas on the way up: a nested canvas lays out its own tree too.
    for (const GameObject* g = at; g; g = g->parent())
        if (g->transform().hasRect())
            if (Canvas* c = g->getComponent<Canvas>()) c->changedInside_ = true;
}

void Canvas::forceUpdateCanvases() {
    for (Canvas* c : Registry<Canvas>::all())
        if (c->gameObject() && c->isActiveAndEnabled()) c->layout();
}

void Canvas::followCameras() {
    for (Canvas* c : Registry<Canvas>::all())
        if (c->gameObject() && c->isActiveAndEnabled()) c->followCamera();
}

} // namespace eng
