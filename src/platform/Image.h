// UI image: a sprite (or plain colour) filling the element's rectangle, optionally filled
// partly (progress bars) or kept to the sprite's aspect.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Graphic.h"
#include "platform/Sprite.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Sprite* sprite) : sprite_(sprite) {}

    const Sprite* sprite() const { return sprite_; }
    // Neither the hit test nor the layout reads the picture: only the rectangle.
    void setSprite(const Sprite* s) { sprite_ = s; }
    ImageType type() const { return type_; }
    void setType(ImageType t) { detail::uiChangedAt(gameObject()); type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0: fills from the left (or bottom), 1: from the right (or top).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { detail::uiChangedAt(gameObject()); preserveAspect_ = p; }
    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    void drawUi(const UiDrawContext& context) override;

private:
    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace eng
