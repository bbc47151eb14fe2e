// The UI pass: walks every canvas in draw order (sibling order, canvases by sorting order),
// draws graphics with their canvas-group alpha and masks, finds the topmost element under
// the pointer and sends widgets their press, release, click and drag.
#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"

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
    // The topmost raycast target under a screen point.
    GameObject* raycast(Vec2 screen) const;
    // Sends this frame's pointer events to widgets; returns the element under the pointer.
    GameObject* dispatch();
    InputField* focusedField() const;
    void clear();

    // How far (pixels) a press must travel before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

private:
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
