// The supermarket's orders on the simulated clocks: what a renewal draws at each market level,
// the reward and duration with the order techs (halves to even), the time texts, an order
// started, finished and claimed, two starts paying from one stock, the ten-minute renewal,
// orders across a restart, damaged saved slots, the upgrade button and the hide from outside.
#include "OrdersStage.h"

#include "foundation/SettingLoad.h"

#include "platform/SaveFile.h"
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orderstest;

namespace {

class SuperMarketOrdersTest : public ::testing::Test {
protected:
    Stage stage;
};

// What every ingredient cell of a slot's row asks for, in order.
std::vector<int> needs(Stage& stage, const std::string& slot)
{
    std::vector<int> out;
    for (const ItemCanReload* cell : stage.cellsOf(slot)) out.push_back(cell->num);
    return out;
}

// Grants a slot's ingredients: its need plus extra of each.
void grantFor(Stage& stage, const std::string& slot, int extra = 0)
{
    for (const ItemCanReload* cell : stage.cellsOf(slot)) Stage::grant(cell->item, cell->num + extra);
}

TEST_F(SuperMarketOrdersTest, RenewalDrawsProductRewardAndUnitsByMarketLevel)
{
    struct Case {
        const char* what;
        int marketLevel;
        int hallLevel;
        std::vector<int> script; // product, reward, n for slot 1, then for slot 2
        int unlocked;            // products open at that level: the product draw's range
        int nLo, nHi;            // the units' draw range, upper bound excluded
        int product1, units1;
        GI reward1;
        int product2, units2;
        GI reward2;
    };
    const Case cases[] = {
        // Levels 0 to 4: a = 0, units n x hard with n from 4 to 8.
        {"level 1", 1, 4, {1, 4, 8, 0, 25, 4}, 2, 4, 9, 1, 80, GI::stone, 0, 40, GI::coin},
        {"level 4", 4, 4, {4, 0, 4, 3, 7, 5}, 5, 4, 9, 4, 32, GI::food, 3, 45, GI::gold},
        // Level 5: a = 1.
        {"level 5", 5, 4, {5, 19, 9, 2, 10, 5}, 6, 5, 10, 5, 81, GI::coin, 2, 50, GI::diamond},
        // Level 10: a = 2, n from 6 to 10, units n x (2 + hard).
        {"level 10", 10, 4, {9, 11, 10, 0, 15, 6}, 10, 6, 11, 9, 90, GI::wood, 0, 72, GI::woodboard},
        // From hall level 8 the rewards come from the later mix.
        {"hall level 8", 1, 8, {0, 11, 4, 1, 14, 8}, 2, 4, 9, 0, 40, GI::diamond, 1, 80, GI::coin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.restart(c.marketLevel, c.hallLevel);
        Stage::clearOrders();
        stage.random.ints.assign(c.script.begin(), c.script.end());
        stage.random.draws.clear();
        stage.open();
        ASSERT_TRUE(stage.shown());

        const int rewardHi = c.hallLevel <= 7 ? 26 : 15;
        const std::vector<std::pair<int, int>> ranges = {{0, c.unlocked}, {0, rewardHi}, {c.nLo, c.nHi},
                                                         {0, c.unlocked}, {0, rewardHi}, {c.nLo, c.nHi}};
        ASSERT_EQ(stage.random.draws.size(), ranges.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(stage.random.draws[i].lo, ranges[i].first) << "draw " << i;
            EXPECT_EQ(stage.random.draws[i].hi, ranges[i].second) << "draw " << i;
        }

        const struct {
            const std::string& slot;
            int product, units;
            GI reward;
        } slots[] = {{kSlot1, c.product1, c.units1, c.reward1}, {kSlot2, c.product2, c.units2, c.reward2}};
        for (const auto& s : slots) {
            SCOPED_TRACE(s.slot);
            EXPECT_EQ(eng::SaveFile::load(DialogSuperMarket_Item::idKey(s.slot), -1), s.product);
            EXPECT_EQ(eng::SaveFile::load(DialogSuperMarket_Item::productNumberKey(s.slot), -1), s.units);
            EXPECT_EQ(eng::SaveFile::load(DialogSuperMarket_Item::rewandKey(s.slot), -1), static_cast<int>(s.reward));
            EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(s.slot)));
            DialogSuperMarket_Item* row = stage.row(s.slot);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->productBean.id, s.product);
            EXPECT_EQ(row->ProductNumber, s.units);
            EXPECT_EQ(row->gameItemRewand, s.reward);
            EXPECT_EQ(Stage::textOf(row->productNum), std::to_string(s.units));
            EXPECT_EQ(Stage::textOf(row->productName), row->productBean.name);
            // One cell per ingredient: the amount per unit times the units.
            std::vector<int> expected;
            for (const BuildingBean::Items& i : PM::instane->listProduct[static_cast<std::size_t>(s.product)].listItem)
                expected.push_back(i.number * s.units);
            EXPECT_EQ(needs(stage, s.slot), expected);
        }
        EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 600.0, 1.0);
    }
}

