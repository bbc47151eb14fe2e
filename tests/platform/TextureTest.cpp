// Pictures read from files are decoded when their pixels are first needed, at the size their
// header gives, and their pixels go again when no frame asks for them; vector art is drawn from
// its file at each size it is shown at; a frame keeps copies of what it draws, a window uploads
// vector art at about the size it draws it.
#include "PresentationFixture.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"
#include "platform/Transform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace presentation_test;

namespace {

namespace fs = std::filesystem;

class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    std::string writePng(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
        const std::string path = (dir / name).string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }
    fs::path dir = fs::temp_directory_path() / ("texture-test-" + std::to_string(::getpid()));
};

std::string svg(const std::string& rootAttributes) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes +
           ">\n<rect x=\"0\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"#ff0000\"/>\n</svg>\n";
}

std::uint8_t red(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 24); }
std::uint8_t alpha(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba); }

std::uint32_t at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Black columns one pixel wide on white: drawn at half size each pixel holds half of each.
std::string stripes() {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"20\" viewBox=\"0 0 100 20\">"
                      "<rect width=\"100\" height=\"20\" fill=\"#ffffff\"/>";
    for (int x = 0; x < 100; x += 2) svg += "<rect x=\"" + std::to_string(x) + "\" width=\"1\" height=\"20\" fill=\"#000000\"/>";
    return svg + "</svg>";
}

// A disc touching all four sides of its square.
const char* kDisc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
                    "<circle cx=\"20\" cy=\"20\" r=\"20\" fill=\"#ff0000\"/></svg>";

TEST_F(PictureFolder, SizeComesFromTheHeaderAndPixelsOnlyWhenAskedFor) {
    struct Case {
        const char* what;
        std::string path;
        bool fromHeader; // nothing decoded until the pixels are asked for
    };
    const Case cases[] = {
        {"svg in whole pixels", write("a.svg", svg("width=\"180\" height=\"90\" viewBox=\"0 0 180 90\"")), true},
        {"px units, single quotes, a stroke width first",
         write("b.svg", svg("stroke-width='3' width='64px' height = '32px'")), true},
        {"fractions are left to the decoder", write("c.svg", svg("width=\"10.5\" height=\"20\"")), false},
        {"other units are left to the decoder", write("d.svg", svg("width=\"1in\" height=\"1in\"")), false},
        {"a view box alone is left to the decoder", write("e.svg", svg("viewBox=\"0 0 40 30\"")), false},
        {"png", writePng("f.png", 33, 17), true},
    };
    for (const Case& c : cases) {
        const eng::TexturePtr t = eng::Texture::fromFile(c.path);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(!t->decoded(), c.fromHeader) << c.what;
        SDL_Surface* decoded = IMG_Load(c.path.c_str());
        ASSERT_NE(decoded, nullptr) << c.what;
        EXPECT_EQ(t->width(), decoded->w) << c.what;
        EXPECT_EQ(t->height(), decoded->h) << c.what;
        SDL_FreeSurface(decoded);
        EXPECT_NE(t->pixel(t->width() / 2, t->height() / 2) & 0xff, 0u) << c.what;
        EXPECT_TRUE(t->decoded()) << c.what;
    }
    EXPECT_EQ(eng::Texture::fromFile((dir / "none.svg").string()), nullptr);
}

TEST_F(PictureFolder, IdlePixelsGoAndComeBackTheSameWhileChangedOnesStay) {
    const eng::TexturePtr read = eng::Texture::fromFile(writePng("g.png", 8, 8));
    const eng::TexturePtr changed = eng::Texture::fromFile(writePng("h.png", 8, 8));
    const std::uint32_t before = read->pixel(3, 3);
    changed->setPixel(1, 1, 0x123456ff);
    const std::uint64_t version = read->version();
    eng::Texture::releaseIdle(0);
    EXPECT_FALSE(read->decoded());
    EXPECT_TRUE(changed->decoded()) << "changed pixels cannot be read again";
    EXPECT_EQ(read->pixel(3, 3), before);
    EXPECT_EQ(read->version(), version) << "the same pixels again: nothing to upload anew";
    EXPECT_EQ(changed->pixel(1, 1), 0x123456ffu);
}

