// A picture in memory (8-bit RGBA), shared by sprites and raw images; renderers upload it.
// A picture read from a file is decoded the first time its pixels are needed, and its pixels
// go again once no draw has asked for them for a while (they are read again when needed).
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

    // A PNG, SVG or other file SDL_image reads; nullptr on failure. Its size comes from the
    // file's header where it can (PNG, SVG with its width and height in pixels), and then
    // nothing is decoded until the pixels are asked for; other files are decoded at once.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    // Decodes encoded bytes (a downloaded PNG or JPEG); nullptr on failure.
    static std::shared_ptr<Texture> fromEncoded(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<Texture> fromImage(const HttpImage& image);
    static std::shared_ptr<Texture> solid(int width, int height, std::uint32_t rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    // Process-unique id; renderers key their uploads by it.
    std::uint64_t id() const { return id_; }
    // RGBA32 surface with the pixels, decoded from the file first when they are not in memory
    // (nullptr when that fails).
    SDL_Surface* surface() const;
    // The pixels are in memory now.
    bool decoded() const { return surface_ != nullptr; }
    // Bytes R, G, B, A of a pixel (0 outside).
    std::uint32_t pixel(int x, int y) const;
    // Changed pixels are kept for good: they cannot be read from the file again.
    void setPixel(int x, int y, std::uint32_t rgba);
    // Bumped when pixels change so renderers upload again (not when the same pixels are
    // decoded again).
    std::uint64_t version() const { return version_; }

    // Lets the pixels go now when they can be read from the file again (a window's upload
    // stands for them); false when they must stay.
    bool releasePixels() const;

    // Once per drawn frame (renderers call it): file pixels no frame asked for lately go.
    static void frameDrawn();
    // Drops the pixels of every file-read texture no frame asked for in the last `frames`.
    static void releaseIdle(std::uint64_t frames);
    // Textures read from files whose pixels are in memory now.
    static std::size_t decodedFileCount();

private:
    explicit Texture(SDL_Surface* adopted);
    void release() const;

    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 0;
    mutable SDL_Surface* surface_ = nullptr;
    // The file the pixels are read from while they are not in memory (empty when there is
    // none or the pixels were changed).
    std::string path_;
    // The drawn frame that last asked for the pixels.
    mutable std::uint64_t lastUse_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace eng
