#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextId{1};

SDL_Surface* makeSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w > 0 ? w : 1, h > 0 ? h : 1, 32, SDL_PIXELFORMAT_RGBA32);
}

SDL_Surface* toRgba(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}
} // namespace

Texture::Texture(int width, int height) : Texture(makeSurface(width, height)) {
    if (surface_) SDL_memset(surface_->pixels, 0, static_cast<std::size_t>(surface_->pitch) * surface_->h);
}

Texture::Texture(SDL_Surface* adopted) : id_(g_nextId++), surface_(adopted) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    SDL_Surface* s = toRgba(IMG_Load(path.c_str()));
    if (!s) return nullptr;
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::fromEncoded(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = toRgba(IMG_Load_RW(rw, 1));
    if (!s) return nullptr;
    return std::shared_ptr<Texture>(new Texture(s));
}

std::shared_ptr<Texture> Texture::fromImage(const HttpImage& image) {
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) return nullptr;
    auto t = std::make_shared<Texture>(image.width, image.height);
    if (!t->surface_) return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(t->surface_->pixels) + static_cast<std::ptrdiff_t>(y) * t->surface_->pitch,
                    image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4, static_cast<std::size_t>(image.width) * 4);
    return t;
}

std::shared_ptr<Texture> Texture::solid(int width, int height, std::uint32_t rgba) {
    auto t = std::make_shared<Texture>(width, height);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->setPixel(x, y, rgba);
    return t;
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture::setPixel(int x, int y, std::uint32_t rgba) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * 4;
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
    ++version_;
}

} // namespace eng
