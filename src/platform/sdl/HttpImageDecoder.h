// Decodes a downloaded picture (PNG, JPEG, ...) into RGBA bytes with SDL_image.
#pragma once

#include "platform/HttpImage.h"

#include <string>
#include <string_view>

namespace eng {

class HttpImageDecoder {
public:
    // Safe off the main thread: touches only surfaces, never the renderer.
    static bool decode(std::string_view bytes, HttpImage& out, std::string& error);
};

} // namespace eng
