/*
 * Builds small scenes and checks what the world shows and how it reacts: which sprite is on top,
 * where the camera puts it, what the pointer hits and when triggers report contact. Most expected
 * pixels follow from a 200 x 100 screen with 10 pixels per unit and the world's origin at (100,
 * 50), y pointing down on screen. Scenes are filled in a callback given to the stage, and pointers
 * taken there are used afterwards to change objects between frames. Sorting layers, logs, input
 * and the trigger count are reached through static calls, so some tests reset them or compare
 * against a value read first.
 */
#include "PresentationFixture.h"

#include "platform/BoxCollider2D.h"
#include "platform/DataPaths.h"
#include "platform/CircleCollider2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/Renderer.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/TapHelper.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace presentation_test;
using eng::GameObject;
using eng::SpriteRenderer;

namespace {

// Creates an object at a world position and gives it a renderer for the sprite. The renderer is
// returned, and callers reach the object through its gameObject().
SpriteRenderer* addSprite(eng::Scene& s, const char* name, const eng::Sprite* sprite, eng::Vec3 at) {
    GameObject* g = s.createObject(name);
    g->transform().setPosition(at);
    return g->addComponent<SpriteRenderer>(sprite);
}

TEST(WorldDraw, OrderIsLayerThenOrderThenDepthThenCreation) {
    // Layers are listed from bottom to top: "Ground" is drawn under "Default", and "Top" over
    // both.
    eng::SortingLayers::define({"Ground", "Default", "Top"});
    struct Case {
        const char* what;
        // first sprite (red) and second sprite (green): layer, order, z
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        std::uint32_t expected;
    };
    // Both sprites sit on the same spot, so the pixel at the centre has the colour of the one
    // drawn last. In "layer beats order", red has order -100 against 100 but still shows, because
    // its layer is compared first. Order decides only within a layer, z only at equal order, and
    // creation only when all of these are equal.
    const Case cases[] = {
        {"later creation wins a tie", "Default", 0, 0, "Default", 0, 0, kGreen},
        {"higher order wins", "Default", 5, 0, "Default", 1, 0, kRed},
        {"layer beats order", "Top", -100, 0, "Default", 100, 0, kRed},
        {"lower layer loses", "Ground", 9, 0, "Default", 0, 0, kGreen},
        {"nearer z wins at equal order", "Default", 0, -1, "Default", 0, 2, kRed},
    };
    for (const Case& c : cases) {
        // A new stage for each case keeps the sprites of the case before out of the picture.
        Stage stage;
        const eng::Sprite* red = solidSprite("red", kRed);
        const eng::Sprite* green = solidSprite("green", kGreen);
        stage.load([&](eng::Scene& s) {
            SpriteRenderer* a = addSprite(s, "a", red, {0, 0, c.zA});
            a->setSortingLayerName(c.layerA);
            a->setSortingOrder(c.orderA);
            SpriteRenderer* b = addSprite(s, "b", green, {0, 0, c.zB});
            b->setSortingLayerName(c.layerB);
            b->setSortingOrder(c.orderB);
        });
        EXPECT_EQ(stage.pixel(100, 50), c.expected) << c.what;
    }
    // The layer list is static and outlives the stages, so it is cut back to the one layer here.
    eng::SortingLayers::define({"Default"});
}

TEST(WorldDraw, ScreenshotShowsSpritesWhereTheCameraPutsThem) {
    Stage stage;
    const eng::Sprite* red = solidSprite("red", kRed);
    const eng::Sprite* blue = solidSprite("blue", kBlue);
    SpriteRenderer* flipped = nullptr;
    stage.load([&](eng::Scene& s) {
        addSprite(s, "left", red, {-5, 0, 0});            // 1 x 1 unit: pixels 45..55, 45..55
        SpriteRenderer* right = addSprite(s, "right", blue, {5, 2, 0});
        right->gameObject()->transform().setLocalScale({2, 1, 1});
        flipped = right;
        SpriteRenderer* hidden = addSprite(s, "hidden", red, {0, 0, 0});
        // Alpha 0 at the centre of the screen: the pixel there must stay black although a red
        // sprite covers it.
        hidden->setColor({1, 1, 1, 0});
    });
    EXPECT_EQ(stage.pixel(50, 50), kRed);
    EXPECT_EQ(stage.pixel(40, 50), kBlack);
    // Scaled 2 x 1 around (5, 2): x 140..160, y 25..35 on screen.
    EXPECT_EQ(stage.pixel(141, 30), kBlue);
    EXPECT_EQ(stage.pixel(159, 30), kBlue);
    EXPECT_EQ(stage.pixel(162, 30), kBlack);
    EXPECT_EQ(stage.pixel(100, 50), kBlack); // fully transparent sprite
    flipped->setFlipX(true);

    // Panning the camera moves everything the other way on screen; zoom scales about the centre.
    stage.camera->transform().setPosition({-5, 0, -10});
    // The camera now stands over the left sprite at x = -5, which brings that sprite to the middle
    // of the screen.
    EXPECT_EQ(stage.pixel(100, 50), kRed);
    // Half the screen's height, 50 pixels, now covers 2.5 units. The sprite is 20 pixels wide and
    // spans x 90..110, so 109 is inside and 111 outside.
    stage.camera->setOrthographicSize(2.5f); // 20 pixels per unit
    EXPECT_EQ(stage.pixel(109, 50), kRed);
    EXPECT_EQ(stage.pixel(111, 50), kBlack);

    // The process id in the name keeps test processes that run at the same time from writing to
    // one file.
    const auto file = std::filesystem::temp_directory_path() / ("hallstead-world-shot-" + std::to_string(::getpid()) + ".png");
    // Asserted, since the steps below read the file this call writes.
    ASSERT_TRUE(stage.presentation->screenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 100);
    // The loaded picture may have another pixel layout. RGBA32 puts the bytes in the order red,
    // green, blue, alpha on any machine, so px[0] is red and px[1] green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which may be more than width * 4. This is row 50, column 100,
    // the centre pixel, where the red sprite is.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 50 * rgba->pitch + 100 * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
}

TEST(WorldDraw, MissingSpriteIsALabelledPlaceholderLoggedOnce) {
    // Earlier captured lines are dropped so that the count at the end covers this test alone.
    eng::Log::clearCaptured();
    Stage stage;
    stage.load([&](eng::Scene& s) {
        addSprite(s, "a", eng::ResourceImages::load("icon/nothing-here"), {0, 0, 0});
        addSprite(s, "b", eng::ResourceImages::load("icon/nothing-here"), {3, 0, 0});
    });
    // This is the third load of the same missing name, and together they may log only one line.
    const eng::Sprite* sprite = eng::ResourceImages::load("icon/nothing-here");
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->name(), "icon/nothing-here");
    EXPECT_EQ(sprite->size().x, 1.0f);
    // The frame is magenta, so the box is plain to see.
    EXPECT_EQ(stage.pixel(96, 46), 0xff00ffff);
    int lines = 0;
    for (const std::string& l : eng::Log::captured())
        if (l.find("icon/nothing-here") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST(WorldDraw, PointerFindsTheTopmostColliderAndTapsReachIt) {
    Stage stage;
    const eng::Sprite* red = solidSprite("red", kRed);
    eng::Collider2D* low = nullptr;
    eng::Collider2D* high = nullptr;
    eng::Collider2D* round = nullptr;
    stage.load([&](eng::Scene& s) {
        SpriteRenderer* a = addSprite(s, "low", red, {0, 0, 0});
        a->setSortingOrder(1);
        low = a->gameObject()->addComponent<eng::BoxCollider2D>(eng::Vec2{2, 2});
        SpriteRenderer* b = addSprite(s, "high", red, {0.5f, 0, 0});
        b->setSortingOrder(2);
        high = b->gameObject()->addComponent<eng::BoxCollider2D>();
        GameObject* c = s.createObject("round");
        c->transform().setPosition({-6, 0, 0});
        round = c->addComponent<eng::CircleCollider2D>(1.0f);
    });
    // The point 0.6 lies in both boxes, and the collider whose sprite has the higher sorting order
    // is returned. At -0.8 only the 2 x 2 box, which spans -1..1, is hit.
    EXPECT_EQ(eng::Physics2D::overlapPoint({0.6f, 0.0f}), high);
    EXPECT_EQ(eng::Physics2D::overlapPoint({-0.8f, 0.0f}), low);
    EXPECT_EQ(eng::Physics2D::overlapPoint({-6.7f, 0.0f}), round);
    // The point is 0.8 from the centre in x and in y, about 1.13 in all, which is more than the
    // radius of 1.
    EXPECT_EQ(eng::Physics2D::overlapPoint({-6.8f, 0.8f}), nullptr); // inside the box around the circle only

    int downs = 0;
    int ups = 0;
    stage.host.load([&](eng::Scene&) {}, "empty");
    stage.load([&](eng::Scene& s) {
        GameObject* g = s.createObject("target");
        g->transform().setPosition({2, 1, 0});
        // From here on low is the new scene's collider, which the polling below asks about.
        low = g->addComponent<eng::BoxCollider2D>();
    });
    // Poll the way game components do, every frame.
    for (int frame = 0; frame < 2; ++frame) {
        // Input is injected before the frame that is to see it: the button goes down in frame 0
        // and up in frame 1. Down and up are each true in one frame only, so both sums end at 1.
        // The target at (2, 1) is at pixel (120, 40).
        eng::Input::injectPointerMove(eng::TapHelper::screenPointOf(*low->gameObject()));
        eng::Input::injectPointerButton(0, frame == 0, eng::TapHelper::screenPointOf(*low->gameObject()));
        stage.host.frame();
        ASSERT_TRUE(low->isPointerOver());
        downs += eng::Input::getMouseButtonDown(0) ? 1 : 0;
        ups += eng::Input::getMouseButtonUp(0) ? 1 : 0;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The screen's corner is far from the target, so the next frame must clear the hover.
    eng::Input::injectPointerMove({0, 0});
    stage.host.frame();
    EXPECT_FALSE(low->isPointerOver());
}

TEST(WorldDraw, TriggerEnterFiresOnceWhenShapesStartTouching) {
    Stage stage;
    eng::BoxCollider2D* car = nullptr;
    GameObject* block = nullptr;
    std::vector<std::string> entered;
    int exits = 0;
    stage.load([&](eng::Scene& s) {
        GameObject* c = s.createObject("car");
        car = c->addComponent<eng::BoxCollider2D>();
        car->setTrigger(true);
        // Stores the other object's tag and not a pointer, so the list stays readable after the
        // block is destroyed.
        car->onTriggerEnter = [&](eng::Collider2D& other) { entered.push_back(other.gameObject()->tag()); };
        car->onTriggerExit = [&](eng::Collider2D&) { ++exits; };
        block = s.createObject("block");
        block->setTag("CarBlock");
        block->transform().setPosition({0, 5, 0});
        block->addComponent<eng::CircleCollider2D>(0.5f);
    });
    EXPECT_TRUE(entered.empty());
    // The circle's lowest point is now at 0.9 - 0.5 = 0.4, inside the car's box. Contact lasts for
    // three frames but may be reported just once.
    block->transform().setPosition({0, 0.9f, 0});
    stage.host.frames(3);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], "CarBlock");
    block->transform().setPosition({0, 3, 0});
    stage.host.frame();
    EXPECT_EQ(exits, 1);
    // Destroyed mid-contact: no callback reaches the dead object.
    block->transform().setPosition({0, 0, 0});
    // This frame reports the second contact, which the final count of 2 includes. Only then is the
    // block destroyed, so that it goes while still touching.
    stage.host.frame();
    stage.host.scene().destroy(block);
    stage.host.frames(2);
    EXPECT_EQ(entered.size(), 2u);
}

// The step skips its sweep while no collider is a trigger: a contact still ends when the
// only trigger stops being one, and begins again when it is one once more.
TEST(WorldDraw, TriggerContactEndsWhenTheLastTriggerFlagIsCleared) {
    Stage stage;
    eng::BoxCollider2D* car = nullptr;
    int enters = 0;
    int exits = 0;
    stage.load([&](eng::Scene& s) {
        car = s.createObject("car")->addComponent<eng::BoxCollider2D>();
        car->setTrigger(true);
        car->onTriggerEnter = [&](eng::Collider2D&) { ++enters; };
        car->onTriggerExit = [&](eng::Collider2D&) { ++exits; };
        s.createObject("block")->addComponent<eng::CircleCollider2D>(0.5f);
    });
    // Both objects were left at the origin, so they touch from the start.
    stage.host.frames(2);
    EXPECT_EQ(enters, 1);
    // The count is static and covers triggers wherever they are, so it is compared with this
    // reading and not with a fixed number.
    const int triggers = eng::Collider2D::triggerCount();
    car->setTrigger(false);
    // Clearing a flag that is already clear must not lower the count a second time.
    car->setTrigger(false);
    EXPECT_EQ(eng::Collider2D::triggerCount(), triggers - 1);
    stage.host.frames(2);
    // The contact's end is still reported to the car although it is no longer a trigger.
    EXPECT_EQ(exits, 1);
    car->setTrigger(true);
    stage.host.frame();
    EXPECT_EQ(enters, 2);
    // A trigger destroyed no longer counts.
    stage.host.scene().destroy(car->gameObject());
    stage.host.frame();
    EXPECT_EQ(eng::Collider2D::triggerCount(), triggers - 1);
}

} // namespace

