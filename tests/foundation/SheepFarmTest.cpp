// The sheep farm: a fresh farm, buying slots, placing sheep and their growth times, a slot's
// life across restarts with the wall clock moved on and the time zone changed, unreadable
// saved times, the countdown text and the flying sheep.
#include "SideFixture.h"

#include "foundation/CommonFarming.h"
#include "foundation/DialogFarm.h"
#include "foundation/EventNames.h"
#include "foundation/ItemSheepFarm.h"

#include "platform/DateTime.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

namespace {

using side_test::textOf;
// The farm's own save file. Calls that leave this argument out go to the main save file.
const std::string kFile = CommonFarming::FILECOMMON;

class SheepFarmTest : public ::testing::Test {
protected:
    side_test::SideStage stage;

    // The half second run here counts as elapsed time, which the checks on remaining growth have
    // to allow for.
    void open()
    {
        DialogFarm::Show(100);
        stage.host.advance(0.5);
    }
    eng::GameObject* slot(int i) { return stage.hud("DialogFarm/Panel/Slots/" + std::to_string(i)); }
    // Looks the slot up again on each call, so it stays usable after a restart has rebuilt the
    // dialog. The slot has to exist, as the result is dereferenced unchecked.
    ItemSheepFarm& item(int i) { return *slot(i)->getComponent<ItemSheepFarm>(); }
    void tapSlot(int i, const char* button) { stage.tap("DialogFarm/Panel/Slots/" + std::to_string(i) + "/" + button); }
    // Also false for a reference that holds no object. It reads the object's own switch, not
    // whether its parents are active.
    static bool shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
    // Writes the stock and the coins straight to the save file. The tests call it after the load
    // and before the farm opens.
    static void seed(int sheep, double coin)
    {
        eng::SaveFile::save(CommonFarming::KEY_SHEEP, sheep, kFile);
        eng::SaveFile::save(CommonFarming::KEY_COIN, coin, kFile);
    }
    // Empty for a slot that never held a sheep and the word "null" for one that was collected, so
    // the tests can tell the two apart.
    static std::string target(int i) { return eng::SaveFile::load(ItemSheepFarm::kTimeTargetKey + std::to_string(i), "", kFile); }
};

TEST_F(SheepFarmTest, AFreshFarmRefusesASheepAndASlotItCannotPay)
{
    stage.load();
    open();
    EXPECT_EQ(textOf(stage.hud("DialogFarm/Panel/Stock/SheepTotal")), "0");
    // Slot 0 is open, slot 1 is for sale, the rest wait behind it.
    EXPECT_FALSE(item(0).locked);
    EXPECT_TRUE(shown(item(0).btnAdd));
    EXPECT_TRUE(item(1).locked);
    EXPECT_TRUE(shown(item(1).btnLock));
    EXPECT_EQ(item(1).textCoinUnlock->text(), "1000");
    EXPECT_FALSE(slot(2)->activeSelf());

    tapSlot(0, "btnAdd");
    tapSlot(1, "btnLock");
    stage.host.frame();
    // The messages come in the order of the taps, one for each refusal.
    EXPECT_EQ(stage.toasts(), (std::vector<std::string>{"There are no sheep", "Not enough coin"}));
    EXPECT_EQ(target(0), "");
    EXPECT_TRUE(item(1).locked);
    // A refused purchase must not even write the balance back, so the key still does not exist.
    EXPECT_FALSE(eng::SaveFile::keyExists("coin", kFile));
    // Nothing of the farm reaches the main save file.
    EXPECT_FALSE(eng::SaveFile::keyExists(CommonFarming::KEY_SHEEP));
}

TEST_F(SheepFarmTest, BuyingASlotWithExactlyItsPriceOpensItAndShowsTheNext)
{
    stage.load();
    // Exactly the price, to test the limit: a comparison that asked for more than 1000 would
    // refuse here, and one that passes leaves 0.
    seed(0, 1000.0);
    open();
    tapSlot(1, "btnLock");
    stage.host.advance(1.0);
    EXPECT_FALSE(item(1).locked);
    // With -1 as the default, a balance that was never saved cannot pass for 0. The lock below
    // works alike: its default is true, so false must really be stored.
    EXPECT_EQ(eng::SaveFile::load("coin", -1.0, kFile), 0.0);
    EXPECT_FALSE(eng::SaveFile::load("SlotSheepFarm1Lock", true, kFile));
    EXPECT_TRUE(shown(item(1).btnAdd));
    EXPECT_FALSE(shown(item(1).CoinPanel));
    EXPECT_TRUE(slot(2)->activeSelf());
    EXPECT_NEAR(slot(2)->transform().localScale().x, 1.0f, 1e-3f);

    // The bought slot stays bought.
    stage.restart();
    open();
    EXPECT_FALSE(item(1).locked);
    EXPECT_TRUE(slot(2)->activeSelf());
    EXPECT_TRUE(item(2).locked);
}

TEST_F(SheepFarmTest, EachSheepGrowsAnHourLongerThanTheOnesAlreadyGrowing)
{
    stage.load();
    seed(5, 5000.0);
    // Opens slots 1 to 3 by writing their locks as false before the farm reads them. With slot 0,
    // open from the start, four sheep can grow at once.
    for (int i = 1; i <= 3; ++i) eng::SaveFile::save("SlotSheepFarm" + std::to_string(i) + "Lock", false, kFile);
    open();
    const eng::DateTime now = eng::DateTime::utcNow();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(slot(i)->activeSelf());
        // Each sheep already growing adds an hour to the base hour: 3600 s for slot 0 with none
        // before it, 14400 s for slot 3 with three.
        EXPECT_EQ(item(i).calculatorTime(), 3600 * (i + 1));
        tapSlot(i, "btnAdd");
        eng::DateTime at;
        ASSERT_TRUE(eng::DateTime::parseIsoUtc(target(i), at)) << target(i);
        // The reference time is taken once before the loop, so the margin of two seconds covers
        // the time the taps take.
        EXPECT_NEAR((at - now).totalSeconds(), 3600.0 * (i + 1), 2.0);
        EXPECT_TRUE(eng::SaveFile::load(ItemSheepFarm::kProgressKey + std::to_string(i), false, kFile));
    }
    // Five sheep less the four placed.
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_SHEEP, -1, kFile), 1);
    stage.host.frame();
    EXPECT_EQ(textOf(stage.hud("DialogFarm/Panel/Stock/SheepTotal")), "1");
    // A busy slot takes no second sheep.
    tapSlot(0, "btnTime");
    // Calls the method directly as well, so the refusal must come from add itself and not just
    // from the button being out of reach.
    item(0).add();
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_SHEEP, -1, kFile), 1);
}