TEST_F(SuperMarketOrdersTest, RewardAndTimePerUnitRoundHalvesToEven)
{
    struct Case {
        GI item;
        int units, productReward;
        float techPercent;
        int reward;
    };
    const Case cases[] = {
        {GI::coin, 1, 1, 0.0f, 250},
        {GI::coin, 1, 1, 5.0f, 262},  // 12.5 rounds down to 12
        {GI::coin, 3, 1, 5.0f, 788},  // 37.5 rounds up to 38
        {GI::food, 1, 1, 25.0f, 112}, // 22.5 rounds down to 22
        {GI::gold, 3, 3, 5.0f, 472},  // the default weight 50; 22.5 to 22
        {GI::wood, 5, 9, 10.0f, 4455},
        {GI::diamond, 7, 1, 0.0f, 1}, // 1.4
        {GI::diamond, 8, 1, 0.0f, 2}, // 1.6
        {GI::diamond, 10, 1, 25.0f, 2},
        // Sizes and techs no play reaches (a damaged save) stop at the largest stock instead of
        // wrapping to a negative reward that would take the player's coin.
        {GI::coin, INT32_MAX, 7, 0.0f, INT32_MAX},
        {GI::coin, 100000, 7, 5000.0f, INT32_MAX},
        {GI::coin, 10000, 1, 5000.0f, 127500000},
        {GI::coin, 10, 1, -1e9f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogSuperMarket_Item::rewardFor(c.item, c.units, c.productReward, c.techPercent), c.reward)
            << PM::gameItemName(c.item) << " x" << c.units * c.productReward << " tech " << c.techPercent;

    EXPECT_FLOAT_EQ(DialogSuperMarket_Item::timePerUnit(16, 0.0f), 16.0f);
    EXPECT_FLOAT_EQ(DialogSuperMarket_Item::timePerUnit(16, 10.0f), 14.4f);
    EXPECT_FLOAT_EQ(DialogSuperMarket_Item::timePerUnit(75, 50.0f), 37.5f);
}

TEST_F(SuperMarketOrdersTest, RowReadsTheOrderTechsAndReadsThemAgainWhenShownAgain)
{
    // Order income three levels (15 %), order time two levels (10 %).
    eng::SaveFile::save("TechLv21", 3);
    eng::SaveFile::save("TechLv22", 2);
    stage.restart();
    Stage::saveRenewalIn(300);
    Stage::saveOrder(kSlot1, 0, GI::coin, 5);    // Food Can: 16 s a unit, reward 1
    Stage::saveOrder(kSlot2, 2, GI::diamond, 4); // Paper: 15 s a unit
    stage.open();

    DialogSuperMarket_Item* row = stage.row(kSlot1);
    ASSERT_NE(row, nullptr);
    // 250 x 5 = 1250, plus 15 % = 187.5, to even 188.
    EXPECT_EQ(row->numberRewand, 1438);
    EXPECT_EQ(Stage::textOf(row->rewardNum), "+1438");
    EXPECT_FLOAT_EQ(row->needTimePerItem, 14.4f);
    EXPECT_NEAR(row->travelTime_TotalFull.totalSeconds(), 72.0, 1e-3);
    EXPECT_EQ(Stage::textOf(row->timeTxt), "Time to complete: 1m 12s");
    // 0.2 x 4 = 0.8 rounds to 1; 15 % of it to 0.
    EXPECT_EQ(stage.row(kSlot2)->numberRewand, 1);
    EXPECT_EQ(Stage::textOf(stage.row(kSlot2)->timeTxt), "Time to complete: 54s");

    // A tech level bought while the dialog is away counts at the next showing.
    DialogSuperMarket::Hide();
    PM::instane->listTechUpgrade[21].setLevel(0);
    PM::instane->listTechUpgrade[22].setLevel(0);
    stage.open();
    EXPECT_EQ(row->numberRewand, 1250);
    EXPECT_EQ(Stage::textOf(row->timeTxt), "Time to complete: 1m 20s");
}

TEST_F(SuperMarketOrdersTest, TimeTextsChangeFormAtAMinuteAndAtAnHour)
{
    struct Case {
        double seconds;
        const char* order;
        const char* renewal;
    };
    const Case cases[] = {
        {0, "0s", "00s"},
        {5.7, "5s", "05s"},
        {59, "59s", "59s"},
        {60, "1m 0s", "01m 00s"},
        {61, "1m 1s", "01m 01s"},
        {3599, "59m 59s", "59m 59s"},
        {3600, "1h 0m", "01h 00m"},
        {3725, "1h 2m", "01h 02m"},
        {90060, "25h 1m", "25h 01m"},
        // Just run out: nothing left, never a negative time.
        {-0.5, "0s", "00s"},
    };
    for (const Case& c : cases) {
        const eng::TimeSpan d = eng::TimeSpan::fromSeconds(c.seconds);
        EXPECT_EQ(DialogSuperMarket::durationText(d, false), c.order) << c.seconds;
        EXPECT_EQ(DialogSuperMarket::durationText(d, true), c.renewal) << c.seconds;
    }
    EXPECT_EQ(DialogSuperMarket::renewalText(eng::TimeSpan::fromSeconds(599)), "New order coming in: 09m 59s");
}

TEST_F(SuperMarketOrdersTest, OrderStartedFinishedAndClaimed)
{
    stage.load();
    Stage::saveRenewalIn(3000);
    Stage::saveOrder(kSlot1, 2, GI::coin, 4); // Paper: wood 30 and happy 5 a unit, 15 s a unit
    Stage::saveOrder(kSlot2, 1, GI::food, 2);
    MissonPanel::currentMission = MissonPanel::MissonBean(GI::marketorder, 3, "Claim orders", GI::coin, 10);
    stage.open();
    ASSERT_TRUE(SettingLoad::isShowingDialogConfirm);
    DialogSuperMarket_Item* row = stage.row(kSlot1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(needs(stage, kSlot1), (std::vector<int>{120, 20}));
    EXPECT_EQ(Stage::textOf(row->timeTxt), "Time to complete: 1m 0s");
    EXPECT_FALSE(row->btnClaim->activeSelf());
    EXPECT_FALSE(row->uIShiny->activeSelf());
    EXPECT_FALSE(stage.dialog()->notorder->activeSelf());

    // Nothing in stock: refused, nothing paid.
    stage.pressStart(kSlot1);
    EXPECT_EQ(stage.redToasts, (std::vector<std::string>{"Not enough resources"}));
    EXPECT_EQ(PM::wood, 0);
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(kSlot1)));

    // Paid at once, its end saved and the stocks that paid with it.
    Stage::grant(GI::wood, 150);
    Stage::grant(GI::happy, 25);
    stage.pressStart(kSlot1);
    EXPECT_EQ(PM::wood, 30);
    EXPECT_EQ(PM::happy, 5);
    EXPECT_EQ(eng::SaveFile::load("wood", -1), 30);
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket_Item::timeKey(kSlot1)), 60.0, 0.1);
    EXPECT_TRUE(row->keyTimeExisted);
    EXPECT_FALSE(row->btnStart->activeSelf());
    EXPECT_FALSE(row->btnClaim->activeSelf());
    EXPECT_TRUE(row->uIShiny->activeSelf());
    // The cells show only their need now.
    EXPECT_EQ(Stage::textOf(stage.cellsOf(kSlot1)[0]->txt), "120");
    // A second start of a started order pays nothing.
    row->onStartClick();
    EXPECT_EQ(PM::wood, 30);

    // Units made so far, counted from the time that has run.
    stage.host.advance(30.0, 0.25);
    EXPECT_EQ(Stage::textOf(row->productNum), "2/4");
    EXPECT_EQ(Stage::textOf(row->timeTxt).substr(0, 13), "Complete in: ");
    row->onClaimClick();
    EXPECT_TRUE(eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(kSlot1))) << "claimed before its end";

    stage.host.advance(31.0, 0.25);
    EXPECT_EQ(Stage::textOf(row->timeTxt), "Order complete");
    EXPECT_EQ(Stage::textOf(row->productNum), "4/4");
    EXPECT_TRUE(row->btnClaim->activeSelf());
    EXPECT_FALSE(row->btnStart->activeSelf());
    EXPECT_FALSE(row->uIShiny->activeSelf());

    // The claim: the reward flies to its counter, the slot empties, the mission counts it.
    const int coin = PM::coin;
    stage.pressClaim(kSlot1);
    EXPECT_EQ(stage.row(kSlot1), nullptr);
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(kSlot1)));
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(kSlot1)));
    EXPECT_EQ(stage.missions->counted, 1);
    stage.host.advance(3.0);
    EXPECT_EQ(PM::coin, coin + 1000);

    // The other slot keeps its order; the claimed one stays empty until the renewal.
    ASSERT_NE(stage.row(kSlot2), nullptr);
    EXPECT_TRUE(eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(kSlot2)));
    stage.dialog()->fill(kSlot1);
    EXPECT_EQ(stage.row(kSlot1), nullptr);
    EXPECT_FALSE(stage.dialog()->notorder->activeSelf());

    // A mission about something else hears nothing of a claim.
    MissonPanel::currentMission = MissonPanel::MissonBean(GI::wood, 3, "Wood", GI::coin, 10);
    Stage::grant(GI::food, 60);
    Stage::grant(GI::happy, 10);
    stage.pressStart(kSlot2);
    stage.host.advance(36.0, 0.25);
    stage.pressClaim(kSlot2);
    EXPECT_EQ(stage.missions->counted, 1);
    stage.host.advance(3.0);
    EXPECT_TRUE(stage.dialog()->notorder->activeSelf());

    stage.press(stage.dialog()->gameObject()->find("Panel/ButtonClose"));
    EXPECT_FALSE(stage.shown());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(SuperMarketOrdersTest, TwoStartsInOneSecondCannotPayFromStockThatIsGone)
{
    stage.load();
    Stage::saveRenewalIn(3000);
    Stage::saveOrder(kSlot1, 2, GI::coin, 4); // wood 120, happy 20
    Stage::saveOrder(kSlot2, 3, GI::coin, 2); // Book: wood 100, happy 10
    stage.open();
    Stage::grant(GI::wood, 150);
    Stage::grant(GI::happy, 40);
    stage.host.advance(1.1);
    for (const ItemCanReload* cell : stage.cellsOf(kSlot2)) ASSERT_TRUE(cell->CheckOk());

    // Both in the same second: the second row's cells still show the stock the first spent.
    stage.row(kSlot1)->onStartClick();
    EXPECT_EQ(PM::wood, 30);
    const ItemCanReload* wood = stage.cellsOf(kSlot2).front();
    ASSERT_EQ(wood->item, GI::wood);
    EXPECT_TRUE(wood->CheckOk()) << "the cell has not refreshed yet";
    stage.row(kSlot2)->onStartClick();
    EXPECT_FALSE(wood->CheckOk()) << "the click read the stock as it stands";
    EXPECT_EQ(PM::wood, 30);
    EXPECT_EQ(PM::happy, 20);
    EXPECT_FALSE(stage.row(kSlot2)->keyTimeExisted);
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(kSlot2)));
    EXPECT_EQ(stage.redToasts, (std::vector<std::string>{"Not enough resources"}));
}

