/*
 * Checks that a painter added to the shared debug overlay draws over the scene until it is
 * removed, by rendering a red label above a blue sprite, counting the red and blue pixels read
 * back, and rendering again without the painter.
 */
#include "PresentationFixture.h"

#include "platform/DebugOverlay.h"
#include "platform/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace presentation_test;

// The developer overlay is drawn in the same pass as the world and the HUD, on top.
TEST(OverlayDrawTest, TheFrameDrawsOverlayLabelsOverTheWorld) {
    Stage stage;
    stage.load([](eng::Scene& s) {
        // 2000 pixels at 100 per unit make 20 world units, and the stage shows 20 by 10, so the
        // block covers the whole screen.
        eng::GameObject* block = s.createObject("Block");
        block->addComponent<eng::SpriteRenderer>(solidSprite("overlay-block", kBlue, 2000));
    });
    const int id = eng::DebugOverlay::current().addPainter([](eng::DebugOverlay& o) {
        eng::DebugOverlayLabel l;
        l.x = 0;
        l.y = 0;
        l.width = 200;
        l.height = 100;
        l.text = "MMMMMMMM";
        l.fontSize = 60;
        l.bold = true;
        l.color = eng::Color{1, 0, 0, 1};
        o.label(l);
    });
    const auto px = stage.presentation->renderOffscreen().readPixels();
    // The overlay outlives this test, so a painter left in it would also draw in later ones.
    eng::DebugOverlay::current().removePainter(id);
    int red = 0, blue = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        red += px[i] > 200 && px[i + 1] < 60 && px[i + 2] < 60;
        blue += px[i] < 60 && px[i + 1] < 60 && px[i + 2] > 200;
    }
    EXPECT_GT(red, 100);  // the label's glyphs
    EXPECT_GT(blue, 100); // the world under it
    const auto without = stage.presentation->renderOffscreen().readPixels();
    int redAfter = 0;
    for (std::size_t i = 0; i + 3 < without.size(); i += 4) redAfter += without[i] > 200 && without[i + 1] < 60 && without[i + 2] < 60;
    EXPECT_EQ(redAfter, 0);
}

} // namespace
