// Root of a UI tree. In camera mode it sits in front of the camera and scales with it, so
// its elements have world positions (a sprite can fly to a HUD icon) yet stay fixed on
// screen; a reference resolution sets how many UI units the screen holds.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <array>
#include <vector>

namespace eng {

class Camera;
class RectTransform;

enum class CanvasMode { CameraSpace, WorldSpace };

class Canvas : public Component {
public:
    bool affectsHitTest() const override { return true; }
    Canvas();
    ~Canvas() override;

    CanvasMode mode() const { return mode_; }
    void setMode(CanvasMode m);
    // UI units of the reference screen, and how width (0) or height (1) drive the scale.
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { detail::uiChangedAt(gameObject()); referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { detail::uiChangedAt(gameObject()); match_ = clamp01(m); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { detail::uiChangedAt(gameObject()); sortingOrder_ = o; }
    // The camera followed; nullptr uses the main camera.
    Camera* camera() const;
    void setCamera(Camera* c) { detail::uiChangedAt(gameObject()); camera_ = c; }
    // The least size, in this canvas's units, that a text shrinking to fit its box is drawn at,
    // whatever scale its panel is drawn at: a text that would need less breaks into lines at
    // a size from its own down to this one, where its box holds them without cutting a word;
    // only where no such lines fit does it shrink further. 0: no floor.
    float minTextSize() const { return minTextSize_; }
    void setMinTextSize(float units) { detail::uiChangedAt(gameObject()); minTextSize_ = units > 0.0f ? units : 0.0f; }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { detail::uiChangedAt(gameObject()); planeDistance_ = d; }

    // Screen pixels per UI unit.
    float scaleFactor() const;
    // Places the canvas in front of its camera and runs the layout pass over its tree.
    void layout();
    // Runs the layout of every canvas now (before reading a layout just changed).
    static void forceUpdateCanvases();
    // Puts every camera-mode canvas back in front of its camera without a layout pass: run
    // after anything moves or zooms a camera, so HUD world positions match the view in the
    // same frame.
    static void followCameras();

protected:
    void awake() override;

private:
    void followCamera();
    // A change since the last pass: in the whole tree, anywhere (the revision moved), or in
    // some subtrees.
    bool hasLayoutWork() const {
        return laidOutRevision_ != detail::layoutRevision || changedInside_ || !changedRoots_.empty();
    }

    CanvasMode mode_ = CanvasMode::CameraSpace;
    Vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    int sortingOrder_ = 0;
    Camera* camera_ = nullptr;
    float planeDistance_ = 10.0f;
    float minTextSize_ = 0.0f;
    friend void detail::layoutChangedAt(const GameObject* at);
    // The layout revision the last layout pass left: the same one now means nothing to lay out
    // unless a change was made inside this canvas since.
    std::uint64_t laidOutRevision_ = 0;
    // Since the last pass: the whole tree to lay out, or the subtrees changes were made in.
    bool changedInside_ = true;
    struct ChangedRoot {
        const GameObject* object = nullptr;
        Ref<GameObject> alive;
    };
    std::vector<ChangedRoot> changedRoots_;
    // Past this many changed subtrees the whole tree is laid out instead.
    static constexpr std::size_t kMaxChangedRoots = 16;
    // What a camera follow reads and leaves, every value bit for bit: the parent's turn, scale,
    // rectangle and matrix, the camera's place and scale, the screen, this canvas's settings,
    // placement and rectangle.
    using FollowKey = std::array<float, 38>;
    FollowKey followKey(const Camera& cam, Vec2 screen, const RectTransform& rt) const;
    bool followed_ = false;
    const Camera* followedCamera_ = nullptr;
    const Transform* followedParent_ = nullptr;
    FollowKey followedKey_{};
};

} // namespace eng