TEST_F(SuperMarketOrdersTest, RenewalEveryTenMinutesReplacesOnlyOfferedOrders)
{
    stage.load();
    // No renewal saved: the orders are drawn at the first opening.
    stage.random.ints = {0, 25, 4, 1, 25, 4};
    stage.open();
    ASSERT_NE(stage.row(kSlot1), nullptr);
    ASSERT_NE(stage.row(kSlot2), nullptr);
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 600.0, 1.0);
    stage.host.advance(1.0);
    EXPECT_EQ(Stage::textOf(stage.dialog()->timeNewComingTxt).substr(0, 23), "New order coming in: 09");

    grantFor(stage, kSlot1);
    stage.pressStart(kSlot1); // 40 Food Cans: 640 s
    DialogSuperMarket_Item* running = stage.row(kSlot1);
    DialogSuperMarket_Item* offered = stage.row(kSlot2);
    const eng::Ref<eng::GameObject> offeredObject = offered->gameObject();
    const float offeredX = offeredObject->transform().position().x;

    // The renewal: the offered row gives up its slot and slides away; 1.4 s later a new one.
    stage.random.ints = {1, 0, 8};
    stage.host.advance(597.0, 0.25);
    ASSERT_EQ(stage.row(kSlot2), offered);
    for (int i = 0; i < 100 && !offered->isLeaving(); ++i) stage.host.frame(0.05);
    ASSERT_TRUE(offered->isLeaving());
    EXPECT_EQ(stage.row(kSlot2), nullptr);
    // The slot's new order is drawn and saved at once; only its row waits.
    EXPECT_EQ(eng::SaveFile::load(DialogSuperMarket_Item::idKey(kSlot2), -1), 1);
    stage.host.advance(0.5, 0.05);
    ASSERT_TRUE(offeredObject);
    EXPECT_GT(offeredObject->transform().position().x, offeredX + 2.0f);
    stage.host.advance(0.7, 0.05);
    EXPECT_FALSE(offeredObject) << "gone after its slide";
    EXPECT_EQ(stage.row(kSlot2), nullptr);
    stage.host.advance(0.4, 0.05);
    ASSERT_NE(stage.row(kSlot2), nullptr);
    EXPECT_EQ(stage.row(kSlot2)->productBean.id, 1);
    EXPECT_EQ(stage.row(kSlot2)->ProductNumber, 80);
    EXPECT_EQ(stage.row(kSlot2)->gameItemRewand, GI::food);
    // The running order stays, with its slot.
    EXPECT_EQ(stage.row(kSlot1), running);
    EXPECT_TRUE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(kSlot1)));
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 598.0, 2.0);
    stage.host.advance(1.0);
    EXPECT_EQ(stage.dialog()->grid->childCount(), 2) << "the old row is gone";
}

