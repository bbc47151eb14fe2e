// The economy dialogs laid out on the HUD canvas of a 540 x 960 screen: the longest prices stay
// on the upgrade panel, the automatic bar goes with the manager row, the building list is
// fully on screen when shown, and large counter figures fit their counters.
#include "EconomyTestScene.h"

#include "economy/DialogBuilding.h"
#include "economy/DialogUpgrade.h"
#include "economy/EconomyDialogs.h"
#include "economy/EconomyScene.h"
#include "economy/ItemCanReload.h"
#include "foundation/HudBuilder.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using namespace economytest;

namespace {

constexpr float kScreenW = 540.0f;
constexpr float kScreenH = 960.0f;

// Half a unit of slack on each side keeps layout rounding from failing a rectangle that sits right
// on the edge.
bool inside(const eng::RectF& inner, const eng::RectF& outer)
{
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// The slack works the other way here: rectangles that touch, or cut into each other by up to half
// a unit, do not count as overlapping. Cells spanning 0 to 50 and 50 to 100 are clear of each
// other.
bool overlap(const eng::RectF& a, const eng::RectF& b)
{
    constexpr float e = 0.5f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

std::string describe(const eng::RectF& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

// RectTransform::of wants a mutable object, so the const is cast away just to read the rectangle.
eng::RectF screenRectOf(const eng::GameObject& go) { return eng::RectTransform::of(const_cast<eng::GameObject*>(&go))->screenRect(); }

// Uses the real HUD and counter builders instead of a bare HUD object, because the rectangles
// measured here depend on the actual canvas and templates.
class EconomyDialogsLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetStatics();
        // The screen size is fixed before the scene loads, so the HUD is laid out for 540 x 960
        // from its first frame.
        eng::Presentation::install(host.engine(), {true, static_cast<int>(kScreenW), static_cast<int>(kScreenH), "test"});
        HudBuilder::registerFoundationTemplates();
        EconomyScene::registerEconomyTemplates();
        host.load([this](eng::Scene& scene) {
            addBus(scene);
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            addMainCamera(scene);
            eng::GameObject* hud = scene.createObject("HUD");
            HudBuilder::buildHud(scene, hud);
            EconomyScene::buildHudCounters(scene, hud);
            // Level 1 with two upgrade rows, so the dialog shows the price in listUpgrade[1], the
            // row that the price test replaces.
            site = addSite(scene, "1", "Park1", 1, 2);
            dialogs = EconomyDialogs::build(scene, hud);
        });
        host.frame();
    }
    void TearDown() override { EconomyLinks::reset(); }

    // Rectangles are only meaningful after a layout pass, so one is forced here before the tests
    // measure anything.
    void openUpgrade()
    {
        dialogs.upgrade->show(*site.bean);
        host.frame();
        eng::Canvas::forceUpdateCanvases();
    }

    eng::TestHost host;
    Site site;
    EconomyDialogs::Built dialogs;
};

TEST_F(EconomyDialogsLayoutTest, EveryPriceCellStaysOnThePanelClearOfTheButton)
{
    // Seven is the most any building's price holds (the hall's top rows, the park's and the
    // power plant's later ones); eight leaves a margin.
    const std::vector<BuildingBean::Items> all = {{GameItem::coin, 150000},  {GameItem::electric, 1},
                                                  {GameItem::people, 2},     {GameItem::food, 29000},
                                                  {GameItem::wood, 17000},   {GameItem::woodboard, 1200},
                                                  {GameItem::stone, 12000},  {GameItem::gold, 2000}};
    // A cell's text is made from the stock as well as the price, so large stocks make the figures
    // long.
    PlayerManager::coin = 900000000;
    PlayerManager::food = 89900;
    // Takes the first n prices, so each layout from one cell to eight is checked, not just the
    // fullest.
    for (std::size_t n = 1; n <= all.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " cells");
        site.bean->listUpgrade[1] = BuildingBean::BUpgrade(std::vector<BuildingBean::Items>(all.begin(), all.begin() + n));
        // Lifts the close guard that follows an opening. Otherwise onClose could be held back and
        // the next round would start on a dialog that is still open.
        dialogs.upgrade->canClose = true;
        dialogs.upgrade->onClose();
        openUpgrade();
        const eng::GameObject* panel = dialogs.upgrade->gameObject()->find("Panel");
        const eng::GameObject* button = panel->find("ButtonUpgrade");
        ASSERT_TRUE(panel && button);
        const eng::RectF panelRect = screenRectOf(*panel);
        std::vector<eng::RectF> cells;
        // Cells from the previous round may still await destruction; counting them would break the
        // size check and report false overlaps.
        for (ItemCanReload* cell : dialogs.upgrade->upgradePanel->getComponentsInChildren<ItemCanReload>())
            if (!cell->gameObject()->isDestroying()) cells.push_back(screenRectOf(*cell->gameObject()));
        ASSERT_EQ(cells.size(), n);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(inside(cells[i], panelRect)) << "cell " << i << " " << describe(cells[i]) << " panel "
                                                      << describe(panelRect);
            EXPECT_FALSE(overlap(cells[i], screenRectOf(*button))) << "cell " << i << " " << describe(cells[i]);
            // Comparing only with earlier cells covers each pair once and never a cell with
            // itself.
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(cells[i], cells[j])) << "cells " << j << ", " << i;
        }
    }
}

