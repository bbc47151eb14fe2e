/*
 * Shrinks an RGBA picture by averaging, for each new pixel, the block of old pixels it covers. The
 * result is built in a separate buffer and replaces the old one only at the end, because the loops
 * read the old size and bytes throughout.
 */
#include "platform/HttpImage.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace eng {

void HttpImage::fitWithin(int maxSide) {
    if (maxSide < 1 || empty() || (width <= maxSide && height <= maxSide)) return;
    // The loops index by width and height, so a buffer shorter than they promise would be read
    // past its end; such a picture stays unchanged.
    if (rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return;
    // The longer side sets the scale: 1000 x 500 with maxSide 250 gives 0.25, so 250 x 125. The
    // lower limit of 1 below keeps very thin pictures from losing a side.
    const double scale = static_cast<double>(maxSide) / std::max(width, height);
    const int w = std::max(1, static_cast<int>(width * scale + 0.5));
    const int h = std::max(1, static_cast<int>(height * scale + 0.5));
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Each band ends where the next begins, so every source row is used once: 5 rows into 2
        // give 0-1 and 2-4. The wide type keeps the product from overflowing.
        const int y0 = static_cast<int>(static_cast<long long>(y) * height / h);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * height / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * width / w);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * width / w));
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(sy) * width + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    // Colour is weighted by alpha: opaque red beside a clear pixel stays 255 red,
                    // while alpha averages to 128.
                    r += std::uint64_t{p[0]} * p[3];
                    g += std::uint64_t{p[1]} * p[3];
                    b += std::uint64_t{p[2]} * p[3];
                    a += p[3];
                }
            }
            const std::uint64_t n = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
            std::uint8_t* q = out.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            // A fully clear block would divide by zero; its colour keeps the zeros the buffer
            // started with.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>((r + a / 2) / a);
                q[1] = static_cast<std::uint8_t>((g + a / 2) / a);
                q[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            }
            q[3] = static_cast<std::uint8_t>((a + n / 2) / n);
        }
    }
    width = w;
    height = h;
    rgba = std::move(out);
}

} // namespace eng