TEST_F(SuperMarketOrdersTest, OverdueRenewalAtAnOpening)
{
    stage.load();
    // An order held: the renewal waits 15 s.
    Stage::saveRenewalIn(-100);
    Stage::saveOrder(kSlot1, 0, GI::coin, 40);
    stage.open();
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 15.0, 0.5);
    ASSERT_NE(stage.row(kSlot1), nullptr);
    EXPECT_EQ(stage.row(kSlot2), nullptr);
    stage.host.advance(17.5, 0.25);
    EXPECT_NE(stage.row(kSlot2), nullptr);
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 598.0, 2.0);

    // No order held: the first tick renews.
    stage.restart();
    Stage::clearOrders();
    Stage::saveRenewalIn(-100);
    stage.open();
    EXPECT_TRUE(stage.dialog()->notorder->activeSelf());
    stage.host.advance(2.5, 0.1);
    EXPECT_NE(stage.row(kSlot1), nullptr);
    EXPECT_NE(stage.row(kSlot2), nullptr);
    stage.host.advance(1.0);
    EXPECT_FALSE(stage.dialog()->notorder->activeSelf());
}

TEST_F(SuperMarketOrdersTest, OrdersAndTheirTimersSurviveARestart)
{
    stage.load();
    stage.random.ints = {0, 25, 4, 1, 4, 6};
    stage.open();
    grantFor(stage, kSlot1);
    stage.pressStart(kSlot1); // 640 s
    const int units2 = stage.row(kSlot2)->ProductNumber;

    // Away for 300 s: the order runs on, the offer and the renewal time are kept.
    stage.host.clock().advanceWall(300.0);
    stage.restart();
    stage.open();
    DialogSuperMarket_Item* running = stage.row(kSlot1);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->keyTimeExisted);
    EXPECT_NEAR(running->travelTime_Total.totalSeconds(), 340.0, 2.0);
    EXPECT_FALSE(running->btnStart->activeSelf());
    EXPECT_FALSE(running->btnClaim->activeSelf());
    EXPECT_EQ(stage.row(kSlot2)->productBean.id, 1);
    EXPECT_EQ(stage.row(kSlot2)->ProductNumber, units2);
    EXPECT_EQ(stage.row(kSlot2)->gameItemRewand, GI::stone);
    EXPECT_EQ(stage.dialog()->travelTime_Total.totalSeconds() > 290.0, true);

    // Hidden for 100 s of play: the rows did not tick, and read their end again when shown.
    DialogSuperMarket::Hide();
    stage.host.advance(100.0, 0.25);
    stage.open();
    EXPECT_NEAR(running->travelTime_Total.totalSeconds(), 240.0, 2.0);

    // Away past its end: complete at the next opening, the renewal overdue but held off 15 s.
    stage.host.clock().advanceWall(400.0);
    stage.restart();
    stage.open();
    ASSERT_NE(stage.row(kSlot1), nullptr);
    EXPECT_TRUE(stage.row(kSlot1)->isComplete());
    EXPECT_TRUE(stage.row(kSlot1)->btnClaim->activeSelf());
    stage.host.advance(1.0);
    EXPECT_EQ(Stage::textOf(stage.row(kSlot1)->timeTxt), "Order complete");
    EXPECT_NEAR(Stage::secondsUntilSaved(DialogSuperMarket::kTimeNewComingKey), 14.0, 1.5);
    // Paused and resumed: the row reads its end again.
    stage.host.pause(true);
    stage.host.pause(false);
    EXPECT_TRUE(stage.row(kSlot1)->isComplete());
}