// A 20 x 20 picture drawn at its own size (2 units at 10 pixels a unit) and a 100 x 100 one
// drawn at a fifth of it.
TEST_F(PictureFolder, AFrameKeepsCopiesOfWhatItDrawsAndNoIdlePixels) {
    const eng::Sprite asIs("asIs", eng::Texture::fromFile(writePng("as-is.png", 20, 20)), {0.5f, 0.5f}, 10.0f);
    const eng::Sprite scaled("scaled", eng::Texture::fromFile(writePng("scaled.png", 100, 100)), {0.5f, 0.5f}, 50.0f);
    Stage stage;
    stage.load([&](eng::Scene& s) {
        s.createObject("asIs")->addComponent<eng::SpriteRenderer>(&asIs);
        eng::GameObject* g = s.createObject("scaled");
        g->transform().setPosition({5, 0, 0});
        g->addComponent<eng::SpriteRenderer>(&scaled);
    });
    eng::Presentation& p = *stage.presentation;
    const std::vector<std::uint8_t> first = p.renderOffscreen().readPixels();
    EXPECT_EQ(p.renderOffscreen().cachedTextureCount(), 0u) << "a software frame draws copies, it uploads nothing";
    EXPECT_EQ(p.renderOffscreen().cachedScaledCount(), 2u) << "one copy of each at its drawn size";
    EXPECT_TRUE(scaled.texture()->decoded());
    // Drawn on from the upload and the copy, with the pixels gone.
    for (int i = 0; i < 200; ++i) {
        stage.host.frame();
        p.renderOffscreen();
    }
    EXPECT_FALSE(asIs.texture()->decoded());
    EXPECT_FALSE(scaled.texture()->decoded());
    EXPECT_EQ(p.renderOffscreen().readPixels(), first);
    EXPECT_EQ(p.renderOffscreen().readPixel(150, 50), 0x0ac81effu);
}

// A window's renderer draws every size from its upload: the pixels go as soon as it is made,
// once the world layer's clear margins are known.
TEST_F(PictureFolder, AWindowKeepsItsUploadsAndNotThePixels) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        eng::Renderer window(sdl);
        const eng::Sprite picture("p", eng::Texture::fromFile(writePng("w.png", 16, 8)));
        eng::QuadDraw q;
        q.dst = {4, 4, 32, 16};
        q.tint = eng::Color{1, 1, 1, 1};
        window.drawSprite(picture, q);
        EXPECT_FALSE(picture.texture()->decoded());
        EXPECT_EQ(window.cachedTextureCount(), 1u);
        const eng::PixelRect content = picture.contentRect();
        EXPECT_EQ(content.w, 16);
        EXPECT_FALSE(picture.texture()->decoded()) << "the margins were found before the pixels went";
        EXPECT_EQ(window.readPixel(20, 12), 0x0ac81effu);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// Drawn smaller than its own size, vector art is drawn from the file at the size shown, never
// decoded at its own: fine stripes blend to grey (sampling the full-size pixels keeps only
// black or white columns), and a picture stretched to another shape fills it edge to edge.
TEST_F(PictureFolder, VectorArtIsDrawnFromItsFileAtTheSizeShown) {
    const eng::Sprite striped("stripes", eng::Texture::fromFile(write("stripes.svg", stripes())), {0.5f, 0.5f}, 100.0f);
    Stage stage;
    stage.load([&](eng::Scene& s) {
        // A unit of 100 pixels shown at 10 pixels: 50 x 10 on screen, at (75, 45).
        s.createObject("stripes")->addComponent<eng::SpriteRenderer>(&striped)->transform().setLocalScale({5, 5, 1});
    });
    for (int x = 80; x < 120; x += 3) {
        const std::uint8_t r = red(stage.pixel(x, 50));
        EXPECT_GT(r, 90) << x;
        EXPECT_LT(r, 165) << x;
    }
    EXPECT_FALSE(striped.texture()->decoded()) << "the full-size pixels were never needed";
    EXPECT_EQ(striped.texture()->sizesHeld(), 1u);

    const eng::TexturePtr disc = eng::Texture::fromFile(write("disc.svg", kDisc));
    SDL_Surface* wide = disc->surfaceAt(40, 10);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->w, 40);
    EXPECT_EQ(wide->h, 10);
    EXPECT_EQ(alpha(at(wide, 20, 5)), 255u);
    EXPECT_GT(alpha(at(wide, 1, 5)), 0u) << "the disc reaches the left edge, stretched";
    EXPECT_GT(alpha(at(wide, 38, 5)), 0u) << "and the right";
    EXPECT_EQ(disc->surfaceAt(40, 10), wide) << "held, not decoded again";
    EXPECT_EQ(disc->surfaceAt(40, 40), disc->surface()) << "its own size is its own pixels";
    EXPECT_EQ(eng::Texture::fromFile(writePng("p.png", 8, 8))->surfaceAt(4, 4), nullptr) << "a PNG is scaled, not redrawn";
}

