#include "platform/sdl/HttpImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

namespace {
// Pictures beyond this many pixels on a side are refused before any pixel buffer is made.
constexpr int kMaxSide = 8192;
} // namespace

bool HttpImageDecoder::decode(std::string_view bytes, HttpImage& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty picture";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read picture: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = std::string("cannot decode picture: ") + IMG_GetError();
        return false;
    }
    if (loaded->w > kMaxSide || loaded->h > kMaxSide) {
        error = "picture too large: " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h);
        SDL_FreeSurface(loaded);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert picture: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + y * rowBytes, src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace eng
