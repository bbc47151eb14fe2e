// Fitting UI into its rectangle: a shrink-to-fit text stays inside its box on one line, or on
// lines at its canvas's least text size rather than smaller, and a wrapping row layout moves
// the children that would pass its width to the rows below.
#include "PresentationFixture.h"

#include "platform/Canvas.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace presentation_test;
using eng::GameObject;
using eng::RectTransform;
using eng::Vec2;

namespace {

// A camera-space canvas whose reference size equals the screen: 1 UI unit = 1 pixel.
eng::Canvas* addCanvas(eng::Scene& s, Vec2 size) {
    auto* canvas = s.createObject("HUD")->addComponent<eng::Canvas>();
    canvas->setReferenceResolution(size);
    return canvas;
}

GameObject* addElement(eng::Scene& s, GameObject* parent, const char* name, Vec2 size, Vec2 anchored = {}) {
    GameObject* g = s.createObject(name, parent);
    RectTransform::of(g)->setSizeDelta(size);
    RectTransform::of(g)->setAnchoredPosition(anchored);
    return g;
}

// Columns and rows holding a pixel that is not the black background.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Ink inkOf(Stage& stage, int w, int h) {
    Ink ink;
    eng::Renderer& r = stage.presentation->renderOffscreen();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (r.readPixel(x, y) != kBlack) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST(LayoutFit, ShrinkToFitTextStaysInItsBoxOnOneLineAndKeepsItsSizeWhenItFits) {
    Stage stage(300, 100);
    eng::Text* text = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s, {300, 100});
        // The box spans x 100..220 and y 30..70 on screen.
        GameObject* g = addElement(s, c->gameObject(), "count", {120, 40}, {10, 0});
        text = g->addComponent<eng::Text>("999999/94");
        text->setFontSize(28);
        text->setAlignment(eng::TextAnchor::MiddleLeft);
        text->setColor({1, 1, 1, 1});
    });
    // As it was: the figure runs past the box or onto a second line.
    const Ink wrapped = inkOf(stage, 300, 100);
    ASSERT_TRUE(wrapped.right > 220 || wrapped.bottom - wrapped.top > 30) << "the case shows nothing";

    text->setShrinkToFit(true);
    const Ink fitted = inkOf(stage, 300, 100);
    EXPECT_GE(fitted.left, 100);
    EXPECT_LE(fitted.right, 220);
    EXPECT_GE(fitted.top, 30);
    EXPECT_LE(fitted.bottom, 70);
    EXPECT_GT(fitted.right - fitted.left, 90) << "it fills the box's width, it is not a speck";
    EXPECT_LT(fitted.bottom - fitted.top, 28) << "one line";
    EXPECT_LT(text->fittedFontSize(), 28.0f);
    EXPECT_EQ(text->text(), "999999/94");

    // A short figure keeps the full size.
    text->setText("12/20");
    EXPECT_EQ(text->fittedFontSize(), 28.0f);
    const Ink shortInk = inkOf(stage, 300, 100);
    EXPECT_GE(shortInk.left, 100);
    EXPECT_LE(shortInk.right, 220);
}

TEST(LayoutFit, ShrinkToFitTextBreaksIntoLinesRatherThanGoBelowItsCanvassLeastSize) {
    Stage stage(400, 200);
    eng::Canvas* canvas = nullptr;
    eng::Text* text = nullptr;
    GameObject* panel = nullptr;
    stage.load([&](eng::Scene& s) {
        canvas = addCanvas(s, {400, 200});
        canvas->setMinTextSize(20);
        panel = addElement(s, canvas->gameObject(), "panel", {400, 200});
        // The box spans x 80..320 and y 60..140 on screen: room for two lines at 20, not for three.
        text = addElement(s, panel, "label", {240, 80})->addComponent<eng::Text>("Wood board production time -0.1s");
        text->setFontSize(32);
        text->setShrinkToFit(true);
        text->setColor({1, 1, 1, 1});
    });
    ASSERT_GT(text->preferredWidth() * 20.0f / 32.0f, 240.0f) << "at the floor it needs more than one line";

    struct Case {
        const char* label;
        float panelScale;
        std::string words;
        bool lines;
    };
    for (const Case& c : std::vector<Case>{
             {"two lines at the floor or above", 1.0f, "Wood board production time -0.1s", true},
             // A panel drawn smaller: the floor holds on screen, so the text's own size is larger.
             {"a panel drawn smaller keeps the floor on screen", 0.8f, "Wood board time -0.1s", true},
             // Three lines at the floor would not fit: smaller, on one line, inside the box.
             {"no room for the lines", 1.0f, "Wood board production time of the largest sawmill in the whole town -0.1s", false},
             // A word wider than the box is never cut.
             {"one long word", 1.0f, "Holzbretterproduktionszeitverkuerzung", false},
         }) {
        SCOPED_TRACE(c.label);
        panel->transform().setLocalScale(c.panelScale);
        text->setText(c.words);
        const float onScreen = text->fittedFontSize() * c.panelScale;
        const Ink ink = inkOf(stage, 400, 200);
        const float boxLeft = 200 - 120 * c.panelScale, boxTop = 100 - 40 * c.panelScale;
        EXPECT_GE(ink.left, boxLeft - 1);
        EXPECT_LE(ink.right, 400 - boxLeft + 1);
        EXPECT_GE(ink.top, boxTop - 1);
        EXPECT_LE(ink.bottom, 200 - boxTop + 1);
        if (c.lines) {
            EXPECT_GE(onScreen, 20.0f * 0.999f);
            EXPECT_GT(ink.bottom - ink.top, onScreen * 1.5f) << "more than one line";
        } else {
            EXPECT_LT(onScreen, 20.0f);
            EXPECT_LT(ink.bottom - ink.top, onScreen * 1.5f) << "one line";
        }
    }

    // A text whose own size is below the floor keeps it: the floor only stops shrinking.
    panel->transform().setLocalScale(1.0f);
    text->setText("-0.1s");
    text->setFontSize(14);
    EXPECT_EQ(text->fittedFontSize(), 14.0f);
}

TEST(LayoutFit, WrappingRowMovesWhatPassesTheWidthToTheNextRow) {
    Stage stage(200, 100);
    std::vector<GameObject*> cells;
    GameObject* rowObject = nullptr;
    stage.load([&](eng::Scene& s) {
        eng::Canvas* c = addCanvas(s, {200, 100});
        rowObject = addElement(s, c->gameObject(), "row", {100, 60});
        auto* row = rowObject->addComponent<eng::HorizontalLayoutGroup>();
        row->setSpacing(5);
        row->setWrapRows(true);
        // 30 + 5 + 30 + 5 + 30 = 100 fills the first row; the fourth goes below.
        for (int i = 0; i < 5; ++i) cells.push_back(addElement(s, rowObject, "cell", {30, 20}));
    });
    eng::Canvas::forceUpdateCanvases();
    // The row spans x 50..150, y 20..80 on screen; rows from its top-left corner.
    const float xs[] = {50, 85, 120, 50, 85};
    const float ys[] = {20, 20, 20, 45, 45};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const eng::RectF r = RectTransform::of(cells[i])->screenRect();
        EXPECT_NEAR(r.x, xs[i], 0.01f) << "cell " << i;
        EXPECT_NEAR(r.y, ys[i], 0.01f) << "cell " << i;
    }
    const Vec2 need = rowObject->getComponent<eng::HorizontalLayoutGroup>()->preferredSize();
    EXPECT_NEAR(need.x, 100.0f, 0.01f);
    EXPECT_NEAR(need.y, 45.0f, 0.01f);
}

} // namespace
