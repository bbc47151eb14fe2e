// The shop and its wheel: packs grown with the hall level and bought for diamonds, the free
// spin's five-hour wait in the save file, and the wheel's twenty draws, its value and its one
// claim per spin, with the draws scripted.
#include "BoostShopStage.h"

#include "economy/DialogRandomItem.h"
#include "economy/DialogShop.h"
#include "economy/FreeShop.h"
#include "economy/ResourcesShop.h"
#include "foundation/EventManager.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace boostshoptest;
using Item = PlayerManager::GameItem;

namespace {

// Real seconds from opening the wheel until its claim panel shows: 0.1 s, then the twenty
// draws 0.1 s apart and growing by 0.01 s a step, then the one-second settle.
constexpr double kSpinSeconds = 0.1 + (0.11 + 0.29) / 2.0 * 19 + 1.0;

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::setSource(&random); }

    void openShop()
    {
        stage.press("BtnShop");
        ASSERT_NE(shop(), nullptr);
        stage.host.frame();
    }
    DialogShop* shop() { return live<DialogShop>(DialogShop::kName); }
    DialogRandomItem* wheel() { return live<DialogRandomItem>(DialogRandomItem::kName); }
    FreeShop* freeShop() { return shop() ? shop()->gameObject()->getComponentInChildren<FreeShop>() : nullptr; }
    ResourcesShop* pack(Item item)
    {
        eng::GameObject* go = stage.hud("DialogShop/Panel/Pack" + std::string(PlayerManager::gameItemName(item)));
        return go ? go->getComponent<ResourcesShop>() : nullptr;
    }
    void buy(Item item) { stage.press("DialogShop/Panel/Pack" + std::string(PlayerManager::gameItemName(item)) + "/ButtonBuy"); }
    void spin() { stage.press("DialogShop/Panel/FreeShop/ButtonSpin"); }
    // Waits out the spin; the claim panel shows.
    void settle()
    {
        ASSERT_NE(wheel(), nullptr);
        // Each wait ends at the first frame after it is due.
    stage.host.advance(kSpinSeconds + 0.5);
        ASSERT_TRUE(wheel()->panel2->activeSelf());
    }
    // Draws as outcome and roll pairs, in order.
    void script(std::initializer_list<int> values) { random.ints.insert(random.ints.end(), values); }
    // Nineteen coin draws, then the one that the wheel settles on.
    void scriptSpinEndingOn(int outcome, int roll)
    {
        for (int k = 1; k < DialogRandomItem::kDraws; ++k) script({0, 45});
        script({outcome, roll});
    }
    int spinSounds() const
    {
        int n = 0;
        for (const std::string& s : stage.sounds)
            if (s == "Spinning Wheel") ++n;
        return n;
    }

    template <class T>
    T* live(const std::string& name)
    {
        eng::GameObject* go = stage.hud(name);
        return go && !go->isDestroying() ? go->getComponent<T>() : nullptr;
    }

    ScriptedRandom random;
    Stage stage;
};

TEST_F(ShopTest, PacksGrowWithTheHallLevel)
{
    struct Case {
        int hallLevel;
        int coin;  // base 1000
        int happy; // base 80
    };
    // S(v) = v h + (v h h 10) / 100.
    const Case cases[] = {{1, 1100, 88}, {3, 3900, 312}, {5, 7500, 600}, {10, 20000, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hallLevel);
        stage.restart(c.hallLevel);
        openShop();
        EXPECT_EQ(pack(Item::coin)->value, c.coin);
        EXPECT_EQ(Stage::textOf(pack(Item::coin)->txt->gameObject()), "x" + std::to_string(c.coin));
        EXPECT_EQ(Stage::textOf(pack(Item::happy)->txt->gameObject()), "x" + std::to_string(c.happy));
        EXPECT_EQ(Stage::textOf(pack(Item::coin)->txtBtn->gameObject()), "10");
    }
    EXPECT_EQ(DialogShop::scaledAmount(7, 1), 7);
    EXPECT_EQ(DialogShop::scaledAmount(7, 10), 140);
}

