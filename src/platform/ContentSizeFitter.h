// Sizes a UI element to what its layout group (or text) needs, on either axis.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"

namespace eng {

class ContentSizeFitter : public Component {
public:
    bool fitWidth() const { return fitWidth_; }
    void setFitWidth(bool f) { detail::uiChangedAt(gameObject()); fitWidth_ = f; }
    bool fitHeight() const { return fitHeight_; }
    void setFitHeight(bool f) { detail::uiChangedAt(gameObject()); fitHeight_ = f; }
    void fit();

private:
    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

} // namespace eng
