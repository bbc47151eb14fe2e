// The debug overlay: painters add labels at each pass and the labels reach the renderer.
#include "platform/DebugOverlay.h"
#include "platform/Renderer.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(DebugOverlay, PaintersAddLabelsEachPassUntilRemoved) {
    DebugOverlay overlay;
    int passes = 0;
    int fps = overlay.addPainter([&](DebugOverlay& o) {
        ++passes;
        o.label({1000 - 100, 10, 300, 150, "FPS: 60", 30, true, TextAnchor::MiddleCenter});
    });
    // Declared first and captured by reference, because the painter needs its own handle, which
    // addPainter returns only afterwards.
    int once = 0;
    once = overlay.addPainter([&](DebugOverlay& o) {
        o.label({0, 0, 50, 20, "once"});
        // Removes itself while collect is calling the painters; the label it has just added still
        // counts in this pass.
        o.removePainter(once);
    });
    ASSERT_EQ(overlay.collect().size(), 2u);
    EXPECT_EQ(overlay.labels()[0].text, "FPS: 60");
    EXPECT_TRUE(overlay.labels()[0].bold);
    ASSERT_EQ(overlay.collect().size(), 1u) << "labels last one pass; the self-removed painter is gone";
    overlay.visible = false;
    EXPECT_TRUE(overlay.collect().empty());
    overlay.visible = true;
    overlay.removePainter(fps);
    EXPECT_TRUE(overlay.collect().empty());
    // Four collects but two calls: a hidden overlay does not run its painters, and the last
    // collect has none left.
    EXPECT_EQ(passes, 2);
}

TEST(DebugOverlay, LabelIsDrawnInsideItsRectangle) {
    auto renderer = Renderer::createSoftware(200, 100);
    ASSERT_NE(renderer, nullptr);
    renderer->clear(Color::black());
    DebugOverlay overlay;
    overlay.addPainter([](DebugOverlay& o) {
        o.label({60, 10, 140, 80, "FPS: 60", 30, true, TextAnchor::MiddleCenter, Color::white()});
    });
    overlay.draw(*renderer);
    auto pixels = renderer->readPixels();
    // Counts pixels whose first channel is above 128. Each pixel takes 4 bytes in rows of 200, so
    // the second row starts at byte 800.
    auto litIn = [&](int x0, int x1) {
        int lit = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixels[(static_cast<std::size_t>(y) * 200 + x) * 4] > 128) ++lit;
        return lit;
    };
    // The rectangle starts at x = 60; columns 55 to 59 are left unchecked.
    EXPECT_EQ(litIn(0, 55), 0) << "nothing left of the label's rectangle";
    EXPECT_GT(litIn(60, 200), 0) << "the label's text is drawn";
}
