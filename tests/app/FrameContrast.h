// Contrast of colours as a player sees them on the drawn frame: relative luminance and the
// ratio of two colours, for 0xRRGGBBAA pixels and for the game's colours.
#pragma once

#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace apptest {

inline float channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

inline float luminance(std::uint32_t rgba)
{
    const auto part = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    return 0.2126f * channel(part(24)) + 0.7152f * channel(part(16)) + 0.0722f * channel(part(8));
}

inline float contrast(std::uint32_t a, std::uint32_t b)
{
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline std::uint32_t rgbaOf(const eng::Color& c)
{
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xffu;
}

} // namespace apptest