TEST_F(SuperMarketOrdersTest, DamagedSavedSlotsStayInsideTheirTables)
{
    struct Case {
        const char* what;
        int id, reward;
        int product;
        GI item;
    };
    const Case cases[] = {
        {"past the end", 99, 500, 16, static_cast<GI>(kGameItemCount - 1)},
        {"negative", -5, -1, 0, GI::coin},
        {"in range", 7, static_cast<int>(GI::gold), 7, GI::gold},
    };
    stage.load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogSuperMarket::Hide();
        if (DialogSuperMarket* dialog = stage.dialog())
            for (DialogSuperMarket_Item* row : dialog->grid->getComponentsInChildren<DialogSuperMarket_Item>(true))
                stage.host.scene().destroy(row->gameObject());
        stage.host.frame();
        Stage::saveRenewalIn(300);
        eng::SaveFile::save(DialogSuperMarket_Item::idKey(kSlot1), c.id);
        eng::SaveFile::save(DialogSuperMarket_Item::rewandKey(kSlot1), c.reward);
        eng::SaveFile::save(DialogSuperMarket_Item::productNumberKey(kSlot1), 5);
        stage.open();
        DialogSuperMarket_Item* row = stage.row(kSlot1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->productBean.id, c.product);
        EXPECT_EQ(row->gameItemRewand, c.item);
    }
}

