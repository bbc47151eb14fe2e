#include "platform/SpriteCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// A see-through source pixel over a destination pixel, both with alpha in the top byte, as
// SDL's per-pixel alpha blit gives it: each byte is (source * alpha >> 8) + (destination *
// (255 - alpha) >> 8), alpha's own source byte counting as 255. Two bytes a multiply: the
// first and third, then the second and fourth.
std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    const std::uint32_t na = 255u - a;
    const std::uint32_t low = (((s & 0xff00ffu) * a >> 8) & 0xff00ffu) + (((d & 0xff00ffu) * na >> 8) & 0xff00ffu);
    const std::uint32_t sHigh = ((s >> 8) & 0xffu) | 0xff0000u;
    const std::uint32_t high = ((sHigh * a >> 8) & 0xff00ffu) + ((((d >> 8) & 0xff00ffu) * na >> 8) & 0xff00ffu);
    return low | (high << 8);
}

} // namespace

std::unique_ptr<SpriteCopy> SpriteCopy::adopt(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    if (pixels->format->BytesPerPixel != 4) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return std::unique_ptr<SpriteCopy>(new SpriteCopy(pixels));
}

std::unique_ptr<SpriteCopy> SpriteCopy::share(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    ++pixels->refcount;
    return adopt(pixels);
}

SpriteCopy::SpriteCopy(SDL_Surface* pixels) : pixels_(pixels) {
    const int w = pixels_->w;
    const int h = pixels_->h;
    rowStart_.reserve(static_cast<std::size_t>(h) + 1);
    bool allOpaque = true;
    for (int y = 0; y < h; ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pixels_->pitch);
        int x = 0;
        while (x < w) {
            const std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            if (a == 0) {
                allOpaque = false;
                while (end < w && (row[end] >> 24) == 0) ++end;
            } else {
                const bool solid = a == 255;
                while (end < w && ((row[end] >> 24) == 255) == solid && (row[end] >> 24) != 0) ++end;
                runs_.push_back({x, end - x, solid});
                allOpaque = allOpaque && solid;
            }
            x = end;
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    opaque_ = allOpaque && w > 0 && h > 0;
}

SpriteCopy::~SpriteCopy() { SDL_FreeSurface(pixels_); }

int SpriteCopy::width() const { return pixels_->w; }

int SpriteCopy::height() const { return pixels_->h; }

void SpriteCopy::drawOnto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const {
    const int cx0 = std::max({0, clip.x, x});
    const int cy0 = std::max({0, clip.y, y});
    const int cx1 = std::min({target->w, clip.x + clip.w, x + pixels_->w});
    const int cy1 = std::min({target->h, clip.y + clip.h, y + pixels_->h});
    if (cx0 >= cx1 || cy0 >= cy1) return;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int ty = cy0; ty < cy1; ++ty) {
        const int sy = ty - y;
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(sy) * pixels_->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(ty) * target->pitch);
        for (std::uint32_t r = rowStart_[static_cast<std::size_t>(sy)]; r < rowStart_[static_cast<std::size_t>(sy) + 1]; ++r) {
            const Run& run = runs_[r];
            const int from = std::max(cx0, x + run.x);
            const int to = std::min(cx1, x + run.x + run.length);
            if (from >= to) continue;
            const std::uint32_t* s = src + (from - x);
            std::uint32_t* d = dst + from;
            if (run.opaque) {
                std::memcpy(d, s, static_cast<std::size_t>(to - from) * 4);
                continue;
            }
            for (int i = 0; i < to - from; ++i) d[i] = over(s[i], d[i]);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

} // namespace eng