TEST_F(ShopTest, PackBoughtForDiamondsAndRefusedWhenShort)
{
    stage.load(2);
    PlayerManager::diamond = 12;
    openShop();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_FALSE(UIControl::instane->diamondZone->activeSelf()) << "the HUD's diamonds hide under the shop";
    EXPECT_EQ(Stage::textOf(shop()->diamondTxt->gameObject()), "12");
    const int coin = PlayerManager::coin;

    buy(Item::coin);
    EXPECT_EQ(PlayerManager::diamond, 2) << "paid at the tap";
    EXPECT_EQ(Stage::textOf(shop()->diamondTxt->gameObject()), "2");
    EXPECT_EQ(PlayerManager::coin, coin) << "the coin flies first";
    stage.host.advance(4.0);
    EXPECT_EQ(PlayerManager::coin, coin + 2400);

    // Two diamonds do not buy a pack of five: nothing paid, nothing given.
    buy(Item::food);
    stage.host.advance(4.0);
    ASSERT_EQ(stage.redToasts.size(), 1u);
    EXPECT_EQ(stage.redToasts[0], "Not enough diamond");
    EXPECT_EQ(PlayerManager::diamond, 2);
    EXPECT_EQ(PlayerManager::food, 0);

    stage.press("DialogShop/Panel/ButtonClose");
    EXPECT_EQ(shop(), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(UIControl::instane->diamondZone->activeSelf());
}

TEST_F(ShopTest, WheelDrawsTwentyTimesAndTheLastDrawIsTheReward)
{
    stage.load(1);
    openShop();
    // Stone with the roll 34 last: base 340, shown as 2 x S(340) = 748.
    scriptSpinEndingOn(5, 34);
    spin();
    stage.host.advance(kSpinSeconds - 0.2);
    EXPECT_FALSE(wheel()->panel2->activeSelf()) << "claims wait for the wheel to settle";
    stage.host.advance(0.6);
    ASSERT_TRUE(wheel()->panel2->activeSelf());

    EXPECT_EQ(spinSounds(), 20);
    ASSERT_EQ(random.draws.size(), 40u);
    EXPECT_EQ(random.draws[0].lo, 0);
    EXPECT_EQ(random.draws[0].hi, 7);
    EXPECT_EQ(random.draws[39].lo, 25);
    EXPECT_EQ(random.draws[39].hi, 35);
    EXPECT_EQ(wheel()->currentItem, static_cast<int>(Item::stone));
    EXPECT_EQ(wheel()->currentValue, 748.0f);
    EXPECT_EQ(Stage::textOf(wheel()->txt->gameObject()), "x748");

    // Claimed three times over; a second claim in the same frame pays nothing more, and the
    // claim buttons are dead from the first one on.
    wheel()->onX3Click();
    wheel()->onX1Click();
    for (const char* claim : {"ButtonX3", "ButtonX1"})
        EXPECT_FALSE(stage.hud("DialogRandomItem/Panel/Panel2/" + std::string(claim))->getComponent<eng::Button>()->interactable());
    EXPECT_FALSE(wheel()->btnClose->activeSelf());
    EXPECT_FALSE(wheel()->btnClose2->activeSelf());
    stage.host.advance(5.0);
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_EQ(PlayerManager::stone, 2244);
}

TEST_F(ShopTest, EachOutcomeGivesItsItemAndTwiceTheGrownBase)
{
    struct Case {
        int outcome;
        int roll;
        Item item;
        float shown; // at hall level 1
    };
    const Case cases[] = {
        {0, 45, Item::coin, 9900.0f},  {1, 39, Item::happy, 858.0f},    {2, 45, Item::food, 990.0f},
        {3, 59, Item::wood, 1298.0f},  {4, 35, Item::woodboard, 770.0f}, {5, 25, Item::stone, 550.0f},
        {6, 49, Item::coin, 10780.0f},
    };
    stage.load(1);
    openShop();
    spin();
    DialogRandomItem* w = wheel();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        script({c.outcome, c.roll});
        w->draw();
        EXPECT_EQ(w->currentItem, static_cast<int>(c.item)) << c.outcome;
        EXPECT_EQ(w->currentValue, c.shown) << c.outcome;
    }
}

