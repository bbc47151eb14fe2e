// Base of layout containers: places the active children of a UI element in sibling order.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TextLayout.h"

#include <vector>

namespace eng {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding p) { detail::uiChangedAt(gameObject()); padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { detail::uiChangedAt(gameObject()); childAlignment_ = a; }

    // Places the children now (the layout pass calls it whenever the UI's layout changed).
    virtual void arrange() = 0;
    // The size the children need, padding included.
    virtual Vec2 preferredSize() const = 0;

protected:
    void onAttached() override { transform().arranges_ = true; }
    std::vector<RectTransform*> layoutChildren() const;
    // Puts a child's rectangle with its top-left corner at `topLeft` (in this element's space).
    static void place(RectTransform& child, Vec2 topLeft);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

} // namespace eng