TEST_F(SheepFarmTest, ASlotsLifeAcrossRestartsTimeZonesAndTheWallClock)
{
    stage.load();
    seed(1, 0.0);
    open();
    tapSlot(0, "btnAdd");
    stage.host.advance(2.0);
    EXPECT_TRUE(shown(item(0).btnTime));
    EXPECT_TRUE(item(0).sheepImage) << "the sheep shows 1.3 s after it is placed";
    const std::string saved = target(0);

    // Another time zone: the saved instant and the time left are the same.
    stage.restart();
    // The offset changes by nine hours, or 32400 s. A target kept in local time would miss the
    // remaining hour by far more than the margin.
    stage.host.clock().setUtcOffsetSeconds(9 * 3600);
    open();
    EXPECT_EQ(target(0), saved);
    // The 2.5 s are the two seconds run after the tap and the half second of reopening.
    EXPECT_NEAR(item(0).travelTime_Second, 3600.0 - 2.5, 2.0);
    EXPECT_TRUE(shown(item(0).btnTime));
    EXPECT_FALSE(shown(item(0).btnCollect));
    // An open slot shows its add button when the farm opens, a growing sheep in it or not.
    EXPECT_TRUE(shown(item(0).btnAdd));
    EXPECT_TRUE(item(0).sheepImage);
    // Its tap only wakes the sheep: the slot is busy and the stock stays.
    eng::SaveFile::save(CommonFarming::KEY_SHEEP, 1, kFile);
    // The stock was filled to 1 first, so a sheep is there to be taken. An unchanged target and
    // stock then show that the busy slot refused it.
    tapSlot(0, "btnAdd");
    stage.host.frame();
    EXPECT_EQ(target(0), saved);
    EXPECT_EQ(eng::SaveFile::load(CommonFarming::KEY_SHEEP, 0, kFile), 1);

    // Away for longer than the growth: grown as soon as the slot shows.
    stage.host.quit();
    stage.host.shutdown();
    // The wall clock moves while no run is alive, so the growth must come from the saved instant.
    // An hour is enough, as some seconds of it had already passed.
    stage.host.clock().advanceWall(3600.0);
    stage.host.restart();
    stage.load();
    open();
    EXPECT_TRUE(shown(item(0).btnCollect));
    EXPECT_FALSE(shown(item(0).btnTime));
    EXPECT_TRUE(shown(item(0).btnAdd));

    tapSlot(0, "btnCollect");
    stage.host.advance(1.0);
    EXPECT_EQ(eng::SaveFile::load("coin", 0.0, kFile), 500.0);
    EXPECT_EQ(target(0), "null");
    EXPECT_FALSE(item(0).sheepImage);
    EXPECT_TRUE(shown(item(0).btnAdd));
    EXPECT_FALSE(shown(item(0).btnCollect));

    stage.restart();
    open();
    // After the restart the saved "null" reads as an empty slot. It must not be treated like an
    // unreadable time, which counts as grown, or the same sheep would pay another 500.
    EXPECT_TRUE(shown(item(0).btnAdd));
    EXPECT_FALSE(shown(item(0).btnTime));
    EXPECT_FALSE(shown(item(0).btnCollect));
    EXPECT_EQ(eng::SaveFile::load("coin", 0.0, kFile), 500.0);
}

