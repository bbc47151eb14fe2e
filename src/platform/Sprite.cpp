/*
 * Ties a texture region to a pivot and a scale, and finds which part of the region has visible
 * pixels. That search can read every pixel, so contentRect stores its answer with the texture
 * version it came from and searches again only when the version changes. A scalable texture used
 * whole supplies its own box; otherwise the surface is scanned.
 */
#include "platform/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace eng {

// A pixelsPerUnit of zero or less becomes 100, because size() divides by it.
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

PixelRect Sprite::contentRect() const {
    // Known once, it needs the pixels no more.
    if (texture_ && contentKnown_ && contentVersion_ == texture_->version()) return content_;
    // Vector art is not decoded at its full size for this: its margins are known once it has
    // been drawn at some size, and until then the whole rectangle stands.
    if (texture_ && texture_->scalable() && rect_.x == 0 && rect_.y == 0 && rect_.w == texture_->width() &&
        rect_.h == texture_->height()) {
        const std::optional<PixelRect> box = texture_->contentBox();
        // Nothing is stored while the box is unknown, so a later call asks again.
        if (!box) return rect_;
        content_ = box->w > 0 && box->h > 0 ? *box : PixelRect{rect_.x, rect_.y, 0, 0};
        contentVersion_ = texture_->version();
        contentKnown_ = true;
        return content_;
    }
    SDL_Surface* surface = texture_ ? texture_->surface() : nullptr;
    // The scan reads each pixel as one Uint32; without such a surface the whole rectangle is
    // returned and not stored.
    if (!surface || surface->format->BytesPerPixel != 4) return rect_;
    const int x0 = std::max(0, rect_.x);
    const int y0 = std::max(0, rect_.y);
    const int x1 = std::min(surface->w, rect_.x + rect_.w);
    const int y1 = std::min(surface->h, rect_.y + rect_.h);
    // The bounds start inverted so that the first visible pixel sets all four. Right and bottom
    // lie one past the pixel: a lone one at (5, 7) gives 5, 6, 7, 8, a 1 by 1 box.
    int left = x1, right = x0, top = y1, bottom = y0;
    const Uint32 amask = surface->format->Amask;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = x0; x < x1; ++x) {
            // Any alpha above zero counts as visible; with no alpha channel the mask is 0 and
            // every pixel counts.
            if (amask && !(row[x] & amask)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    content_ = left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{rect_.x, rect_.y, 0, 0};
    contentVersion_ = texture_->version();
    contentKnown_ = true;
    return content_;
}

} // namespace eng