namespace {

// Walks through the sprite folder and loads each .svg by its resource name, comparing it with a
// separate decode of the same file.
TEST(WorldDraw, ShippedArtLoadsAsRealSprites) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(eng::DataPaths::dataRoot()) / "sprites";
    ASSERT_TRUE(fs::exists(root)) << root;
    int count = 0;
    // Starts from an empty cache, as a picture already drawn would count as decoded and break the
    // check below.
    eng::ResourceImages::clear();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        // The resource name is the path below the root without its extension and with forward
        // slashes: a file icon/tree.svg is loaded as "icon/tree".
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        const eng::Sprite* s = eng::ResourceImages::load(path);
        EXPECT_FALSE(s->isPlaceholder()) << path;
        EXPECT_GT(s->size().x, 0.3f) << path;
        const auto* tex = s->texture().get();
        // Sized by its header, decoded only when drawn, at the size the decoder gives it.
        EXPECT_FALSE(tex->decoded()) << path;
        SDL_Surface* decoded = IMG_Load(entry.path().c_str());
        ASSERT_NE(decoded, nullptr) << path;
        EXPECT_EQ(tex->width(), decoded->w) << path;
        EXPECT_EQ(tex->height(), decoded->h) << path;
        SDL_FreeSurface(decoded);
        // Something is drawn (a site's part may cover only a corner of its picture).
        bool opaque = false;
        // Pixels hold alpha in their lowest byte. Both loops stop at the first one above 200. The
        // search reads pixels, so it has to come after the check that nothing is decoded yet.
        for (int y = 0; y < tex->height() && !opaque; ++y)
            for (int x = 0; x < tex->width() && !opaque; ++x) opaque = (tex->pixel(x, y) & 0xff) > 200;
        EXPECT_TRUE(opaque) << path;
        ++count;
    }
    // Without a lower limit the test would also pass on a folder with no pictures, where the loop
    // checks nothing.
    EXPECT_GE(count, 20);
    EXPECT_FALSE(eng::DataPaths::fontPath().empty());
}

} // namespace
