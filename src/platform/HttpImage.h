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
};

} // namespace eng
