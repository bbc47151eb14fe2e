// A picture's pixels at the size they are drawn, with each row cut into runs of clear, opaque
// and see-through pixels, so that drawing it onto a software frame skips the clear runs,
// copies the opaque ones whole and blends only the rest. Made anywhere (it touches nothing
// shared), drawn on the thread that owns the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace eng {

class SpriteCopy {
public:
    // Takes the 32-bit surface (owning it); nullptr for none.
    static std::unique_ptr<SpriteCopy> adopt(SDL_Surface* pixels);
    // Draws from a surface that stays its owner's too (its reference count goes up); neither
    // may change its pixels, and no other thread may take or let go of it meanwhile.
    static std::unique_ptr<SpriteCopy> share(SDL_Surface* pixels);
    // share() of the top-left w x h of the surface (at most its size), its pixels not copied.
    static std::unique_ptr<SpriteCopy> shareTopLeft(SDL_Surface* pixels, int w, int h);
    // A picture of `height` rows that are all the surface's one row (taken, as adopt takes it):
    // a plain colour over a large area holds one row, not the area.
    static std::unique_ptr<SpriteCopy> adoptRepeatedRow(SDL_Surface* row, int height);
    ~SpriteCopy();
    SpriteCopy(const SpriteCopy&) = delete;
    SpriteCopy& operator=(const SpriteCopy&) = delete;

    int width() const;
    int height() const;
    // Every pixel is opaque.
    bool opaque() const { return opaque_; }
    const SDL_Surface* pixels() const { return pixels_; }

    // Draws the copy with its top-left corner at x, y onto the target (a surface with the same
    // byte layout, alpha in the top byte), inside `clip`, blending see-through pixels over what
    // is there as SDL blends a picture with per-pixel alpha.
    void drawOnto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const;
    // The same with every pixel's alpha multiplied by `alpha` first (as a copy tinted by white
    // at that alpha holds it, to the same bytes): a fade or a pulse needs no copy of its own.
    void drawOnto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) const;

private:
    explicit SpriteCopy(SDL_Surface* pixels);
    // Calls draw(source, target, length, opaque) for each part of a run that lands inside the
    // clip, row by row.
    template <class Draw>
    void forEachRun(SDL_Surface* target, int x, int y, const SDL_Rect& clip, Draw draw) const;
    struct Run {
        int x = 0;
        int length = 0;
        bool opaque = false;
    };
    SDL_Surface* pixels_ = nullptr;
    // The surface whose pixels pixels_ shows part of (shareTopLeft), held while this lives.
    SDL_Surface* whole_ = nullptr;
    // Runs that are not clear, row by row: row y's are runs_[rowStart_[y]] up to rowStart_[y + 1].
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;
    bool opaque_ = false;
    // adoptRepeatedRow: the height drawn, every row the surface's first (0: its own rows).
    int repeatedRows_ = 0;
};

} // namespace eng