// One decode per size drawn, whatever flips and tints its copies take; a size no frame draws
// goes, and drawn again it is decoded from the file anew.
TEST_F(PictureFolder, EachDrawnSizeIsDecodedOnceAndGoesWhenUnused) {
    const eng::Sprite disc("disc", eng::Texture::fromFile(write("disc.svg", kDisc)), {0.5f, 0.5f}, 10.0f);
    const eng::Texture& t = *disc.texture();
    eng::GameObject* big = nullptr;
    Stage stage;
    const std::uint64_t before = eng::Texture::fileDecodes();
    stage.load([&](eng::Scene& s) {
        // 4 units at 10 pixels a unit: 40 x 40 on screen, then halved.
        const auto half = [&](const char* name, eng::Vec3 where) {
            eng::SpriteRenderer* r = s.createObject(name)->addComponent<eng::SpriteRenderer>(&disc);
            r->transform().setPosition(where);
            r->transform().setLocalScale({0.5f, 0.5f, 1});
            return r;
        };
        half("plain", {-7, 0, 0});
        half("flipped", {-4, 0, 0})->setFlipX(true);
        half("tinted", {-1, 0, 0})->setColor(eng::Color{0.2f, 0.9f, 0.3f, 0.8f});
        big = s.createObject("big");
        big->addComponent<eng::SpriteRenderer>(&disc);
        big->transform().setPosition({5, 0, 0});
    });
    eng::Presentation& p = *stage.presentation;
    // Every frame draws each sprite from its copy (no cached layer stands for them).
    p.setWorldLayer(false);
    p.renderOffscreen();
    EXPECT_EQ(eng::Texture::fileDecodes() - before, 2u) << "20 x 20 for three copies, and 40 x 40";
    EXPECT_EQ(t.sizesHeld(), 1u) << "beside its own size";
    EXPECT_TRUE(t.decoded());
    big->setActive(false);
    for (int i = 0; i < 260; ++i) {
        stage.host.frame();
        p.renderOffscreen();
    }
    // The copies drawn on stand for their size; the size no frame draws has gone with its copy.
    EXPECT_FALSE(t.decoded());
    EXPECT_EQ(t.sizesHeld(), 0u);
    EXPECT_EQ(p.renderOffscreen().cachedScaledCount(), 3u);
    EXPECT_EQ(eng::Texture::fileDecodes() - before, 2u);
    big->setActive(true);
    stage.host.frame();
    p.renderOffscreen();
    EXPECT_EQ(eng::Texture::fileDecodes() - before, 3u) << "drawn again, read from the file again";
    EXPECT_EQ(red(stage.pixel(150, 50)), 255u);
}

// The first frame decodes the pictures it meets side by side on worker threads: the picture
// is the one drawn decoding each as it comes, whole sprites, flipped, tinted and cut alike.
TEST_F(PictureFolder, AFrameDecodedSideBySideIsTheFrameDecodedOneByOne) {
    std::vector<eng::Sprite> sprites;
    sprites.reserve(12);
    for (int i = 0; i < 12; ++i) {
        const eng::TexturePtr t = eng::Texture::fromFile(write("art" + std::to_string(i) + ".svg", i % 2 ? kDisc : stripes()));
        if (i % 4 == 3) sprites.emplace_back("cut", t, eng::PixelRect{0, 5, t->width() / 2, t->height() - 5}, eng::Vec2{0.5f, 0.5f}, 20.0f);
        else sprites.emplace_back("whole", t, eng::Vec2{0.5f, 0.5f}, 20.0f + static_cast<float>(i));
    }
    Stage stage(320, 160);
    stage.load([&](eng::Scene& s) {
        for (int i = 0; i < 12; ++i) {
            eng::SpriteRenderer* r = s.createObject("art")->addComponent<eng::SpriteRenderer>(&sprites[static_cast<std::size_t>(i)]);
            // 16 pixels a unit: the screen is 20 x 10 units.
            r->transform().setPosition({-8.0f + static_cast<float>(i % 6) * 3.2f, i < 6 ? 2.5f : -2.5f, 0});
            r->setFlipX(i % 3 == 1);
            if (i % 5 == 2) r->setColor(eng::Color{1.0f, 0.5f, 0.25f, 0.7f});
        }
    });
    eng::Presentation& p = *stage.presentation;
    const std::uint64_t before = eng::Texture::fileDecodes();
    const std::vector<std::uint8_t> sideBySide = p.renderOffscreen().readPixels();
    const std::uint64_t decodes = eng::Texture::fileDecodes() - before;
    EXPECT_GE(decodes, 12u);

    eng::Texture::releaseIdle(0);
    const auto oneByOne = eng::Renderer::createSoftware(320, 160);
    oneByOne->setGathering(false);
    p.setWorldLayer(false);
    p.drawFrame(*oneByOne);
    EXPECT_EQ(eng::Texture::fileDecodes() - before, 2 * decodes);
    EXPECT_EQ(oneByOne->readPixels(), sideBySide);
}

