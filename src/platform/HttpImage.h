// A downloaded picture decoded to 8-bit RGBA rows, ready for the renderer to upload.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct HttpImage {
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, rows top to bottom, bytes R, G, B, A.
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }

    // Scales the picture down, keeping its shape, until neither side exceeds maxSide; each new
    // pixel is the average of those it covers, weighted by their opacity so see-through edges
    // do not darken. A picture within the bound, or a bound below 1, leaves it as it is.
    void fitWithin(int maxSide);
};

} // namespace eng