TEST_F(EconomyDialogsLayoutTest, AutomaticBarShowsOnlyWithTheManagerRow)
{
    struct Case {
        int managerID;
        int level;
        bool shown;
    };
    // Only the middle case shows the bar: the first building accepts no manager, and the last
    // could have one but is still at level 0.
    const Case cases[] = {{BuildingBean::kTakesNoManager, 1, false}, {-1, 1, true}, {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("manager " + std::to_string(c.managerID) + ", level " + std::to_string(c.level));
        site.bean->managerID = c.managerID;
        site.bean->level = c.level;
        dialogs.upgrade->canClose = true;
        dialogs.upgrade->onClose();
        openUpgrade();
        eng::GameObject* bar = dialogs.upgrade->automaticPanel.get();
        // Row and bar are checked against the same expectation, so neither can appear without the
        // other.
        EXPECT_EQ(dialogs.upgrade->itemManager->gameObject()->activeInHierarchy(), c.shown);
        EXPECT_EQ(bar->activeInHierarchy(), c.shown);
        if (c.shown) {
            EXPECT_EQ(bar->find("txt")->getComponent<eng::Text>()->text(), "Automatic Off");
            // Measured only when shown, since a hidden bar's place does not matter.
            EXPECT_TRUE(inside(screenRectOf(*bar), screenRectOf(*dialogs.upgrade->gameObject()->find("Panel"))));
        }
    }
}

TEST_F(EconomyDialogsLayoutTest, BuildingListIsWhollyOnScreenWhenShownAndSlidesOutToTheLeft)
{
    DialogBuilding& list = *dialogs.buildingList;
    list.onShow();
    // Long enough for the slide to end, so the position is the resting one and not a point on the
    // way.
    host.advance(0.5);
    eng::Canvas::forceUpdateCanvases();
    ASSERT_TRUE(list.gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(list.transform().localPosition().x, DialogBuilding::kShownX);
    const eng::RectF shown = screenRectOf(*list.gameObject());
    EXPECT_TRUE(inside(shown, {0, 0, kScreenW, kScreenH})) << describe(shown);
    // More than 180 of the 540 units. Being inside the screen alone would also pass for a panel
    // squeezed to a sliver.
    EXPECT_GT(shown.w, kScreenW / 3) << "a panel, not a strip";
    // Drawn over its own open button.
    EXPECT_GT(list.transform().siblingIndex(), dialogs.listButton->transform().siblingIndex());

    list.onClose();
    host.advance(0.5);
    EXPECT_FALSE(list.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(list.transform().localPosition().x, DialogBuilding::kHiddenX);
    // The hidden panel is inactive by now, but its rectangle can still be read and must lie
    // further left than when shown.
    EXPECT_LT(screenRectOf(*list.gameObject()).x, shown.x);
}

TEST_F(EconomyDialogsLayoutTest, LargeFiguresShrinkToFitTheirCountersWithTheirTextUnchanged)
{
    PlayerManager::peopleuse = 999999;
    PlayerManager::people = 94;
    PlayerManager::electricUse = 999999;
    PlayerManager::electric = 0;
    // An amount of 0 leaves the stock alone and only makes the counter redraw with the figures set
    // above.
    EventManager::TriggerEvent("updateItemUI", nullptr, "people", 0);
    EventManager::TriggerEvent("updateItemUI", nullptr, "electric", 0);
    host.frame();
    eng::Canvas::forceUpdateCanvases();
    for (const char* item : {"people", "electric"}) {
        SCOPED_TRACE(item);
        eng::GameObject* label = host.scene().find(std::string("HUD/UIPanel/CountersRow/Zone") + item + "/Text");
        ASSERT_TRUE(label);
        const auto* text = label->getComponent<eng::Text>();
        // The text keeps all its digits; fitting may change only the size it is drawn at.
        EXPECT_EQ(text->text(), std::string("999999/") + (std::string(item) == "people" ? "94" : "0"));
        const float width = eng::RectTransform::of(label)->size().x;
        // Checks the premise first: if the text fitted at full size, the shrinking below would
        // prove nothing.
        ASSERT_GT(text->preferredWidth(), width) << "the full-size figure would run out of the counter";
        // Width scales with font size, so a text 200 wide at size 20 takes 100 at size 10. The
        // extra unit allows for rounding.
        EXPECT_LE(text->preferredWidth() * text->fittedFontSize() / text->fontSize(), width + 1.0f);
        EXPECT_GT(text->fittedFontSize(), text->fontSize() / 2) << "still readable";
    }
}

} // namespace
