// Pictures read from files are decoded when their pixels are first needed, at the size their
// header gives, and their pixels go again when no frame asks for them; a frame uploads only the
// copies it draws.
#include "PresentationFixture.h"

#include "platform/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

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
TEST_F(PictureFolder, AFrameUploadsWhatItDrawsAndKeepsNoIdlePixels) {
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

} // namespace
