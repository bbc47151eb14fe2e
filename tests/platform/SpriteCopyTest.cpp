// A copy drawn onto a software frame gives what SDL's own blit of it gives, clear, opaque and
// see-through pixels alike, wherever it lands and whatever the clip.
#include "platform/SpriteCopy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

SDL_Surface* rgba(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

void put(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    auto* p = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// Rows of clear, opaque and see-through runs, some a pixel long, alpha rising along them, and
// rows that are see-through from end to end at every alpha between.
SDL_Surface* sprite() {
    SDL_Surface* s = rgba(23, 12);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const int kind = (x * 7 + y * 3) % 5;
            Uint8 a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<Uint8>(40 * kind + y);
            if (y >= 8) a = static_cast<Uint8>(1 + (x * 13 + y * 61) % 254);
            put(s, x, y, static_cast<Uint8>(x * 11), static_cast<Uint8>(y * 27), static_cast<Uint8>(200 - x), a);
        }
    return s;
}

SDL_Surface* background() {
    SDL_Surface* s = rgba(40, 20);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) put(s, x, y, static_cast<Uint8>(x * 6), 90, static_cast<Uint8>(y * 12), static_cast<Uint8>(150 + x));
    return s;
}

std::vector<Uint8> bytes(const SDL_Surface* s) {
    std::vector<Uint8> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

TEST(SpriteCopy, DrawsAsSdlBlendsWhereverItLandsAndWhateverTheClip) {
    struct Case {
        const char* what;
        int x, y;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"inside", 5, 4, {0, 0, 40, 20}},
        {"over the left and top edges", -7, -3, {0, 0, 40, 20}},
        {"over the right and bottom edges", 30, 15, {0, 0, 40, 20}},
        {"cut by a clip", 3, 2, {8, 5, 9, 3}},
        {"a clip it misses", 3, 2, {30, 0, 5, 5}},
        {"an empty clip", 3, 2, {0, 0, 0, 0}},
        {"wholly off the frame", 45, 0, {0, 0, 40, 20}},
    };
    SDL_Surface* art = sprite();
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    const auto copy = eng::SpriteCopy::share(art);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->opaque());
    for (const Case& c : cases) {
        SDL_Surface* ours = background();
        SDL_Surface* sdls = background();
        copy->drawOnto(ours, c.x, c.y, c.clip);
        // SDL reads a 0-size clip as none: an empty clip is one it draws nothing in.
        if (c.clip.w > 0) SDL_SetClipRect(sdls, &c.clip);
        SDL_Rect at{c.x, c.y, art->w, art->h};
        if (c.clip.w > 0) SDL_BlitSurface(art, nullptr, sdls, &at);
        EXPECT_EQ(bytes(ours), bytes(sdls)) << c.what;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(art);

    SDL_Surface* solid = rgba(4, 3);
    SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, 1, 2, 3, 255));
    EXPECT_TRUE(eng::SpriteCopy::adopt(solid)->opaque());
}

// A copy of a picture's top-left corner shares its pixels: it draws as that part of the picture
// cut out would, after the picture's owner has let it go, and asks for no more than there is.
TEST(SpriteCopy, ACornerSharedDrawsAsThatPartCutOut) {
    SDL_Surface* art = sprite();
    const auto corner = eng::SpriteCopy::shareTopLeft(art, 17, 9);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width(), 17);
    EXPECT_EQ(corner->height(), 9);
    EXPECT_EQ(eng::SpriteCopy::shareTopLeft(art, 24, 9), nullptr);
    EXPECT_EQ(eng::SpriteCopy::shareTopLeft(art, 17, 0), nullptr);
    SDL_Surface* sdls = background();
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    SDL_Rect part{0, 0, 17, 9};
    SDL_Rect at{5, 4, 17, 9};
    SDL_BlitSurface(art, &part, sdls, &at);
    SDL_FreeSurface(art);
    SDL_Surface* ours = background();
    corner->drawOnto(ours, 5, 4, SDL_Rect{0, 0, 40, 20});
    EXPECT_EQ(bytes(ours), bytes(sdls));
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdls);
}

// A plain colour over an area (a dialog's shade) keeps one row for all its rows and draws what
// SDL's blit of the whole area in that colour draws, clipped or not, at every kind of alpha.
TEST(SpriteCopy, ARepeatedRowDrawsAsTheWholeAreaInItsColour) {
    const Uint8 alphas[] = {0, 1, 153, 254, 255};
    const SDL_Rect clips[] = {{0, 0, 40, 20}, {7, 3, 20, 9}};
    for (const Uint8 a : alphas)
        for (const SDL_Rect& clip : clips) {
            SDL_Surface* whole = rgba(31, 17);
            SDL_Surface* row = rgba(31, 1);
            SDL_FillRect(whole, nullptr, SDL_MapRGBA(whole->format, 20, 140, 230, a));
            SDL_FillRect(row, nullptr, SDL_MapRGBA(row->format, 20, 140, 230, a));
            const auto copy = eng::SpriteCopy::adoptRepeatedRow(row, 17);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->width(), 31);
            EXPECT_EQ(copy->height(), 17);
            EXPECT_EQ(copy->pixels()->h, 1);
            SDL_Surface* sdls = background();
            SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_BLEND);
            SDL_Rect at{6, 2, 31, 17};
            SDL_SetClipRect(sdls, &clip);
            SDL_BlitSurface(whole, nullptr, sdls, &at);
            SDL_Surface* ours = background();
            copy->drawOnto(ours, 6, 2, clip);
            EXPECT_EQ(bytes(ours), bytes(sdls)) << "alpha " << int(a) << ", clip " << clip.x << "," << clip.y;
            SDL_FreeSurface(whole);
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
        }
    EXPECT_EQ(eng::SpriteCopy::adoptRepeatedRow(rgba(4, 2), 5), nullptr);
}

// Drawn with an alpha, a copy gives the bytes of the copy whose alphas were multiplied by it (a
// copy tinted by white at that alpha, as fades and pulses were drawn), wherever the clip falls.
TEST(SpriteCopy, DrawnWithAnAlphaIsTheCopyWithItsAlphasMultiplied) {
    const Uint8 alphas[] = {1, 3, 77, 128, 200, 254, 255};
    const SDL_Rect clips[] = {{0, 0, 40, 20}, {9, 5, 11, 6}};
    for (const Uint8 alpha : alphas)
        for (const SDL_Rect& clip : clips) {
            SDL_Surface* faded = sprite();
            for (int y = 0; y < faded->h; ++y)
                for (int x = 0; x < faded->w; ++x) {
                    auto* p = static_cast<Uint8*>(faded->pixels) + static_cast<std::ptrdiff_t>(y) * faded->pitch + x * 4;
                    p[3] = static_cast<Uint8>(unsigned{p[3]} * alpha / 255u);
                }
            const auto expected = eng::SpriteCopy::adopt(faded);
            const auto copy = eng::SpriteCopy::adopt(sprite());
            SDL_Surface* want = background();
            SDL_Surface* got = background();
            expected->drawOnto(want, 4, 3, clip);
            copy->drawOnto(got, 4, 3, clip, alpha);
            EXPECT_EQ(bytes(got), bytes(want)) << "alpha " << int(alpha) << ", clip " << clip.x << "," << clip.y;
            SDL_FreeSurface(want);
            SDL_FreeSurface(got);
        }
}

} // namespace
