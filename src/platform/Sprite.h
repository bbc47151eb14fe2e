// A named region of a texture with a pivot and a size in world units (pixels / pixelsPerUnit).
#pragma once

#include "platform/Math.h"
#include "platform/Texture.h"

#include <cstdint>
#include <string>

namespace eng {

class Sprite {
public:
    Sprite() = default;
    // The whole texture, or `rect` of it; pivot 0..1 from the bottom-left corner.
    Sprite(std::string name, TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    Sprite(std::string name, TexturePtr texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit);

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vec2 size() const;
    // The part of rect() with pixels that are not fully clear (empty when there is none),
    // found once per version of the texture's pixels.
    PixelRect contentRect() const;
    // A stand-in for an image that could not be found: drawn as a labelled box.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

private:
    std::string name_;
    TexturePtr texture_;
    PixelRect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    bool placeholder_ = false;
    mutable PixelRect content_;
    mutable std::uint64_t contentVersion_ = 0;
    mutable bool contentKnown_ = false;
};

} // namespace eng