// A picture whose alpha pulses (a glow going up and down, each step held two frames) keeps a
// copy for the steps just drawn, not one for every step of its cycle: it used to keep a whole
// picture for each, and a glow at 200 x 200 grew a window by tens of megabytes.
TEST_F(PictureFolder, APulsingTintKeepsNoCopyOfEachStep) {
    eng::Sprite glow("glow", eng::Texture::fromFile(write("glow.svg", kDisc)), eng::Vec2{0.5f, 0.5f}, 8.0f);
    Stage stage(320, 160);
    eng::SpriteRenderer* r = nullptr;
    stage.load([&](eng::Scene& s) { r = s.createObject("glow")->addComponent<eng::SpriteRenderer>(&glow); });
    eng::Presentation* p_ = stage.presentation;
    std::size_t most = 0;
    for (int frame = 0; frame < 480; ++frame) {
        const int step = (frame / 2) % 80;
        const float alpha = 0.4f + 0.6f * static_cast<float>(step < 40 ? step : 80 - step) / 40.0f;
        r->setColor(eng::Color{1.0f, 1.0f, 1.0f, alpha});
        stage.host.frame();
        most = std::max(most, p_->renderOffscreen().cachedScaledCount());
    }
    EXPECT_LE(most, 4u);
    const std::vector<std::uint8_t> shown = p_->renderOffscreen().readPixels();
    const auto fresh = eng::Renderer::createSoftware(320, 160);
    fresh->setGathering(false);
    p_->drawFrame(*fresh);
    EXPECT_EQ(fresh->readPixels(), shown);
}

// A bar filling up, a step each frame, is cut from one decode of its picture: its part keeps
// the picture's scale at every amount (it was drawn anew at a slightly different scale at
// nearly every amount, a decode a frame, and the window's memory crept up with them).
TEST_F(PictureFolder, ABarFillingUpIsCutFromOneDecode) {
    eng::Sprite bar("bar", eng::Texture::fromFile(write("bar.svg", svg("width=\"117\" height=\"24\" viewBox=\"0 0 1000 1000\""))),
                    eng::Vec2{0.5f, 0.5f}, 100.0f);
    Stage stage(320, 160);
    eng::Image* fill = nullptr;
    stage.load([&](eng::Scene& s) {
        auto* canvas = s.createObject("HUD")->addComponent<eng::Canvas>();
        canvas->setReferenceResolution({320.0f, 160.0f});
        eng::GameObject* go = s.createObject("Fill", canvas->gameObject());
        eng::RectTransform::of(go)->setSizeDelta({151.0f, 13.0f});
        fill = go->addComponent<eng::Image>();
        fill->setSprite(&bar);
        fill->setType(eng::ImageType::Filled);
        fill->setFillMethod(eng::FillMethod::Horizontal);
    });
    eng::Presentation& p = *stage.presentation;
    const std::uint64_t before = eng::Texture::fileDecodes();
    for (int frame = 0; frame < 90; ++frame) {
        fill->setFillAmount(0.05f + 0.01f * static_cast<float>(frame));
        stage.host.frame();
        p.renderOffscreen();
    }
    EXPECT_EQ(eng::Texture::fileDecodes() - before, 1u);
}

