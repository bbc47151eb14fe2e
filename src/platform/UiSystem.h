// The UI pass: walks every canvas in draw order (sibling order, canvases by sorting order),
// draws graphics with their canvas-group alpha and masks, finds the topmost element under
// the pointer and sends widgets their press, release, click and drag.
#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

#include <optional>
#include <vector>

namespace eng {

class GameObject;
class Graphic;
class InputField;
class Renderer;
class ScrollRect;
class Selectable;

class UiSystem {
public:
    struct Node {
        Graphic* graphic = nullptr;
        std::optional<RectF> clip; // screen box
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };

    // Graphics of every canvas in draw order.
    std::vector<Node> collect() const;
    void draw(Renderer& renderer) const;
    // Whether the interface now shows a graphic the last draw did not (a dialog opening): a
    // frame meeting one gathers its interface first, so that its new pictures are made side by
    // side.
    bool showsNewGraphics() const;
    // The topmost raycast target under a screen point.
    GameObject* raycast(Vec2 screen) const;
    // Sends this frame's pointer events to widgets; returns the element under the pointer in
    // a frame with a press, a release or a wheel step, else nullptr without testing.
    GameObject* dispatch();
    // The element under the pointer now.
    GameObject* underPointer();
    InputField* focusedField() const;
    void clear();

    // How far (pixels) a press must travel before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

private:
    // What the hit test depends on besides the UI revision: the view and where every root
    // canvas stands (a world-space canvas moves with its world parent).
    struct View {
        const void* camera = nullptr;
        Transform::Affine cameraMatrix;
        float pixelsPerUnit = 0.0f;
        Vec2 screen;
        std::vector<Transform::Affine> canvases;
        // The root canvases themselves, in the order of their matrices.
        std::vector<const GameObject*> roots;
        bool operator==(const View&) const = default;
    };
    // The view is the one of the last test but for root canvases that moved away from the
    // pointer (labels riding on a vehicle), which cannot change what the test finds.
    bool sameHitView(const View& view) const;
    View currentView() const;
    // The element under the pointer, hit-tested again only when the pointer moved, pressed or
    // released, or the UI or the view changed since the last test.
    GameObject* hitUnderPointer(Vec2 position);

    // The graphics the last draw drew, in address order.
    mutable std::vector<const Graphic*> drawn_;
    bool hitValid_ = false;
    Ref<GameObject> hit_;
    Vec2 hitPosition_;
    std::uint64_t hitRevision_ = 0;
    View hitView_;
    Ref<GameObject> pressObject_;
    Ref<Selectable> pressed_;
    Ref<Selectable> dragTarget_;
    Ref<InputField> focused_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragging_ = false;
    bool clickEligible_ = false;
};

} // namespace eng
