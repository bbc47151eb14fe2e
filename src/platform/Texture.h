// A picture in memory (8-bit RGBA), shared by sprites and raw images; renderers upload it.
// A picture read from a file is decoded the first time its pixels are needed, and its pixels
// go again once no draw has asked for them for a while (they are read again when needed).
// Vector art (SVG) is drawn from the file at each size it is shown at, not scaled from its
// full-size pixels.
#pragma once

#include "platform/HttpImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

// A rectangle of a texture's pixels (origin top-left).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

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
    // The full-size pixels are in memory now.
    bool decoded() const { return surface_ != nullptr; }
    // Vector art read from a file and never changed since: surfaceAt draws it at any size.
    bool scalable() const { return scalable_ && !path_.empty(); }
    // The whole picture drawn from its file at w x h (stretched where the shape differs),
    // kept while frames ask for it as the full-size pixels are; surface() at the full size;
    // nullptr for a picture that is not scalable() or when decoding fails.
    SDL_Surface* surfaceAt(int w, int h) const;
    // Drawing the picture from its file at a size, copied out of the texture so that it can run
    // on another thread while the texture lives on.
    class Decode {
    public:
        // The whole picture at the size asked for (nullptr on failure); the caller owns it.
        SDL_Surface* run() const;
        // The part of pixels run() made that is not fully clear, as contentBox() reads it.
        PixelRect contentIn(SDL_Surface* pixels) const;

    private:
        friend class Texture;
        std::string path_;
        int w_ = 0;
        int h_ = 0;
        int fullW_ = 0;
        int fullH_ = 0;
    };
    // How to draw the picture at w x h elsewhere; nullopt when it is not scalable().
    std::optional<Decode> decodeAt(int w, int h) const;
    // The picture drawn at w x h when it is held now (nothing is decoded), else nullptr.
    SDL_Surface* heldAt(int w, int h) const;
    // Keeps pixels a Decode at w x h made (owning them), as surfaceAt keeps its own, with what
    // it found of their content; returns the pixels held at that size (those kept before, when
    // there were, the new ones freed).
    SDL_Surface* keepAt(int w, int h, SDL_Surface* pixels, std::optional<PixelRect> content) const;
    // The part of the picture with pixels that are not fully clear, in full-size pixels, as
    // found in the first pixels decoded (exact at the full size; at another size widened to
    // cover what any size draws); nullopt until pixels were decoded. Empty (w or h 0) when
    // nothing shows.
    std::optional<PixelRect> contentBox() const;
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
    // Textures read from files with pixels in memory now (at their full size or another).
    static std::size_t decodedFileCount();
    // Bytes of the pixels of files in memory now.
    static std::size_t decodedFileBytes();
    // Decodes of files so far, at any size and on any thread.
    static std::uint64_t fileDecodes();
    // The sizes other than its own the picture is held at now.
    std::size_t sizesHeld() const { return drawn_.size(); }

private:
    struct Drawn {
        int w = 0;
        int h = 0;
        SDL_Surface* surface = nullptr;
        std::uint64_t lastUse = 0;
    };
    explicit Texture(SDL_Surface* adopted);
    void release() const;
    void releaseDrawn() const;
    // Joins the list of files with pixels in memory (once).
    void listDecoded() const;
    void unlistDecoded() const;
    void findContent(SDL_Surface* pixels) const;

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
    bool scalable_ = false;
    // The picture drawn at other sizes than its own.
    mutable std::vector<Drawn> drawn_;
    mutable bool listed_ = false;
    mutable std::optional<PixelRect> content_;
    mutable bool contentExact_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace eng
