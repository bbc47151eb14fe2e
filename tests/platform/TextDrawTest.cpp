// Text on a software frame is drawn straight onto its pixels; it must give, byte for byte, what
// SDL's software renderer gives drawing the same glyphs from textures (the white glyph with the
// colour applied as it is drawn, or a copy of it with the colour multiplied in), wherever the
// glyphs land, in any colour and alpha, over what is there and inside the clip.
#include "platform/Font.h"
#include "platform/Renderer.h"
#include "platform/TextLayout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kW = 64;
constexpr int kH = 40;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// What a frame showed before text was drawn onto it directly: each glyph a texture in SDL's
// software renderer, white ones tinted at draw time, others copied with the colour multiplied in.
std::vector<std::uint8_t> drawnBySdl(const eng::TextLayoutResult& text, eng::Vec2 origin, float alpha,
                                     std::optional<SDL_Rect> clip) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 20, 90, 160, 255);
    SDL_RenderClear(r);
    const SDL_FRect band{0, 10, kW, 12};
    SDL_SetRenderDrawColor(r, 250, 200, 10, 120);
    SDL_RenderFillRectF(r, &band);
    if (clip) SDL_RenderSetClipRect(r, &*clip);
    for (const eng::LaidGlyph& lg : text.glyphs) {
        SDL_Surface* white = lg.font->renderGlyph(lg.codepoint);
        if (!white) continue;
        const SDL_Color c{byte(lg.color.r), byte(lg.color.g), byte(lg.color.b), byte(lg.color.a * alpha)};
        const SDL_FRect d{origin.x + lg.x, origin.y + lg.y, static_cast<float>(white->w), static_cast<float>(white->h)};
        SDL_Texture* t = nullptr;
        if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
            t = SDL_CreateTextureFromSurface(r, white);
        } else {
            SDL_Surface* copy = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_RGBA32, 0);
            const unsigned mod[4] = {c.r, c.g, c.b, c.a};
            for (int y = 0; y < copy->h; ++y) {
                auto* row = static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch;
                for (int x = 0; x < copy->w * 4; ++x) row[x] = static_cast<Uint8>(row[x] * mod[x & 3] / 255u);
            }
            t = SDL_CreateTextureFromSurface(r, copy);
            SDL_FreeSurface(copy);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r, t, nullptr, &d);
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(white);
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kW) * kH * 4);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kW * 4);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    return out;
}

std::vector<std::uint8_t> drawnByRenderer(eng::Renderer& r, const eng::TextLayoutResult& text, eng::Vec2 origin, float alpha,
                                          std::optional<SDL_Rect> clip) {
    r.beginFrame();
    r.clear(eng::Color{20 / 255.0f, 90 / 255.0f, 160 / 255.0f, 1.0f});
    r.fillRect({0, 10, kW, 12}, eng::Color{250 / 255.0f, 200 / 255.0f, 10 / 255.0f, 120 / 255.0f});
    if (clip) r.setClip(eng::ScreenRect{static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                                        static_cast<float>(clip->h)});
    r.drawText(text, origin, alpha);
    r.setClip(std::nullopt);
    r.endFrame();
    return r.readPixels();
}

// Empty when the frames match; else how many pixels differ and the first of them.
std::string difference(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& sdls) {
    if (ours == sdls) return {};
    if (ours.size() != sdls.size()) return "frames of different sizes";
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i + 3 < ours.size(); i += 4) {
        if (std::equal(ours.begin() + static_cast<std::ptrdiff_t>(i), ours.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                       sdls.begin() + static_cast<std::ptrdiff_t>(i)))
            continue;
        if (count++ == 0) {
            const auto rgba = [&](const std::vector<std::uint8_t>& v) {
                return std::to_string(v[i]) + "," + std::to_string(v[i + 1]) + "," + std::to_string(v[i + 2]) + "," + std::to_string(v[i + 3]);
            };
            first = " (first at " + std::to_string(i / 4 % kW) + ", " + std::to_string(i / 4 / kW) + ": " + rgba(ours) + " against " + rgba(sdls) + ")";
        }
    }
    return std::to_string(count) + " pixels differ" + first;
}

