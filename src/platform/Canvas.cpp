#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/ContentSizeFitter.h"
#include "platform/LayoutGroup.h"
#include "platform/RectTransform.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <algorithm>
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

namespace {
// The camera-mode canvases in registry order: the only ones a camera follow moves.
std::vector<Canvas*> g_cameraCanvases;
bool g_cameraCanvasesStale = true;
} // namespace

Canvas::Canvas() {
    Registry<Canvas>::add(this);
    g_cameraCanvasesStale = true;
}

Canvas::~Canvas() {
    Registry<Canvas>::remove(this);
    g_cameraCanvasesStale = true;
}

void Canvas::setMode(CanvasMode m) {
    detail::uiChangedAt(gameObject());
    mode_ = m;
    g_cameraCanvasesStale = true;
}

void Canvas::awake() { RectTransform::of(gameObject()); }

Camera* Canvas::camera() const { return camera_ ? camera_ : Camera::main(); }

float Canvas::scaleFactor() const {
    const Vec2 screen = Camera::screenSize();
    const float lw = std::log2(screen.x / referenceResolution_.x);
    const float lh = std::log2(screen.y / referenceResolution_.y);
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

Canvas::FollowKey Canvas::followKey(const Camera& cam, Vec2 screen, const RectTransform& own) const {
    const Transform* parent = transform().parent();
    const Transform::Affine pw = parent ? parent->worldMatrix() : Transform::Affine{};
    const RectTransform* parentRt = parent ? parent->gameObject()->getComponent<RectTransform>() : nullptr;
    const RectF pr = parentRt ? parentRt->rect() : RectF{};
    const RectTransform* rt = &own;
    const Vec3 camAt = cam.transform().position();
    const Vec3 at = transform().localPosition();
    const Vec3 size = transform().localScale();
    return {parent ? parent->rotationZ() : 0.0f,
            parent ? parent->lossyScale().y : 1.0f,
            pr.x, pr.y, pr.w, pr.h,
            camAt.x, camAt.y, camAt.z, cam.pixelsPerUnit(), screen.x, screen.y,
            referenceResolution_.x, referenceResolution_.y, match_, planeDistance_,
            pw.a, pw.b, pw.c, pw.d, pw.tx, pw.ty, pw.z,
            at.x, at.y, at.z, size.x, size.y, size.z, transform().localRotationZ(),
            rt->anchorMin().x, rt->anchorMin().y, rt->anchorMax().x, rt->anchorMax().y,
            rt->pivot().x, rt->pivot().y, rt->sizeDelta().x, rt->sizeDelta().y};
}

void Canvas::followCamera() {
    if (mode_ != CanvasMode::CameraSpace) return;
    Camera* cam = camera();
    if (!cam) return;
    const Vec2 screen = Camera::screenSize();
    // What the steps below read, and the canvas's own placement they write, as right after
    // the last follow (bit for bit): they would change nothing.
    const Transform* parent = transform().parent();
    RectTransform* rt = gameObject()->getComponent<RectTransform>();
    if (rt && followed_ && followedCamera_ == cam && followedParent_ == parent) {
        const FollowKey key = followKey(*cam, screen, *rt);
        if (std::memcmp(key.data(), followedKey_.data(), sizeof key) == 0) return;
    }
    if (!rt) rt = RectTransform::of(gameObject());
    const float s = scaleFactor();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta({screen.x / s, screen.y / s});
    const Vec3 c = cam->transform().position();
    transform().setPosition({c.x, c.y, c.z + planeDistance_});
    // One UI unit covers s pixels, and one world unit covers pixelsPerUnit pixels.
    float scale = s / cam->pixelsPerUnit();
    if (parent) {
        const float ps = parent->lossyScale().y;
        if (ps != 0.0f) scale /= ps;
    }
    transform().setLocalScale(scale);
    transform().setRotationZ(0.0f);
    // The steps move nothing they read: the key now holds the inputs and the placement set.
    followedKey_ = followKey(*cam, screen, *rt);
    followed_ = true;
    followedCamera_ = cam;
    followedParent_ = parent;
}

void Canvas::layout() {
    followCamera();
    // The pass is a function of the tree's state: with nothing changed since the last one
    // (which changed nothing), it would change nothing again.
    // A pass that moved something runs again the next time, as it may not have settled.
    if (!hasLayoutWork()) return;
    const bool everything = laidOutRevision_ != detail::layoutRevision || changedInside_;
    const std::uint64_t before = detail::layoutRevision;
    changedInside_ = false;
    std::vector<ChangedRoot> roots;
    roots.swap(changedRoots_);
    if (everything) {
        layoutTree(gameObject());
    } else {
        // Each changed subtree (listed once each) unless one it lies in is laid out too; only
        // what the whole pass would reach (active up to the canvas).
        const GameObject* canvasObject = gameObject();
        const auto listed = [&](const GameObject* g) {
            return std::any_of(roots.begin(), roots.end(), [g](const ChangedRoot& r) { return r.object == g; });
        };
        for (const ChangedRoot& r : roots) {
            GameObject* root = r.alive.get();
            if (!root) continue;
            bool reached = root->activeSelf();
            bool covered = false;
            for (GameObject* g = root->parent(); g && g != canvasObject; g = g->parent()) {
                if (!g->activeSelf()) reached = false;
                if (listed(g)) covered = true;
            }
            if (reached && !covered) layoutTree(root);
        }
    }
    laidOutRevision_ = detail::layoutRevision == before ? before : 0;
}

void detail::layoutChangedAt(const GameObject* at) {
    if (!at) {
        layoutChanged();
        return;
    }
    // What the change can move: the object's own subtree, and the subtree of every parent up
    // that places its children (their places and fitted sizes follow one another).
    GameObject* root = const_cast<GameObject*>(at);
    while (root->parent() && root->parent()->transform().arrangesChildren()) root = root->parent();
    // Every canvas on the way up: a nested canvas lays out its own tree too; one the changed
    // subtree holds lays out all of it.
    bool aboveRoot = false;
    for (const GameObject* g = at; g; g = g->parent()) {
        if (g->transform().hasRect())
            if (Canvas* c = g->getComponent<Canvas>()) {
                if (!aboveRoot || g == root) {
                    c->changedInside_ = true;
                } else if (!c->changedInside_) {
                    auto& roots = c->changedRoots_;
                    const bool listed =
                        std::any_of(roots.begin(), roots.end(), [root](const Canvas::ChangedRoot& r) { return r.object == root; });
                    if (!listed && roots.size() >= Canvas::kMaxChangedRoots) {
                        c->changedInside_ = true;
                        roots.clear();
                    } else if (!listed) {
                        roots.push_back({root, root});
                    }
                }
            }
        if (g == root) aboveRoot = true;
    }
}

void Canvas::forceUpdateCanvases() {
    for (Canvas* c : Registry<Canvas>::all()) {
        // A world-space canvas with nothing changed would neither follow nor lay out.
        if (c->mode_ != CanvasMode::CameraSpace && !c->hasLayoutWork()) continue;
        if (c->gameObject() && c->isActiveAndEnabled()) c->layout();
    }
}

void Canvas::followCameras() {
    if (g_cameraCanvasesStale) {
        g_cameraCanvases.clear();
        for (Canvas* c : Registry<Canvas>::all())
            if (c->mode_ == CanvasMode::CameraSpace) g_cameraCanvases.push_back(c);
        g_cameraCanvasesStale = false;
    }
    for (Canvas* c : g_cameraCanvases)
        if (c->gameObject() && c->isActiveAndEnabled()) c->followCamera();
}

} // namespace eng