TEST_F(ShopTest, ClaimStartsTheFiveHourWaitAndItRunsOutInTheSaveFile)
{
    stage.load(1);
    openShop();
    FreeShop* entry = freeShop();
    EXPECT_FALSE(entry->isRuning);
    EXPECT_EQ(Stage::textOf(entry->timeTxt->gameObject()), "Claim");
    EXPECT_TRUE(entry->iconNotification->activeSelf());
    EXPECT_TRUE(stage.built.shop->iconNotification->activeSelf());

    scriptSpinEndingOn(2, 50);
    spin();
    settle();
    stage.press("DialogRandomItem/Panel/Panel2/ButtonX1");
    stage.host.advance(2.5);
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_NEAR(Stage::secondsUntilSaved(FreeShop::kFreeAdComingKey), 5 * 3600.0, 3.0);
    EXPECT_TRUE(entry->isRuning);
    EXPECT_FALSE(entry->btn->interactable());
    EXPECT_FALSE(entry->iconNotification->activeSelf());
    stage.host.advance(1.0);
    EXPECT_EQ(Stage::textOf(entry->timeTxt->gameObject()), "04h 59m");
    // While the wait runs the entry opens nothing.
    entry->onClick();
    stage.host.frame();
    EXPECT_EQ(wheel(), nullptr);
    stage.host.advance(5.0);
    EXPECT_FALSE(stage.built.shop->iconNotification->activeSelf()) << "the HUD mark reads the wait within 5 s";
    stage.host.advance(3.0);
    EXPECT_EQ(PlayerManager::food, 1100);

    // A restart keeps the wait; once its time has come the spin is free again.
    stage.press("DialogShop/Panel/ButtonClose");
    stage.host.clock().advanceWall(4 * 3600.0);
    stage.restart();
    openShop();
    EXPECT_TRUE(freeShop()->isRuning);
    EXPECT_FALSE(stage.built.shop->iconNotification->activeSelf());
    stage.host.clock().advanceWall(3600.0);
    stage.host.advance(6.0);
    EXPECT_TRUE(stage.built.shop->iconNotification->activeSelf());
    // The open entry counts its own wait down second by second, and frees the spin at zero.
    stage.press("DialogShop/Panel/ButtonClose");
    Stage::saveFromNow(FreeShop::kFreeAdComingKey, 61.0);
    openShop();
    stage.host.advance(2.0);
    EXPECT_TRUE(freeShop()->isRuning);
    const std::string left = Stage::textOf(freeShop()->timeTxt->gameObject());
    EXPECT_TRUE(left == "58s" || left == "59s") << left;
    stage.host.advance(61.0, 0.25);
    EXPECT_FALSE(freeShop()->isRuning);
    EXPECT_EQ(Stage::textOf(freeShop()->timeTxt->gameObject()), "Claim");
    EXPECT_TRUE(freeShop()->btn->interactable());
    EXPECT_FALSE(eng::SaveFile::keyExists(FreeShop::kFreeAdComingKey));
}

TEST_F(ShopTest, WheelSavesTheWaitItselfAndClosingUnclaimedKeepsTheSpinFree)
{
    stage.load(1);
    openShop();
    spin();
    stage.press("DialogRandomItem/Panel/ButtonClose");
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_TRUE(FreeShop::isSpinAvailable());
    EXPECT_FALSE(freeShop()->isRuning);

    // The shop is closed under the paying wheel (as the offline earnings close it): the wait
    // is saved all the same, and the reward still arrives.
    scriptSpinEndingOn(3, 50);
    spin();
    settle();
    stage.press("DialogRandomItem/Panel/Panel2/ButtonX3");
    DialogShop::onCloseStatic();
    stage.host.frame();
    ASSERT_EQ(shop(), nullptr);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    stage.host.advance(6.0);
    EXPECT_FALSE(FreeShop::isSpinAvailable());
    EXPECT_NEAR(Stage::secondsUntilSaved(FreeShop::kFreeAdComingKey), 5 * 3600.0, 8.0);
    EXPECT_EQ(PlayerManager::wood, 3 * 1100);
}

} // namespace