// A resting town shown from the world layer for many frames keeps the copies the layer was
// drawn from: when the view then moves, the town is drawn again without decoding anything
// (it used to decode every picture again in that one frame), tinted pictures alike.
TEST_F(PictureFolder, CopiesALayerShowsStayWhileItIsShown) {
    std::vector<eng::Sprite> sprites;
    sprites.reserve(4);
    for (int i = 0; i < 4; ++i)
        sprites.emplace_back("art", eng::Texture::fromFile(write("rest" + std::to_string(i) + ".svg", i % 2 ? kDisc : stripes())),
                             eng::Vec2{0.5f, 0.5f}, 20.0f);
    Stage stage(320, 160);
    stage.load([&](eng::Scene& s) {
        for (int i = 0; i < 4; ++i) {
            eng::SpriteRenderer* r = s.createObject("art")->addComponent<eng::SpriteRenderer>(&sprites[static_cast<std::size_t>(i)]);
            r->transform().setPosition({-6.0f + static_cast<float>(i) * 4.0f, 0.0f, 0.0f});
            if (i == 2) r->setColor(eng::Color{1.0f, 0.5f, 0.25f, 0.7f});
        }
    });
    eng::Presentation& p = *stage.presentation;
    for (int i = 0; i < 300; ++i) {
        p.renderOffscreen();
        stage.host.frame();
    }
    EXPECT_GT(p.worldLayerRenderers(), 0u) << "the town rests in the layer";
    const std::uint64_t before = eng::Texture::fileDecodes();
    stage.camera->transform().setPosition({0.5f, 0.25f, -10.0f});
    const std::vector<std::uint8_t> moved = p.renderOffscreen().readPixels();
    EXPECT_EQ(eng::Texture::fileDecodes(), before);
    EXPECT_EQ(p.worldLayerRenderers(), 0u) << "a moved view is drawn directly";

    const auto fresh = eng::Renderer::createSoftware(320, 160);
    fresh->setGathering(false);
    p.drawFrame(*fresh);
    EXPECT_EQ(fresh->readPixels(), moved);
}

// A dialog opening over a town that draws nothing new: the frame that first shows it gathers
// its interface (its pictures made side by side) and looks as the frame made one by one; a
// steady frame, or one in which shown graphics only move, gathers nothing.
TEST_F(PictureFolder, AFrameShowingNewGraphicsGathersItsInterface) {
    std::vector<eng::Sprite> sprites;
    sprites.reserve(6);
    for (int i = 0; i < 6; ++i)
        sprites.emplace_back("art", eng::Texture::fromFile(write("ui" + std::to_string(i) + ".svg", i % 2 ? kDisc : stripes())),
                             eng::Vec2{0.5f, 0.5f}, 100.0f);
    Stage stage(320, 160);
    eng::GameObject* dialog = nullptr;
    eng::GameObject* moving = nullptr;
    stage.load([&](eng::Scene& s) {
        auto* canvas = s.createObject("HUD")->addComponent<eng::Canvas>();
        canvas->setReferenceResolution({320.0f, 160.0f});
        moving = s.createObject("Badge", canvas->gameObject());
        eng::RectTransform::of(moving)->setSizeDelta({30.0f, 30.0f});
        moving->addComponent<eng::Image>()->setSprite(&sprites[0]);
        dialog = s.createObject("Dialog", canvas->gameObject());
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* part = s.createObject("Part", dialog);
            eng::RectTransform* rt = eng::RectTransform::of(part);
            rt->setSizeDelta({40.0f + static_cast<float>(i) * 7.0f, 50.0f});
            rt->setAnchoredPosition({-120.0f + static_cast<float>(i) * 48.0f, 20.0f});
            part->addComponent<eng::Image>()->setSprite(&sprites[static_cast<std::size_t>(i)]);
        }
        dialog->setActive(false);
    });
    eng::Presentation& p = *stage.presentation;
    eng::UiSystem& ui = p.ui();
    for (int i = 0; i < 3; ++i) {
        p.renderOffscreen();
        stage.host.frame();
    }
    EXPECT_FALSE(ui.showsNewGraphics());
    eng::RectTransform::of(moving)->setAnchoredPosition({50.0f, -40.0f});
    EXPECT_FALSE(ui.showsNewGraphics()) << "a graphic moved is not a new one";
    dialog->setActive(true);
    EXPECT_TRUE(ui.showsNewGraphics());
    const std::vector<std::uint8_t> gathered = p.renderOffscreen().readPixels();
    EXPECT_FALSE(ui.showsNewGraphics()) << "drawn once, the dialog is no longer new";

    const auto oneByOne = eng::Renderer::createSoftware(320, 160);
    oneByOne->setGathering(false);
    p.drawFrame(*oneByOne);
    EXPECT_EQ(oneByOne->readPixels(), gathered);
}

