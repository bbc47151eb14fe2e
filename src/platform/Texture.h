// A picture in memory (8-bit RGBA), shared by sprites and raw images; renderers upload it.
#pragma once

#include "platform/HttpImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

class Texture {
public:
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes a PNG, SVG or other file SDL_image reads; nullptr on failure.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    // Decodes encoded bytes (a downloaded PNG or JPEG); nullptr on failure.
    static std::shared_ptr<Texture> fromEncoded(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<Texture> fromImage(const HttpImage& image);
    static std::shared_ptr<Texture> solid(int width, int height, std::uint32_t rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    // Process-unique id; renderers key their uploads by it.
    std::uint64_t id() const { return id_; }
    // RGBA32 surface with the pixels.
    SDL_Surface* surface() const { return surface_; }
    // Bytes R, G, B, A of a pixel (0 outside).
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgba);
    // Bumped when pixels change so renderers upload again.
    std::uint64_t version() const { return version_; }

private:
    explicit Texture(SDL_Surface* adopted);

    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 0;
    SDL_Surface* surface_ = nullptr;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace eng
