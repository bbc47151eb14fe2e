// Draws textured quads, shapes and laid-out text through an SDL renderer (a window's, or a
// software one on a memory surface), with upload and glyph caches; saves frames to PNG.
#pragma once

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/TextLayout.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// A textured quad in screen pixels (origin top-left, y down).
struct QuadDraw {
    ScreenRect dst;
    float angleClockwise = 0.0f;   // degrees, about `center`
    Vec2 center;                   // rotation centre, relative to dst's top-left
    bool flipX = false;
    bool flipY = false;
    Color tint;
};

class Renderer {
public:
    // Wraps a renderer made elsewhere (the window's); it is not destroyed with this object.
    explicit Renderer(SDL_Renderer* renderer);
    // A software renderer on its own RGBA surface: needs no display.
    static std::unique_ptr<Renderer> createSoftware(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const;
    int height() const;
    // Only for software renderers: a new surface size (contents are lost).
    bool resize(int width, int height);

    void clear(Color color);
    void drawSprite(const Sprite& sprite, const QuadDraw& quad);
    void drawTexture(const Texture& texture, PixelRect src, const QuadDraw& quad);
    void fillRect(ScreenRect rect, Color color);
    void outlineRect(ScreenRect rect, Color color);
    // A polyline of the given width in pixels.
    void drawPolyline(const std::vector<Vec2>& points, float width, Color color);
    void fillCircle(Vec2 center, float radius, Color color);
    // Laid-out text with its top-left corner at origin; alpha multiplies every glyph.
    void drawText(const TextLayoutResult& text, Vec2 origin, float alpha = 1.0f);
    // Cached layers: between beginLayer and endLayer, drawing goes into layer `slot` (a
    // transparent surface of the screen's size) instead of the screen; drawLayer copies it to
    // the screen, without blending when it covers every pixel. beginLayer returns false where
    // the renderer cannot draw into textures.
    bool beginLayer(int slot);
    void endLayer();
    bool drawLayer(int slot);

    // Clipping for UI masks; nullopt draws everywhere.
    void setClip(std::optional<ScreenRect> clip);
    void present();

    // The drawn frame as RGBA bytes (rows top to bottom), and to a PNG file.
    std::vector<std::uint8_t> readPixels() const;
    std::uint32_t readPixel(int x, int y) const;
    bool savePng(const std::string& path) const;

    std::size_t cachedTextureCount() const { return uploads_.size(); }
    // Software renderers: copies of textures kept at the size they were last drawn at.
    std::size_t cachedScaledCount() const { return scaled_.size(); }
    std::size_t cachedGlyphCount() const { return glyphs_.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false; // every pixel's alpha is 255: drawn without blending
    };
    // A texture's source rectangle scaled once to a drawn size (software renderers scale and
    // blend pixel by pixel, so a copy at size is drawn far faster).
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int>;
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    SDL_Texture* upload(const Texture& texture);
    const Scaled* scaledCopy(const Texture& texture, PixelRect src, int width, int height);
    void dropScaled();
    void dropUnusedScaled();
    const Glyph* glyph(Font* font, char32_t codepoint);
    void drawPlaceholderLabel(const Sprite& sprite, const QuadDraw& quad);
    void dropLayers();
    struct Layer {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        bool opaque = false;
    };
    std::map<int, Layer> layers_;
    int drawingLayer_ = -1;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // software target, owned
    bool owned_ = false;
    std::map<std::uint64_t, Upload> uploads_;
    std::map<ScaledKey, Scaled> scaled_;
    std::uint64_t frames_ = 0;
    std::map<std::tuple<const Font*, char32_t>, Glyph> glyphs_;
};

} // namespace eng
