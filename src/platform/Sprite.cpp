#include "platform/Sprite.h"

#include <utility>

namespace eng {

Sprite::Sprite(std::string name, TexturePtr texture, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {
    if (texture_) rect_ = {0, 0, texture_->width(), texture_->height()};
}

Sprite::Sprite(std::string name, TexturePtr texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

Vec2 Sprite::size() const {
    return {static_cast<float>(rect_.w) / pixelsPerUnit_, static_cast<float>(rect_.h) / pixelsPerUnit_};
}

} // namespace eng
