// The UI font at one pixel size (SDL_ttf), with metrics for layout and glyph rendering.
#pragma once

#include <map>
#include <memory>
#include <mutex>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The shared font of this pixel size (clamped to 1..512). Never nullptr: without a font
    // file it measures with fixed metrics and renders nothing (logged once).
    static Font* get(int pixelSize, bool bold = false);

    int pixelSize() const { return pixelSize_; }
    bool bold() const { return bold_; }
    bool hasFace() const { return font_ != nullptr; }
    int advance(char32_t codepoint);
    // Whether the font file holds a glyph of its own for the character (false without a face).
    bool provides(char32_t codepoint) const;
    int ascent() const { return ascent_; }
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    // A white glyph with alpha on a transparent surface, one line high; caller frees it. May be
    // called on another thread than the one laying text out (a renderer's glyph jobs).
    SDL_Surface* renderGlyph(char32_t codepoint);

private:
    Font(int pixelSize, bool bold);

    int pixelSize_ = 0;
    bool bold_ = false;
    TTF_Font* font_ = nullptr;
    int ascent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
    // The face is used by one thread at a time: a glyph rendered on a worker while text is
    // measured on the main thread.
    mutable std::mutex face_;
    std::map<char32_t, int> advances_;
};

} // namespace eng
