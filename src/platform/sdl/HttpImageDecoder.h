// Decodes a downloaded picture (PNG, JPEG or WebP) into RGBA bytes with SDL_image, after its
// header has said how big it is.
#pragma once

#include "platform/HttpImage.h"

#include <string>
#include <string_view>

namespace eng {

class HttpImageDecoder {
public:
    // The largest picture taken: a side, and the pixels in all (16 MB of RGBA).
    static constexpr int kMaxSide = 2048;
    static constexpr long long kMaxPixels = 2048LL * 2048LL;

    enum class Format { Unknown, Png, Jpeg, WebP };
    struct Header {
        Format format = Format::Unknown;
        int width = 0;
        int height = 0;
    };
    // The format and the size the picture declares, read from its first bytes alone; Unknown
    // when they cannot be read.
    static Header readHeader(std::string_view bytes);

    // Refuses a picture whose header is unreadable or declares more than the limits before any
    // pixel buffer is made. Safe off the main thread: touches only surfaces, never the renderer.
    static bool decode(std::string_view bytes, HttpImage& out, std::string& error);
};

} // namespace eng