TEST_F(SuperMarketOrdersTest, UpgradeButtonWaitsForTheSupermarketsConstruction)
{
    stage.load();
    Stage::saveRenewalIn(300);
    stage.open();
    eng::GameObject* upgrade = stage.dialog()->gameObject()->find("Panel/ButtonUpgrade");
    eng::SaveFile::save("SuperMarketBuildingTimeEnd", eng::DateTime::now().addSeconds(100));
    stage.press(upgrade);
    EXPECT_EQ(stage.redToasts, (std::vector<std::string>{"Building upgrade in progress"}));
    EXPECT_TRUE(stage.shown());
    EXPECT_TRUE(stage.upgradeOpened.empty());

    eng::SaveFile::deleteKey("SuperMarketBuildingTimeEnd");
    stage.press(upgrade);
    EXPECT_FALSE(stage.shown());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(stage.upgradeOpened, (std::vector<std::string>{"SuperMarket"}));
    EXPECT_NE(UIControl::instane->locationGO.get(), nullptr) << "the marker is on the supermarket";
}

TEST_F(SuperMarketOrdersTest, HiddenFromOutsideTheModalFlagIsTheCallersToSet)
{
    stage.load();
    DialogSuperMarket::Hide(); // nothing to hide yet
    Stage::saveRenewalIn(300);
    stage.open();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);

    // A screen that holds the flag itself keeps it held after hiding the orders.
    DialogSuperMarket::Hide();
    EXPECT_FALSE(stage.shown());
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    // The offline dialog clears it as it hides them, and nothing sets it again.
    stage.open();
    DialogSuperMarket::Hide();
    SettingLoad::isShowingDialogConfirm = false;
    stage.host.advance(2.0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    // Created once: shown again, the same dialog.
    DialogSuperMarket* first = stage.dialog();
    stage.open();
    EXPECT_EQ(stage.dialog(), first);
    EXPECT_EQ(UIControl::instane->gameObject()->getComponentsInChildren<DialogSuperMarket>(true).size(), 1u);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
}

} // namespace
