// Draws textured quads, shapes and laid-out text through an SDL renderer (a window's, or a
// software one on a memory surface), with upload and glyph caches; saves frames to PNG.
#pragma once

#include "platform/Math.h"
#include "platform/SpriteCopy.h"
#include "platform/Sprite.h"
#include "platform/TextLayout.h"

#include <cstdint>
#include <deque>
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

class JobBatch;
class SpriteCopy;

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

    // A new frame: scaled copies left unused for a while are dropped.
    void beginFrame();
    // Gathering, not drawing (software renderers): between beginGathering and endGathering,
    // draw calls draw nothing and only note the copies of vector pictures they would make;
    // endGathering starts making those side by side on worker threads (decoding each picture
    // once at its drawn scale), and the frame then drawn takes each copy as it comes to it,
    // while the workers go on with the next. endFrame waits for what is left. Worth it where a
    // frame meets many new sizes: a software renderer's first frame, or one after a frame that
    // made many (a zoom, a new screen).
    bool wantsGathering() const;
    // Whether this renderer gathers at all (see setGathering).
    bool gathers() const { return gatheringOn_; }
    // Off, no frame gathers: each copy is made as it is drawn (the picture gathering must give).
    void setGathering(bool on) { gatheringOn_ = on; }
    void beginGathering();
    // Starts making the copies gathered so far (the world's, while the interface is gathered and
    // its texts laid out); those gathered after it are made from endGathering on.
    void startGathered();
    void endGathering();
    // The end of a frame's drawing: copies still being made are waited for.
    void endFrame();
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
    // Cached layers: between beginLayer and endLayer, drawing goes into layer `slot`, a surface
    // of the screen's size cleared to `background` as clear() clears the screen, instead of the
    // screen. drawLayer puts it over the whole screen as it is, without blending, so the screen
    // holds what drawing the same after a clear would have left. beginLayer returns false
    // where the renderer cannot draw into textures.
    bool beginLayer(int slot, Color background);
    // Software renderers: the layer's memory at the screen's size, made and written now, so that
    // the first frame drawing into it does not wait for memory new to the program.
    void prepareLayer(int slot);
    void endLayer();
    bool drawLayer(int slot);

    // Clipping for UI masks; nullopt draws everywhere.
    void setClip(std::optional<ScreenRect> clip);
    void present();

    // The drawn frame as RGBA bytes (rows top to bottom), and to a PNG file.
    std::vector<std::uint8_t> readPixels() const;
    std::uint32_t readPixel(int x, int y) const;
    bool savePng(const std::string& path) const;
    // Software renderers: the drawn frame onto a surface of the same size in any format (a
    // window's); false for others or when it cannot be copied.
    bool copyTo(SDL_Surface* target) const;

    std::size_t cachedTextureCount() const { return uploads_.size(); }
    // Pixels of every upload together.
    std::size_t uploadedPixels() const;
    // Software renderers: copies of textures kept at the size they were last drawn at.
    std::size_t cachedScaledCount() const { return scaled_.size(); }
    std::size_t cachedGlyphCount() const { return glyphs_.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false; // every pixel's alpha is 255: drawn without blending
        std::uint64_t lastUsed = 0;
    };
    // Texture id and the size it is uploaded at.
    using UploadKey = std::tuple<std::uint64_t, int, int>;
    // Window renderers: the size a vector picture drawn from `src` at w x h pixels (turned or
    // not) is uploaded at: the next of the steps of a half octave from its own size at or above
    // the drawn scale, so that the GPU shrinks it by less than 1.42 and a zoom uploads again only
    // now and then.
    static std::pair<int, int> uploadSize(const Texture& texture, PixelRect src, float w, float h);
    // A texture's source rectangle scaled once to a drawn size, its tint multiplied in and its
    // flips done (software renderers scale and blend pixel by pixel, blend a tinted texture
    // many times slower than a plain one and flip through a scratch copy each time, so such a
    // copy is made and drawn faster than the original).
    struct Scaled {
        std::unique_ptr<SpriteCopy> copy;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };
    // Where a vector picture drawn from `src` over a quad `quadW` x `quadH` in size, covering
    // w x h pixels, is cut from: the whole picture at the quad's scale (size) and the part drawn
    // (at, at most w x h). The scale is the quad's, not its pixels': one picture drawn at one
    // scale covers pixels one more or one fewer where its rounded edges fall, and all of them
    // are cut from the one decode, the pixels past its last row or column repeating it.
    struct WholeAtScale {
        int w = 0;
        int h = 0;
        PixelRect at;
    };
    static WholeAtScale wholeAtScale(const Texture& texture, PixelRect src, float quadW, float quadH, int w, int h);
    // Texture id, source x, y, w, h, drawn w, h, the whole picture's w, h it is cut from (0 for
    // pictures scaled from their pixels), tint as RGBA bytes, SDL flip flags.
    using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, std::uint32_t, int>;
    struct Glyph {
        SDL_Texture* texture = nullptr; // window renderers
        int w = 0;
        int h = 0;
        // Software renderers: the white glyph as the font renders it, blitted as it is onto the
        // frame as SDL's renderer blits a texture of it, and its pixels as RGBA32, for copies in
        // a colour (see TintedGlyph).
        SDL_Surface* white = nullptr;
        SDL_Surface* pixels = nullptr;
        bool drawable() const { return texture || white; }
    };
    // A glyph with a text colour multiplied in, as a Scaled copy is for sprites.
    // Software renderers only: a window renderer's glyphs take the colour as they are drawn.
    struct TintedGlyph {
        std::unique_ptr<SpriteCopy> copy;
        std::uint64_t lastUsed = 0;
    };
    using TintedGlyphKey = std::tuple<const Font*, char32_t, std::uint32_t>;
    // The texture at its own size, or at `size`, uploaded when first drawn.
    SDL_Texture* upload(const Texture& texture);
    SDL_Texture* upload(const Texture& texture, std::pair<int, int> size);
    // The copy at that size with that tint multiplied in and mirrored by `flip` (SDL flip
    // flags), made when first asked for.
    // `whole` is where vector art is cut from (unused for other pictures).
    const Scaled* scaledCopy(const Texture& texture, PixelRect src, int width, int height, const WholeAtScale& whole, std::uint32_t tint,
                             int flip);
    static ScaledKey scaledKey(const Texture& texture, PixelRect src, int w, int h, const WholeAtScale& whole, std::uint32_t tint, int flip);
    void dropScaled();
    void dropUnusedScaled();
    // A new tint of a copy: its other tints not drawn in this frame or the last go. A tint that
    // pulses (a glow's alpha going up and down) would otherwise keep a copy of each of its
    // steps, a whole picture each.
    void dropOtherTints(const ScaledKey& key);
    const Glyph* glyph(Font* font, char32_t codepoint);
    // Software renderers: a glyph and a copy of it in a colour, made from nothing but the font
    // and the glyph, so anywhere.
    static Glyph makeGlyph(Font* font, char32_t codepoint);
    static std::unique_ptr<SpriteCopy> tintedGlyphCopy(const Glyph& glyph, std::uint32_t tint);
    // The glyph in that colour (software renderers), made when first asked for.
    const SpriteCopy* tintedGlyph(Font* font, char32_t codepoint, const Glyph& glyph, std::uint32_t tint);
    // Glyphs a gathered software frame will draw, and their colours, made on worker threads
    // while the world is drawn: one job a font, which is used on one thread at a time.
    struct GlyphWork {
        char32_t codepoint = 0;
        const Glyph* made = nullptr; // the glyph when it is made already, else `glyph` is made
        Glyph glyph;
        std::vector<std::uint32_t> tints;
        std::vector<std::unique_ptr<SpriteCopy>> tinted;
    };
    struct GlyphJob {
        Font* font = nullptr;
        std::vector<GlyphWork> glyphs;
        bool taken = false;
    };
    void gatherGlyphs(const TextLayoutResult& text, float alpha);
    void makeGlyphs(std::size_t job);
    // Waits for the font's job, if any, and keeps what it made.
    void takeGlyphs(const Font* font);
    // Waits for every glyph job and keeps what they made.
    void endGlyphs();
    void dropGlyphs();
    void drawPlaceholderLabel(const Sprite& sprite, const QuadDraw& quad);
    void dropLayers();
    // Software: the frame's drawing surface with the pixels of the screen or of the layer being
    // drawn, and the clip drawing keeps to there.
    PixelRect clipRect() const;
    struct Layer {
        SDL_Texture* texture = nullptr; // window renderers
        std::vector<std::uint8_t> pixels; // software renderers: rows as the surface's
        int w = 0;
        int h = 0;
        // The copies and uploads drawn into it, and the frame that last showed it: while it is
        // shown they count as drawn, so that drawing it again (the view moved, something in it
        // changed) finds them, not a whole town to decode again in one frame.
        std::vector<ScaledKey> copies;
        std::vector<UploadKey> uploads;
        std::uint64_t lastShown = 0;
    };
    std::map<int, Layer> layers_;
    int drawingLayer_ = -1;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;   // software target, owned
    void* screenPixels_ = nullptr;     // surface_'s own pixels, while a layer's are in their place
    bool owned_ = false;
    // Draws pictures from copies at their drawn size straight onto surface_ (a software frame).
    bool software_ = false;
    // The clip set, in pixels (empty: draws nothing); nullopt draws everywhere.
    std::optional<PixelRect> clip_;
    std::map<UploadKey, Upload> uploads_;
    std::map<ScaledKey, Scaled> scaled_;
    // Tinted copies made lately, with the frame they were made in: those not drawn again in
    // the next frame go, so a fade does not leave one copy per step behind.
    std::vector<std::pair<ScaledKey, std::uint64_t>> fresh_;
    std::uint64_t frames_ = 0;
    // Copies of vector pictures made one by one in this frame and the last.
    std::size_t newSizes_ = 0;
    std::size_t newSizesLastFrame_ = 0;
    // A copy a gathered frame needs, made on a worker thread.
    struct CopyJob {
        ScaledKey key;
        PixelRect at; // the part of the whole picture drawn
        int w = 0;
        int h = 0;
        std::uint32_t tint = 0;
        int flip = 0;
        std::unique_ptr<SpriteCopy> copy;
    };
    // The copies cut from one picture at one scale, with that picture decoded first when it is
    // not held.
    struct CopyGroup {
        const Texture* texture = nullptr;
        int wholeW = 0;
        int wholeH = 0;
        SDL_Surface* held = nullptr;
        std::optional<Texture::Decode> decode;
        SDL_Surface* made = nullptr;
        PixelRect content;
        bool kept = false;
        std::vector<CopyJob> copies;
        // Its number in its batch: the largest pictures are taken first, so that none that
        // starts late keeps the frame waiting after the others are done.
        std::size_t job = 0;
    };
    // Sorts a batch's groups largest first and numbers them.
    static void orderJobs(std::vector<CopyGroup*>& jobs);
    void gather(const Texture& texture, PixelRect src, int w, int h, const WholeAtScale& whole, std::uint32_t tint, int flip);
    void gatherUpload(const Texture& texture, std::pair<int, int> size);
    // Makes a group's picture and copies (on a worker thread).
    void makeGroup(CopyGroup& group);
    // Readies groups from `from` on for workers: what is held already, else how to decode it.
    void publishGroups(std::size_t from);
    static unsigned workersFor(std::size_t jobs);
    // Group i is made when this returns.
    void waitForGroup(std::size_t i);
    // Hands a group's decoded picture to its texture (once).
    void keepGroup(CopyGroup& group);
    bool gathering_ = false;
    bool gatheringOn_ = true;
    // A deque: groups gathered after startGathered join while workers make the earlier ones.
    std::deque<CopyGroup> groups_;
    // Groups [0, firstGroups_) are firstBatch_'s jobs, the rest (and the glyphs) batch_'s; the
    // workers reach them through these lists, which do not change while they work.
    std::size_t firstGroups_ = 0;
    std::vector<CopyGroup*> firstJobs_;
    std::vector<CopyGroup*> lateJobs_;
    std::unique_ptr<JobBatch> firstBatch_;
    std::map<ScaledKey, std::pair<std::size_t, std::size_t>> pending_;
    // Window renderers: the groups decoding a picture at an upload size.
    std::map<UploadKey, std::size_t> pendingUploads_;
    std::unique_ptr<JobBatch> batch_;
    std::map<std::tuple<const Font*, char32_t>, Glyph> glyphs_;
    std::map<TintedGlyphKey, TintedGlyph> tintedGlyphs_;
    // Tinted glyphs made lately, dropped like fresh_ when not drawn again the next frame.
    std::vector<std::pair<TintedGlyphKey, std::uint64_t>> freshGlyphs_;
    std::vector<GlyphJob> glyphJobs_;
    std::map<const Font*, std::size_t> glyphJobOf_;
    // Glyph and colour gathered: its job and place in it.
    std::map<std::tuple<const Font*, char32_t>, std::size_t> gatheredGlyphs_;
    // The frame's batch runs the glyph jobs after its pictures, from this job number on.
    std::size_t glyphJobsFrom_ = 0;
};

} // namespace eng