TEST_F(SheepFarmTest, AnUnreadableSavedTimeCountsAsGrown)
{
    // A month-first date, a date without the T and Z, an empty text, and one with the ISO shape
    // but a thirteenth month.
    for (const char* text : {"12/31/2026 10:00:00 PM", "2026-01-01 13:00:00", "", "2026-13-01T00:00:00Z"}) {
        SCOPED_TRACE(text);
        stage.load();
        eng::SaveFile::save(ItemSheepFarm::kTimeTargetKey + std::string("0"), text, kFile);
        eng::SaveFile::save(ItemSheepFarm::kProgressKey + std::string("0"), true, kFile);
        open();
        EXPECT_TRUE(shown(item(0).btnCollect));
        EXPECT_FALSE(shown(item(0).btnTime));
        tapSlot(0, "btnCollect");
        stage.host.advance(1.0);
        EXPECT_EQ(target(0), "null");
        // Removes this round's payout; the shutdown and restart then give the next text a new run.
        eng::SaveFile::deleteKey("coin", kFile);
        stage.host.shutdown();
        stage.host.restart();
    }
}

TEST_F(SheepFarmTest, TheCountdownTextAndItsTicks)
{
    // Hours appear only above 3600 s, so 3600 gives "60m 0s" and 3601 gives "1h 0m". With hours
    // the seconds are dropped: 5000 s is 1 h, 23 min and 20 s, shown as "1h 23m".
    const std::vector<std::pair<double, std::string>> texts = {
        {5000.0, "1h 23m"}, {125.0, "2m 5s"}, {3601.0, "1h 0m"}, {3600.0, "60m 0s"}, {59.0, "0m 59s"}, {57600.0, "16h 0m"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(ItemSheepFarm::formatRemaining(seconds), text) << seconds;

    stage.load();
    eng::SaveFile::save(ItemSheepFarm::kTimeTargetKey + std::string("0"),
                        eng::DateTime::utcNow().addSeconds(125.0).toIsoUtcString(), kFile);
    eng::SaveFile::save(ItemSheepFarm::kProgressKey + std::string("0"), true, kFile);
    open();
    // The first tick comes with the first frame.
    EXPECT_EQ(item(0).btnTimeText->text(), "2m 3s");
    // With the half second from opening this makes 122.5 s of the 125, so the sheep still grows.
    // The next three seconds pass the target.
    stage.host.advance(122.0, 0.25);
    EXPECT_TRUE(shown(item(0).btnTime));
    stage.host.advance(3.0, 0.25);
    EXPECT_TRUE(shown(item(0).btnCollect));
    EXPECT_FALSE(shown(item(0).btnTime));
    // Read with true as the default, so false means the slot really saved the end of the growth.
    EXPECT_FALSE(eng::SaveFile::load(ItemSheepFarm::kProgressKey + std::string("0"), true, kFile));
}

TEST_F(SheepFarmTest, APlacedSheepFliesFromTheStockToItsSlot)
{
    stage.load();
    seed(1, 0.0);
    open();
    tapSlot(0, "btnAdd");
    stage.host.frame();
    eng::GameObject* flying = stage.hud("DialogFarm/FlyingSheep");
    ASSERT_NE(flying, nullptr);
    // Longer than the flight, so the flying copy must have removed itself by now.
    stage.host.advance(1.5);
    EXPECT_EQ(stage.hud("DialogFarm/FlyingSheep"), nullptr);
}

} // namespace

namespace {

TEST_F(SheepFarmTest, TheTimeEventsRereadOrBringTheTargetForward)
{
    stage.load();
    eng::SaveFile::save(ItemSheepFarm::kTimeTargetKey + std::string("0"),
                        eng::DateTime::utcNow().addSeconds(1000.0).toIsoUtcString(), kFile);
    eng::SaveFile::save(ItemSheepFarm::kProgressKey + std::string("0"), true, kFile);
    open();
    EventManager::TriggerEvent(EventNames::UpdateTargetTime, nullptr, "", 0);
    // The event takes 600 s off the 1000. The slot's counter and the saved target must both move,
    // otherwise the next read would bring the old time back.
    EXPECT_NEAR(item(0).travelTime_Second, 400.0, 2.0);
    EXPECT_NEAR(ItemSheepFarm::secondsUntil(target(0)), 400.0, 2.0);

    // "UpdateTime" with "loaded" reads the saved target again; an empty slot has none.
    item(0).travelTime_Second = 5.0;
    // No frame runs between setting the 5 and checking it, so no tick can change it and an exact
    // comparison is right. Any text but "loaded" must leave the counter alone.
    EventManager::TriggerEvent(EventNames::UpdateTime, nullptr, "other", 0);
    EXPECT_EQ(item(0).travelTime_Second, 5.0);
    EventManager::TriggerEvent(EventNames::UpdateTime, nullptr, "loaded", 0);
    EXPECT_NEAR(item(0).travelTime_Second, 400.0, 2.0);
    // Slot 1 has no target, and bringing times forward must not invent one for it.
    EventManager::TriggerEvent(EventNames::UpdateTargetTime, nullptr, "", 0);
    EXPECT_EQ(target(1), "");
}

} // namespace