TEST(TextDraw, GlyphsLandOnTheFrameAsSdlDrawsTheirTextures) {
    eng::Font* font = eng::Font::get(19);
    eng::Font* bold = eng::Font::get(13, true);
    if (!font->hasFace()) GTEST_SKIP() << "no font file";
    // Glyphs that overlap one another and the half-seen band, in white (drawn as it is), in
    // colours, see-through, and at an alpha of their own.
    eng::TextLayoutResult text;
    text.glyphs = {
        {U'W', font, eng::Color{1, 1, 1, 1}, 0.0f, 0.0f},
        {U'g', font, eng::Color{1, 0.2f, 0.1f, 1}, 9.0f, 4.0f},
        {U'\u00e9', bold, eng::Color{0.1f, 0.9f, 0.3f, 0.6f}, 20.0f, 2.0f},
        {U'8', bold, eng::Color{1, 1, 1, 1}, 24.0f, 11.0f},
        {U'\u0416', font, eng::Color{0.5f, 0.5f, 1, 0.35f}, 31.0f, 7.0f},
    };
    struct Case {
        const char* what;
        eng::Vec2 origin;
        float alpha;
        std::optional<SDL_Rect> clip;
    };
    const Case cases[] = {
        {"on whole pixels", {3, 2}, 1.0f, std::nullopt},
        {"between pixels", {3.6f, 2.5f}, 1.0f, std::nullopt},
        {"over the left and top edges, between pixels", {-4.7f, -6.2f}, 1.0f, std::nullopt},
        {"over the right and bottom edges", {40.3f, 27.8f}, 1.0f, std::nullopt},
        {"faded", {3, 2}, 0.45f, std::nullopt},
        {"cut by a clip", {3.5f, 2}, 1.0f, SDL_Rect{8, 5, 21, 13}},
        {"in a clip it misses", {3, 2}, 1.0f, SDL_Rect{60, 0, 3, 3}},
    };
    auto r = eng::Renderer::createSoftware(kW, kH);
    ASSERT_NE(r, nullptr);
    for (const Case& c : cases) {
        // Twice: glyphs and their colours made on the first draw, then drawn from the cache.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(difference(drawnByRenderer(*r, text, c.origin, c.alpha, c.clip), drawnBySdl(text, c.origin, c.alpha, c.clip)), "")
                << c.what << ", draw " << pass + 1;
    }
}

// A gathered frame makes the glyphs and colours it will draw on a worker thread, while the rest
// is drawn: what it shows is what drawing each glyph as it comes shows, in a frame that meets new
// glyphs, one that meets only new colours of glyphs made before, and one that draws text it did
// not gather (or gathered text it then does not draw).
TEST(TextDraw, AGatheredFrameShowsTheTextDrawnGlyphByGlyph) {
    eng::Font* font = eng::Font::get(17);
    eng::Font* bold = eng::Font::get(11, true);
    if (!font->hasFace()) GTEST_SKIP() << "no font file";
    const auto laid = [&](const char32_t* cps, eng::Color color, float dy) {
        eng::TextLayoutResult t;
        float x = 1.0f;
        for (const char32_t* c = cps; *c; ++c, x += 7.0f) t.glyphs.push_back({*c, (*c % 2) ? font : bold, color, x, dy});
        return t;
    };
    const eng::TextLayoutResult frames[][3] = {
        {laid(U"Wagon", eng::Color{1, 1, 1, 1}, 0), laid(U"gaWx\u00e9", eng::Color{0.9f, 0.3f, 0.1f, 1}, 12), laid(U"on", eng::Color{0.2f, 0.5f, 1, 0.5f}, 22)},
        {laid(U"Wagon", eng::Color{0.1f, 0.8f, 0.2f, 1}, 3), laid(U"nogaW", eng::Color{1, 1, 1, 1}, 14), laid(U"Wagon", eng::Color{0.9f, 0.3f, 0.1f, 1}, 25)},
        {laid(U"Zebra", eng::Color{0.5f, 0.5f, 0.5f, 1}, 2), laid(U"ZZ", eng::Color{1, 1, 0, 1}, 15), laid(U"Qq", eng::Color{1, 0, 1, 0.8f}, 26)},
    };
    auto gathered = eng::Renderer::createSoftware(kW, kH);
    auto oneByOne = eng::Renderer::createSoftware(kW, kH);
    oneByOne->setGathering(false);
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        const auto& texts = frames[f];
        gathered->beginFrame();
        gathered->beginGathering();
        // The last frame gathers a text it does not draw, and draws one it did not gather.
        for (std::size_t i = 0; i < 3; ++i)
            if (f < 2 || i != 2) gathered->drawText(texts[i], {2.0f, 1.0f});
        if (f == 2) gathered->drawText(laid(U"Kiwi", eng::Color{0, 1, 1, 1}, 30), {2.0f, 1.0f});
        gathered->endGathering();
        oneByOne->beginFrame();
        for (eng::Renderer* r : {gathered.get(), oneByOne.get()}) {
            r->clear(eng::Color{0.1f, 0.2f, 0.3f, 1});
            for (const eng::TextLayoutResult& t : texts) r->drawText(t, {2.0f, 1.0f});
            r->endFrame();
        }
        EXPECT_EQ(difference(gathered->readPixels(), oneByOne->readPixels()), "") << "frame " << f + 1;
    }
    EXPECT_EQ(gathered->cachedGlyphCount(), oneByOne->cachedGlyphCount() + 3) << "the gathered glyphs not drawn are kept too";
}

} // namespace
