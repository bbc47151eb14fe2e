// The tech screen: the states of a row (locked by the hall level, buyable, at its last level),
// a purchase and a refused one, the screen made once and shown again, the modal flag as each
// way of hiding leaves it, the HUD button's mark, and bought levels across a restart.
#include "MissionTechStage.h"

#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"

#include "platform/SaveFile.h"
#include "platform/ScrollRect.h"

#include <gtest/gtest.h>

using namespace missiontechtest;

namespace {

using G = GameItem;

class TechUpgradeTest : public ::testing::Test {
protected:
    void open()
    {
        stage.press("BtnDialogTech");
        stage.host.frames(2);
        ASSERT_NE(screen(), nullptr);
    }
    eng::GameObject* screen() { return DialogTechUpgrade::find(); }
    eng::GameObject* row(int number) { return stage.hud("DialogTechUpgrade/Panel/Scroll/Grid/Item" + std::to_string(number)); }
    DialogTechUpgrade_Item& item(int number) { return *row(number)->getComponent<DialogTechUpgrade_Item>(); }
    std::string textOf(int number, const char* child) { return Stage::textOf(row(number)->find(child)); }
    static PlayerManager::TechBean& tech(int index) { return PlayerManager::instane->listTechUpgrade.at(index); }

    Stage stage;
};

TEST_F(TechUpgradeTest, RowsShowLockedBuyableAndLastLevelStates)
{
    struct Case {
        const char* what;
        int hallLevel;
        int savedLevel;
        int coin;
        const char* level;
        bool red;
        bool tick;
        bool price;
        bool buttonShown;
        bool interactable;
        const char* title;
    };
    // Tech 0: hall level 2, 0.5 s a level, six levels, the first at 20000 coin.
    const Case cases[] = {
        {"locked", 1, 0, 100000, "Requires city hall level 2", true, false, true, false, false,
         "Tax collection time -0.5s"},
        {"locked at its last level", 1, 6, 100000, "Requires city hall level 2", true, true, false, false, false,
         "Tax collection time -3.5s"},
        {"buyable, not affordable", 2, 0, 19999, "+0", false, false, true, true, false, "Tax collection time -0.5s"},
        {"buyable and affordable", 2, 2, 80000, "+2", false, false, true, true, true, "Tax collection time -1.5s"},
        {"at its last level", 2, 6, 100000, "+6", false, true, false, true, false, "Tax collection time -3s"},
    };
    for (const Case& c : cases) {
        eng::SaveFile::save<int>("TechLv0", c.savedLevel);
        stage.load(c.hallLevel);
        PlayerManager::coin = c.coin;
        open();
        stage.host.advance(1.2); // the rows' once-a-second refresh
        DialogTechUpgrade_Item& r = item(1);
        EXPECT_EQ(textOf(1, "Id"), "1.") << c.what;
        EXPECT_EQ(textOf(1, "Level"), c.level) << c.what;
        EXPECT_EQ(r.levelTxt->color().r, c.red ? r.redColor.r : r.greenColor.r) << c.what;
        EXPECT_EQ(r.iconTick->activeSelf(), c.tick) << c.what;
        EXPECT_EQ(r.costPanel->activeSelf(), c.price) << c.what;
        EXPECT_EQ(r.btn->gameObject()->activeSelf(), c.buttonShown) << c.what;
        EXPECT_EQ(r.btn->isInteractable(), c.interactable) << c.what;
        EXPECT_EQ(r.btnItemMain->isInteractable(), c.interactable) << c.what;
        EXPECT_EQ(textOf(1, "Name"), c.title) << c.what;
        if (c.price && c.buttonShown) {
            EXPECT_EQ(Stage::textOf(r.costTxt->gameObject()), Funstion::ChangeNumberAuto(tech(0).CostByLevel()));
        }
        stage.restart(c.hallLevel);
        eng::SaveFile::deleteKey("TechLv0");
    }
}

TEST_F(TechUpgradeTest, EveryTechHasARowNumberedFromOneAndTheViewKeepsItsRowsActive)
{
    stage.load(2);
    open();
    eng::GameObject* grid = stage.hud("DialogTechUpgrade/Panel/Scroll/Grid");
    ASSERT_EQ(grid->transform().childCount(), 37);
    EXPECT_EQ(textOf(37, "Id"), "37.");
    EXPECT_EQ(item(37).item(), &tech(36));
    EXPECT_EQ(textOf(37, "Name"), "Ship income +6");

    // Only the rows in and next to the view are active; scrolling brings the others in.
    EXPECT_TRUE(row(1)->activeSelf());
    EXPECT_FALSE(row(37)->activeSelf());
    eng::ScrollRect& scroll = *stage.hud("DialogTechUpgrade/Panel/Scroll")->getComponent<eng::ScrollRect>();
    scroll.setVerticalNormalizedPosition(0.0f);
    stage.host.frame();
    EXPECT_FALSE(row(1)->activeSelf());
    EXPECT_TRUE(row(37)->activeSelf());
    EXPECT_TRUE(row(36)->activeSelf());
    EXPECT_EQ(textOf(37, "Level"), "Requires city hall level 5");
    int active = 0;
    for (int n = 1; n <= 37; ++n) active += row(n)->activeSelf() ? 1 : 0;
    EXPECT_LT(active, 12);
    scroll.setVerticalNormalizedPosition(1.0f);
    EXPECT_TRUE(row(1)->activeSelf());
    EXPECT_FALSE(row(37)->activeSelf());
}

// A title says what the tech does in the unit it works in: the order time shrinks by a share
// of the order's own time, the bank booster's cool-down by minutes.
TEST_F(TechUpgradeTest, TitlesNameTheUnitOfTheirEffect)
{
    stage.load(6);
    open();
    struct Case {
        int number;
        const char* title;
    };
    for (const Case c : {Case{23, "Order time -5%"}, Case{9, "Bank booster cool-down -2 min"},
                         Case{1, "Tax collection time -0.5s"}}) {
        item(c.number).fillValue();
        EXPECT_EQ(textOf(c.number, "Name"), c.title);
    }
}

TEST_F(TechUpgradeTest, APurchasePaysRaisesAndSavesTheLevelAndShowsTheNextPrice)
{
    stage.load(2);
    PlayerManager::coin = 50000;
    open();
    stage.host.advance(1.2);
    stage.press("DialogTechUpgrade/Panel/Scroll/Grid/Item1/ButtonBuy");
    EXPECT_EQ(PlayerManager::coin, 30000);
    EXPECT_EQ(tech(0).level, 1);
    EXPECT_EQ(eng::SaveFile::load("TechLv0", -1), 1);
    // The coin that paid is written with the level: a crash now cannot keep both.
    EXPECT_EQ(eng::SaveFile::load("coin", -1), 30000);
    EXPECT_EQ(textOf(1, "Level"), "+1");
    EXPECT_EQ(Stage::textOf(item(1).costTxt->gameObject()), Funstion::ChangeNumberAuto(40000));
    EXPECT_EQ(textOf(1, "Name"), "Tax collection time -1s");
    EXPECT_EQ(stage.sounds, std::vector<std::string>{"upgrade"});
    EXPECT_NE(row(1)->find("TechUpgradeEffect"), nullptr);
    EXPECT_EQ(row(1)->transform().child(0)->gameObject()->name(), "TechUpgradeEffect2");
    // The price area drops back into place.
    EXPECT_GT(item(1).costPanel->transform().localPosition().y, 50.0f);
    stage.host.advance(1.0);
    EXPECT_NEAR(item(1).costPanel->transform().localPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(row(1)->find("TechUpgradeEffect"), nullptr) << "the effects go";

    // Not enough coin at the click: a red toast and nothing paid.
    item(1).onBuy();
    EXPECT_EQ(stage.redToasts, std::vector<std::string>{"Not enough resources"});
    EXPECT_EQ(PlayerManager::coin, 30000);
    EXPECT_EQ(tech(0).level, 1);

    // The last level: tick shown, price gone, the bonus reached in the title.
    eng::SaveFile::save<int>("TechLv0", 5);
    stage.restart(2);
    PlayerManager::coin = 400000;
    open();
    item(1).onBuy();
    EXPECT_EQ(PlayerManager::coin, 0);
    EXPECT_TRUE(tech(0).isMaxLevel);
    EXPECT_TRUE(item(1).iconTick->activeSelf());
    EXPECT_FALSE(item(1).costPanel->activeSelf());
    EXPECT_FALSE(item(1).btn->isInteractable());
    EXPECT_EQ(textOf(1, "Name"), "Tax collection time -3s");
    EXPECT_EQ(textOf(1, "Level"), "+6");

    // What was bought is there after a restart.
    stage.restart(2);
    open();
    EXPECT_EQ(textOf(1, "Level"), "+6");
    EXPECT_TRUE(item(1).iconTick->activeSelf());
}

TEST_F(TechUpgradeTest, TheScreenIsMadeOnceAndEachHideLeavesTheModalFlagAsItsCallerWants)
{
    stage.load(2);
    open();
    eng::GameObject* first = screen();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(first->transform().siblingIndex(), stage.hud()->transform().childCount() - 1) << "drawn on top";

    stage.press("DialogTechUpgrade/Panel/ButtonClose");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    // Hidden for a dialog that holds the flag itself: the flag stays held.
    open();
    EXPECT_EQ(screen(), first);
    EXPECT_EQ(stage.hud("DialogTechUpgrade/Panel/Scroll/Grid")->transform().childCount(), 37);
    DialogTechUpgrade::Hide();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);

    // Hidden for a dialog that leaves nothing modal: the flag goes with the screen.
    open();
    DialogTechUpgrade::HideAndRelease();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    // A screen already hidden leaves another dialog's flag alone.
    SettingLoad::isShowingDialogConfirm = true;
    DialogTechUpgrade::HideAndRelease();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);

    // Showing the screen takes the location marker away.
    SettingLoad::isShowingDialogConfirm = false;
    UIControl::instane->showLocation(stage.hud()->transform());
    stage.host.frame();
    ASSERT_TRUE(UIControl::instane->locationGO);
    open();
    EXPECT_FALSE(UIControl::instane->locationGO);
}

TEST_F(TechUpgradeTest, TheButtonMarksAnAffordableTechEveryTwoSecondsWhateverTheHallLevel)
{
    stage.load(1);
    BtnDialogTech& button = *stage.built.tech;
    eng::GameObject* mark = button.iconNotification.get();
    struct Step {
        int coin;
        bool shown;
    };
    // Tech 0's first level costs 20000; at hall level 1 it is still locked.
    for (const Step s : {Step{19999, false}, Step{20000, true}, Step{0, false}}) {
        PlayerManager::coin = s.coin;
        stage.host.advance(2.1);
        EXPECT_EQ(mark->activeSelf(), s.shown) << s.coin;
        EXPECT_EQ(button.tween->isPlaying(), s.shown) << s.coin;
    }
}

} // namespace