// Draws quads of one sprite in one frame, gathering first when the renderer wants it, as a
// presentation draws a frame.
void drawFrame(eng::Renderer& r, const eng::Sprite& sprite, const std::vector<eng::ScreenRect>& quads) {
    const auto draw = [&] {
        for (const eng::ScreenRect& at : quads) {
            eng::QuadDraw q;
            q.dst = at;
            q.tint = eng::Color{1, 1, 1, 1};
            r.drawSprite(sprite, q);
        }
    };
    r.beginFrame();
    if (r.wantsGathering()) {
        r.beginGathering();
        draw();
        r.endGathering();
    }
    r.clear(eng::Color{1, 0, 1, 1});
    draw();
    r.endFrame();
}

// A picture drawn at one scale covers one pixel more or fewer where the quad's rounded edges
// fall: both are cut from one decode at the quad's own scale, the larger copy repeating the
// decode's last column and row, the smaller one without them; never the picture drawn anew at
// a pixel more or less, which would move every row and column. Alike gathered side by side or
// drawn one by one.
TEST_F(PictureFolder, SizesOnePixelApartAreCutFromOneDecode) {
    // Nothing alike in its rows or columns, and opaque, so the frame shows the copy as it is.
    const std::string art = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
                            "<rect width=\"40\" height=\"40\" fill=\"#ffffff\"/><circle cx=\"14\" cy=\"22\" r=\"11\" fill=\"#cc2200\"/>"
                            "<polygon points=\"40,0 40,40 9,40\" fill=\"#1144aa\"/></svg>";
    const std::string path = write("tile.svg", art);
    const struct {
        const char* what;
        float side;       // the quad's, at both places
        eng::Vec2 second; // the second quad's corner (the first's is 0, 0)
        int decoded;      // the side of the one decode: the quad's side rounded
        int drawn;        // the side the second quad covers
    } cases[] = {
        {"one fewer: the decode without its last column and row", 30.6f, {40.5f, 0.5f}, 31, 30},
        {"one more: the decode with its last column and row repeated", 30.4f, {40.3f, 0.3f}, 30, 31},
    };
    for (const bool gathered : {true, false})
        for (const auto& c : cases) {
            const std::string what = std::string(c.what) + (gathered ? ", gathered" : ", one by one");
            const eng::Sprite sprite("tile", eng::Texture::fromFile(path));
            const auto r = eng::Renderer::createSoftware(80, 40);
            r->setGathering(gathered);
            const std::uint64_t before = eng::Texture::fileDecodes();
            drawFrame(*r, sprite, {{0, 0, c.side, c.side}, {c.second.x, c.second.y, c.side, c.side}});
            EXPECT_EQ(eng::Texture::fileDecodes() - before, 1u) << what;
            EXPECT_EQ(sprite.texture()->sizesHeld(), 1u) << what;
            SDL_Surface* decode = sprite.texture()->heldAt(c.decoded, c.decoded);
            ASSERT_NE(decode, nullptr) << what;
            const std::vector<std::uint8_t> frame = r->readPixels();
            const auto shown = [&](int x, int y) {
                const std::uint8_t* p = frame.data() + (static_cast<std::size_t>(y) * 80 + static_cast<std::size_t>(x)) * 4;
                return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
            };
            const int x0 = static_cast<int>(std::lround(c.second.x));
            const int y0 = static_cast<int>(std::lround(c.second.y));
            int wrong = 0;
            for (int y = 0; y < c.decoded; ++y)
                for (int x = 0; x < c.decoded; ++x) wrong += shown(x, y) != at(decode, x, y);
            EXPECT_EQ(wrong, 0) << what << ": the quad at its rounded size shows the decode as it is";
            for (int y = 0; y < c.drawn; ++y)
                for (int x = 0; x < c.drawn; ++x)
                    wrong += shown(x0 + x, y0 + y) != at(decode, std::min(x, c.decoded - 1), std::min(y, c.decoded - 1));
            EXPECT_EQ(wrong, 0) << what;
            EXPECT_EQ(shown(x0 + c.drawn, y0 + c.drawn / 2), 0xff00ffffu) << what << ": and nothing past it";
        }
}

