#include "platform/Texture.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextId{1};

// Frames drawn so far; file pixels are kept while a frame lately asked for them.
std::uint64_t g_frame = 1;
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::uint64_t kSweepEvery = 30;

// File-read textures whose pixels are in memory (main thread only, as drawing is). Never
// destroyed: textures kept by other statics end after it at exit.
std::vector<const Texture*>& decodedFiles() {
    static auto* list = new std::vector<const Texture*>();
    return *list;
}

SDL_Surface* makeSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w > 0 ? w : 1, h > 0 ? h : 1, 32, SDL_PIXELFORMAT_RGBA32);
}

SDL_Surface* toRgba(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

struct Size {
    int w = 0;
    int h = 0;
};

std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A whole number of pixels ("180", "180px"); other lengths (units, fractions, percentages)
// are left to the decoder.
std::optional<int> wholePixels(std::string_view v) {
    if (v.ends_with("px")) v.remove_suffix(2);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return std::nullopt;
    return n;
}

// The width and height attributes of an SVG's root element, as the decoder sizes the picture
// by them.
std::optional<Size> svgSize(std::string_view text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open + 4, close - open - 4);
    std::optional<int> w, h;
    while (!tag.empty()) {
        std::size_t i = 0;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        const std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') break;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        const char quote = tag[i++];
        const std::size_t valueEnd = tag.find(quote, i);
        if (valueEnd == std::string_view::npos) break;
        const std::string_view value = tag.substr(i, valueEnd - i);
        if (name == "width") w = wholePixels(value);
        else if (name == "height") h = wholePixels(value);
        tag.remove_prefix(valueEnd + 1);
    }
    if (!w || !h) return std::nullopt;
    return Size{*w, *h};
}

// The size a file decodes to, read from its header without decoding it.
std::optional<Size> headerSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char buf[4096];
    in.read(buf, sizeof buf);
    const auto n = static_cast<std::size_t>(in.gcount());
    const auto* u = reinterpret_cast<const unsigned char*>(buf);
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n >= 24 && std::memcmp(u, kPng, 8) == 0 && std::memcmp(u + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = be32(u + 16);
        const std::uint32_t h = be32(u + 20);
        if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
        return Size{static_cast<int>(w), static_cast<int>(h)};
    }
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0) return svgSize(std::string_view(buf, n));
    return std::nullopt;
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
    if (!path_.empty() && surface_) std::erase(decodedFiles(), this);
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    if (const std::optional<Size> size = headerSize(path)) {
        std::shared_ptr<Texture> t(new Texture(nullptr));
        t->width_ = size->w;
        t->height_ = size->h;
        t->path_ = path;
        return t;
    }
    SDL_Surface* s = toRgba(IMG_Load(path.c_str()));
    if (!s) return nullptr;
    std::shared_ptr<Texture> t(new Texture(s));
    t->path_ = path;
    t->lastUse_ = g_frame;
    decodedFiles().push_back(t.get());
    return t;
}

SDL_Surface* Texture::surface() const {
    lastUse_ = g_frame;
    if (surface_ || path_.empty()) return surface_;
    SDL_Surface* s = toRgba(IMG_Load(path_.c_str()));
    if (s && (s->w != width_ || s->h != height_)) {
        // The header promised another size than the decoder gives: keep to the promise, which
        // sprites were cut from.
        SDL_Surface* fitted = makeSurface(width_, height_);
        if (fitted) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(s, nullptr, fitted, nullptr);
        }
        Log::warning("Image " + path_ + " decodes at another size than its header gives");
        SDL_FreeSurface(s);
        s = fitted;
    }
    if (!s) {
        Log::error("Image " + path_ + " could not be decoded");
        const_cast<Texture*>(this)->path_.clear();
        return nullptr;
    }
    surface_ = s;
    decodedFiles().push_back(this);
    return surface_;
}

void Texture::release() const {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool Texture::releasePixels() const {
    if (path_.empty() || !surface_) return false;
    std::erase(decodedFiles(), this);
    release();
    return true;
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
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    SDL_Surface* s = surface();
    if (!s) return 0;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture::setPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SDL_Surface* s = surface();
    if (!s) return;
    if (!path_.empty()) {
        std::erase(decodedFiles(), this);
        path_.clear();
    }
    auto* p = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
    ++version_;
}

void Texture::frameDrawn() {
    if (++g_frame % kSweepEvery == 0) releaseIdle(kIdleFrames);
}

void Texture::releaseIdle(std::uint64_t frames) {
    std::erase_if(decodedFiles(), [frames](const Texture* t) {
        if (g_frame - t->lastUse_ < frames) return false;
        t->release();
        return true;
    });
}

std::size_t Texture::decodedFileCount() { return decodedFiles().size(); }

} // namespace eng
