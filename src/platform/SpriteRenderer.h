// Draws a sprite at its object's position, scale and rotation, tinted and optionally flipped.
#pragma once

#include "platform/Renderer2D.h"
#include "platform/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderer2D {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

    const Sprite* sprite() const { return sprite_; }
    // Like the other setters, stores the value first and then calls lookChanged(), even when the
    // value is the same as before.
    void setSprite(const Sprite* sprite) {
        sprite_ = sprite;
        lookChanged();
    }
    Color color() const { return color_; }
    void setColor(Color c) {
        color_ = c;
        lookChanged();
    }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) {
        flipX_ = f;
        lookChanged();
    }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) {
        flipY_ = f;
        lookChanged();
    }

    Bounds2D bounds() const override;
    Bounds2D drawnBounds() const override;
    void draw(const WorldDrawContext& context) override;
    Art art() const override;
    bool drawnFromLook() const override { return true; }
    // The null test on sprite_ is what lets draw() use the sprite unchecked; a fully transparent
    // tint skips drawing too.
    bool shouldDraw() const override { return sprite_ && color_.a > 0.0f && Renderer2D::shouldDraw(); }

private:
    // Not owned: nothing here frees it, so it must stay alive until setSprite() replaces it or
    // this renderer is gone.
    const Sprite* sprite_ = nullptr;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace eng