// Tiles laid edge to edge at a scale whose rounded edges give them pixels one more here and one
// fewer there (31, 30, 31 across) still cover every pixel between them.
TEST_F(PictureFolder, TilesThatMeetLeaveNoSeamAtAnyRoundedSize) {
    const eng::Sprite tile("ground", eng::Texture::fromFile(write("ground.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                                                                                   "height=\"40\" viewBox=\"0 0 40 40\"><rect width=\"40\" "
                                                                                   "height=\"40\" fill=\"#3c8c28\"/></svg>")));
    for (const bool gathered : {true, false}) {
        const auto r = eng::Renderer::createSoftware(100, 100);
        r->setGathering(gathered);
        std::vector<eng::ScreenRect> quads;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) quads.push_back({0.3f + 30.4f * static_cast<float>(i), 0.3f + 30.4f * static_cast<float>(j), 30.4f, 30.4f});
        drawFrame(*r, tile, quads);
        // Up to 0.3 + 3 x 30.4 = 91.5, rounded to 92.
        int seams = 0;
        for (int y = 0; y < 92; ++y)
            for (int x = 0; x < 92; ++x) seams += r->readPixel(x, y) != 0x3c8c28ffu;
        EXPECT_EQ(seams, 0) << (gathered ? "gathered" : "one by one");
        EXPECT_EQ(r->readPixel(92, 50), 0xff00ffffu);
    }
}

// Margins found in a picture drawn small hold everything its full size shows, so the world
// layer never lets something drawn later slip under its edges, and still leave the clear
// parts out.
TEST_F(PictureFolder, MarginsFoundAtADrawnSizeHoldWhatTheFullSizeShows) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\" viewBox=\"0 0 100 80\">"
                            "<ellipse cx=\"41.5\" cy=\"50\" rx=\"18.3\" ry=\"21\" fill=\"#224466\"/></svg>";
    const std::string path = write("ellipse.svg", svg);
    const eng::TexturePtr exact = eng::Texture::fromFile(path);
    ASSERT_NE(exact->surface(), nullptr);
    const eng::PixelRect full = *exact->contentBox();
    for (const int size : {13, 29, 57}) {
        const eng::TexturePtr small = eng::Texture::fromFile(path);
        EXPECT_FALSE(small->contentBox()) << "nothing is known before it is drawn";
        ASSERT_NE(small->surfaceAt(size, size * 4 / 5), nullptr);
        const eng::PixelRect found = *small->contentBox();
        EXPECT_LE(found.x, full.x) << size;
        EXPECT_LE(found.y, full.y) << size;
        EXPECT_GE(found.x + found.w, full.x + full.w) << size;
        EXPECT_GE(found.y + found.h, full.y + full.h) << size;
        EXPECT_GT(found.x, 5) << size;
        EXPECT_LT(found.x + found.w, 95) << size;
    }
}

// A window uploads vector art at the next half octave at or above the size it draws it (its
// own size when drawn at that), other pictures at their own size, and keeps no pixels.
TEST_F(PictureFolder, AWindowUploadsVectorArtAtAboutTheSizeItDrawsIt) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        eng::Renderer window(sdl);
        const eng::Sprite disc("disc", eng::Texture::fromFile(write("disc.svg", kDisc)));
        struct Case {
            float side;              // drawn, in pixels
            std::size_t uploadSide;  // uploaded
        };
        // 40 x 40 drawn at 12: a quarter is too small, 0.354 of it (15) the next step up.
        const Case cases[] = {{12, 15}, {20, 20}, {25, 29}, {40, 40}, {70, 80}};
        for (const Case& c : cases) {
            window.beginFrame();
            eng::QuadDraw q;
            q.dst = {10, 10, c.side, c.side};
            q.tint = eng::Color{1, 1, 1, 1};
            const std::size_t before = window.uploadedPixels();
            window.drawSprite(disc, q);
            EXPECT_EQ(window.uploadedPixels() - before, c.uploadSide * c.uploadSide) << c.side;
            EXPECT_EQ(red(window.readPixel(10 + static_cast<int>(c.side / 2), 10 + static_cast<int>(c.side / 2))), 255u) << c.side;
            EXPECT_FALSE(disc.texture()->decoded());
            EXPECT_EQ(disc.texture()->sizesHeld(), 0u);
        }
        EXPECT_EQ(window.cachedTextureCount(), 5u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

} // namespace

namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (at(a, x, y) != at(b, x, y)) return false;
    return true;
}

// SDL_image's own drawing of the text, as RGBA.
SDL_Surface* drawnBySdlImage(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

} // namespace

// Filled circles, ellipses and rounded rectangles are handed to the decoder in a form that is
// cheaper for it to draw; whatever form they take, every pixel is the one SDL_image draws from
// the file as written, at the full size and at drawn sizes, and shapes it must not touch
// (stroked, in a stroked group, in units) come out as they would.
TEST_F(PictureFolder, ShapesAreDrawnAsSdlImageDrawsTheFileItself) {
    const struct {
        const char* what;
        const char* body;
    } cases[] = {
        {"circles and ellipses, whole and fractional",
         "<circle cx=\"30\" cy=\"20\" r=\"14.25\" fill=\"#ff0000\"/><ellipse cx=\"61.5\" cy=\"44\" rx=\"30\" ry=\"9.75\" "
         "fill=\"#00ff00\" fill-opacity=\"0.5\"/><circle cx=\"88\" cy=\"12\" r=\"3\" fill=\"#123456\" opacity=\"0.7\"/>"},
        {"rounded rectangles: rx alone, ry alone, both, a side of no length, radii past half",
         "<rect x=\"4\" y=\"4\" width=\"40\" height=\"20\" rx=\"6\" fill=\"#aa3300\"/>"
         "<rect x=\"50\" y=\"4\" width=\"40\" height=\"20\" ry=\"5.5\" fill=\"#0033aa\"/>"
         "<rect x=\"4\" y=\"30\" width=\"30\" height=\"14\" rx=\"7\" ry=\"3\" fill=\"#33aa00\"/>"
         "<rect x=\"40\" y=\"30\" width=\"44\" height=\"14\" rx=\"7\" fill=\"#808080\"/>"
         "<rect x=\"20\" y=\"48\" width=\"12\" height=\"10\" rx=\"40\" ry=\"-2\" fill=\"#ff00ff\"/>"
         "<rect x=\"60\" y=\"50\" width=\"30\" height=\"8\" fill=\"#000000\"/>"},
        {"turned and moved, alone and in groups",
         "<rect x=\"30\" y=\"10\" width=\"40\" height=\"30\" rx=\"8\" fill=\"#224488\" transform=\"rotate(30 50 25)\"/>"
         "<g transform=\"translate(10 5)\" fill=\"#ffcc00\"><circle cx=\"20\" cy=\"40\" r=\"12\"/><ellipse cx=\"70\" cy=\"40\" "
         "rx=\"14\" ry=\"7\" transform=\"rotate(-20 70 40)\"/></g>"},
        {"stroked shapes, stroked groups and lengths in units",
         "<circle cx=\"20\" cy=\"20\" r=\"12\" fill=\"#ff0000\" stroke=\"#000000\" stroke-width=\"3\"/>"
         "<g stroke=\"#0000ff\" stroke-width=\"2\"><rect x=\"40\" y=\"8\" width=\"30\" height=\"20\" rx=\"5\" fill=\"#eeeeee\"/>"
         "<g><ellipse cx=\"50\" cy=\"45\" rx=\"20\" ry=\"8\" fill=\"#00aa00\"/></g></g>"
         "<circle cx=\"85\" cy=\"45\" r=\"8px\" fill=\"#aa00aa\"/><rect x=\"5\" y=\"40\" width=\"20%\" height=\"15\" rx=\"4\" fill=\"#00aaaa\"/>"},
    };
    const char* root = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    const auto text = [&](const std::string& size, const char* body) {
        return std::string(root) + size + " viewBox=\"0 0 100 60\">\n" + body + "\n</svg>\n";
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = write("shapes" + std::to_string(n++) + ".svg", text("width=\"100\" height=\"60\"", c.body));
        const eng::TexturePtr t = eng::Texture::fromFile(path);
        ASSERT_NE(t, nullptr) << c.what;
        SDL_Surface* own = drawnBySdlImage(text("width=\"100\" height=\"60\"", c.body), 0, 0);
        EXPECT_TRUE(samePixels(t->surface(), own)) << c.what << " at the full size";
        SDL_FreeSurface(own);
        for (const auto& [w, h] : {std::pair{37, 23}, std::pair{13, 8}, std::pair{180, 60}}) {
            const std::string sized = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
            SDL_Surface* expected = drawnBySdlImage(text(sized, c.body), w, h);
            EXPECT_TRUE(samePixels(t->surfaceAt(w, h), expected)) << c.what << " at " << w << "x" << h;
            SDL_FreeSurface(expected);
        }
    }
}
