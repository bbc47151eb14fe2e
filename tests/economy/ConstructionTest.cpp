// Construction and unlocking: a site's lock by hall level, a construction's whole life on the
// simulated clock and across restarts, the upgrade marker and mission counting.
#include "EconomyTestScene.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Time.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <utility>

using namespace economytest;

namespace {

// Records what the bus carries under the names it is given.
class EventRecorder : public eng::Component {
public:
    // Has to be filled before the component is enabled, because the subscriptions are made once,
    // in onEnable. The fixture sets it right after adding the component, while the scene is still
    // being built.
    std::vector<std::string> names;
    std::vector<std::pair<std::string, int>> got;
    // Keeps the text and the number of each event in the order of arrival and drops the object.
    void on(eng::GameObject*, std::string param, int param2) { got.emplace_back(std::move(param), param2); }

protected:
    void onEnable() override
    {
        for (const std::string& n : names) EventManager::StartListening(n, this, &EventRecorder::on);
    }
};

// Two things decide what a construction does here: the wall clock of the host, which also runs
// while the app is closed, and the save file, which survives a reopen. The scene objects do not,
// so the pointers below are renewed by every load.
class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetStatics();
        EconomyLinks::toast = [this](const std::string& text, eng::Color color) {
            toasts.push_back(text);
            toastColors.push_back(color);
        };
        // Captured log lines stay from test to test; one test searches them and must not find an
        // older message.
        eng::Log::clearCaptured();
    }
    void TearDown() override { EconomyLinks::reset(); }

    // The city: bus, builders' counter, mission recorder and one site under `parentName`.
    void load(const std::string& parentName = "1", int sceneLevel = 0, int costRows = 3,
              std::vector<int> times = {600, 600, 600})
    {
        // With the defaults the site has three price rows and 600 s for each level. The parent's
        // name matters too, since the hall level that opens the site is read from it.
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            workers = addCounter(scene, GameItem::worker);
            missions = scene.createObject("Recorder")->addComponent<EventRecorder>();
            missions->names = {"Misson"};
            site = addSite(scene, parentName, "House1", sceneLevel, costRows, times);
        });
        host.frame();
    }
    // A fresh run of the app over the same save file, with builders not yet handed out.
    void reopen(double secondsAway, const std::string& parentName = "1")
    {
        // The app is shut down before the clock moves, so no tick sees the time pass. The
        // countdown has to work out the gap from the saved times alone.
        host.shutdown();
        host.clock().advanceWall(secondsAway);
        host.restart();
        // Both builders are free again, as after a real start. A resumed construction therefore
        // has to take its builder itself, or the count would stay at 2.
        PlayerManager::worker = PlayerManager::workerAll = 2;
        load(parentName);
    }
    // Null when no construction shows. An object marked for destruction can still be found under
    // the site for a while, so it is treated as gone.
    BuildingTimeUnlock* countdown() const
    {
        eng::GameObject* go = site.object->find("BuildingTimeUnlock");
        return go && !go->isDestroying() ? go->getComponent<BuildingTimeUnlock>() : nullptr;
    }
    // Only for use while a countdown exists; it does not check for null.
    std::string countdownText() const { return countdown()->txt->text(); }

    eng::TestHost host;
    Site site;
    ItemZone* workers = nullptr;
    EventRecorder* missions = nullptr;
    std::vector<std::string> toasts;
    std::vector<eng::Color> toastColors;
};

TEST_F(ConstructionTest, ConstructionHoldsABuilderCountsDownAndRaisesTheLevel)
{
    ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
    load();
    // Set before the start, because the countdown's title and the closing toast are made from it.
    site.bean->nameOfBuildingID = WordIDs::House;
    ASSERT_EQ(site.bean->level, 0);
    site.control->startBuilding();
    host.frame();
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->title->text(), "House");
    EXPECT_EQ(PlayerManager::worker, 1);
    // Free builders come first, then all of them.
    EXPECT_EQ(workers->txt->text(), "1/2");
    EXPECT_TRUE(eng::SaveFile::keyExists("House1BuildingTimeStart"));
    const eng::DateTime end = eng::SaveFile::load("House1BuildingTimeEnd", eng::DateTime());
    // The end is saved as a point on the wall clock and not as a remaining time, which is what
    // lets it run on while the app is closed. The small tolerance covers the frame since the
    // start.
    EXPECT_NEAR((end - eng::DateTime::now()).totalSeconds(), 600.0, 0.1);
    EXPECT_EQ(site.kind->tapBlock(), BuildingParrent::TapBlock::Constructing);

    site.control->startBuilding(); // ignored while one runs
    host.advance(300.0, 0.25);
    // Still one free: had the second start been accepted, it would have taken the other builder as
    // well.
    EXPECT_EQ(PlayerManager::worker, 1);
    // One frame ran before the 300 s, so slightly less than 300 s is left, and the text cuts
    // fractions off: 4m 59s and not 5m 0s.
    EXPECT_EQ(countdownText(), "4m 59s");
    EXPECT_EQ(site.bean->level, 0);

    // Together with the first half this passes 600 s by about one second, enough for the tick that
    // notices the end.
    host.advance(301.0, 0.25);
    EXPECT_EQ(site.bean->level, 1);
    EXPECT_EQ(site.kind->upgrades, 1);
    // The default of -9 is no possible level, so a level that was never saved cannot pass for a
    // saved one.
    EXPECT_EQ(eng::SaveFile::load("House1", -9), 1);
    EXPECT_EQ(PlayerManager::worker, 2);
    // Both keys have to go. A remaining end time would keep the site blocked for taps, and a later
    // start of the app would take the construction up again.
    EXPECT_FALSE(eng::SaveFile::keyExists("House1BuildingTimeStart"));
    EXPECT_FALSE(eng::SaveFile::keyExists("House1BuildingTimeEnd"));
    EXPECT_EQ(site.kind->tapBlock(), BuildingParrent::TapBlock::None);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "House upgrade complete!");
    EXPECT_EQ(toastColors[0], EconomyLinks::kGreen);
    host.frame();
    EXPECT_EQ(countdown(), nullptr);
}

TEST_F(ConstructionTest, RestartInTheMiddleResumesAndTakesTheBuilderAgain)
{
    load();
    site.control->startBuilding();
    host.advance(10.0, 0.25);
    reopen(90.0);
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(PlayerManager::worker, 1);
    // 10 s ran before the closing and 90 s during it, so 500 of the 600 s are left.
    EXPECT_NEAR(countdown()->travelTime_Second, 500.0, 1.5);
    EXPECT_EQ(site.kind->tapBlock(), BuildingParrent::TapBlock::Constructing);

    // Five seconds short of the end nothing may have happened yet; the next 10 s cross it.
    host.advance(495.0, 0.25);
    EXPECT_EQ(site.bean->level, 0);
    host.advance(10.0, 0.25);
    EXPECT_EQ(site.bean->level, 1);
    EXPECT_EQ(PlayerManager::worker, 2);
}

TEST_F(ConstructionTest, RestartAfterTheEndFinishesAboutFiveSecondsLater)
{
    load();
    site.control->startBuilding();
    host.advance(1.0);
    // 701 of the 600 s have passed, so the construction is overdue at the start. It still shows a
    // short countdown and holds a builder before it completes.
    reopen(700.0);
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(PlayerManager::worker, 1);
    // The two steps put the end between 4 and 7 s after the start, around the five seconds an
    // overdue construction gets.
    host.advance(4.0, 0.25);
    EXPECT_EQ(site.bean->level, 0);
    host.advance(3.0, 0.25);
    EXPECT_EQ(site.bean->level, 1);
    EXPECT_EQ(PlayerManager::worker, 2);
    EXPECT_EQ(eng::SaveFile::load("House1", -9), 1);
}

TEST_F(ConstructionTest, TimeAwayWhilePausedCountsAndCompletionWaitsForTheOfflineDialog)
{
    load("1", 0, 3, {100});
    site.control->startBuilding();
    host.advance(10.0, 0.25);
    host.pause(true);
    host.clock().advanceWall(50.0);
    // Set before the resume, so the dialog already counts as open when the countdown takes in the
    // time away.
    OfflineManager::dialogOfflineShowing = true;
    host.pause(false);
    // 100 s less 10 played and 50 in the background leaves 40.
    EXPECT_NEAR(countdown()->travelTime_Second, 40.0, 1.0);
    // 60 s is more than the 40 left, so only the dialog can be holding the level back.
    host.advance(60.0, 0.25);
    EXPECT_EQ(site.bean->level, 0) << "waits while the offline dialog shows";
    OfflineManager::dialogOfflineShowing = false;
    // The countdown keeps trying once its time is up, so a little over a second after the dialog
    // closes is enough.
    host.advance(1.5, 0.25);
    EXPECT_EQ(site.bean->level, 1);
}

// Times outside the calendar in a well-signed save (a damaged disk, a hand edit) read as now:
// the construction ends as an overdue one, with no arithmetic on the raw figures.
TEST_F(ConstructionTest, ADamagedSavedConstructionTimeReadsAsNow)
{
    // The two ends of the 64-bit range, once each way round. Subtracting one from the other does
    // not fit into the type, and signed overflow is undefined in C++.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {INT64_MAX, INT64_MIN},
        {INT64_MIN, INT64_MAX},
    };
    for (const auto& [start, end] : cases) {
        host.shutdown();
        host.restart();
        resetStatics();
        // The first case ends with level 1 in the save; without this the second would not start
        // from 0.
        eng::SaveFile::deleteKey("House1");
        load();
        // Written only after the first load, so that site does not pick them up; the reopen below
        // is the start that reads them.
        eng::SaveFile::save("House1BuildingTimeStart", eng::DateTime(start));
        eng::SaveFile::save("House1BuildingTimeEnd", eng::DateTime(end));
        reopen(0.0);
        ASSERT_NE(countdown(), nullptr) << start;
        // Whatever the raw figures say, the wait is never longer than that of an overdue
        // construction.
        EXPECT_LE(countdown()->travelTime_Second, BuildingTimeUnlock::kOverdueSeconds) << start;
        host.advance(BuildingTimeUnlock::kOverdueSeconds + 1.0, 0.25);
        EXPECT_EQ(site.bean->level, 1) << start;
        EXPECT_FALSE(site.bean->isConstructionRunning()) << start;
    }
}

TEST_F(ConstructionTest, ATutorialConstructionLastsThreeSeconds)
{
    load();
    // The table says 600 s for this level, so finishing between 2.5 and 4 s shows that the
    // tutorial time replaces it.
    Tutorial::isTutorialRunning = true;
    site.control->startBuilding();
    host.advance(2.5, 0.25);
    EXPECT_EQ(site.bean->level, 0);
    host.advance(1.5, 0.25);
    EXPECT_EQ(site.bean->level, 1);
}

TEST_F(ConstructionTest, MissingConstructionTimeStartsNothing)
{
    // The empty list leaves the site without a time for its next level. The start has to give up
    // before it takes a builder or saves a time, or the builder would never come back.
    load("1", 0, 3, {});
    site.control->startBuilding();
    host.frame();
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_EQ(PlayerManager::worker, 2);
    EXPECT_FALSE(site.bean->isConstructionRunning());
}

TEST_F(ConstructionTest, TheLastLevelStaysAtTheTopAndDropsTheMarker)
{
    // Level 2 with three price rows is one step below the top: the construction uses the last row
    // and ends at level 3.
    load("1", 2, 3);
    auto* marker = host.scene().createObject("Noty", site.object);
    site.control->notyUpgradeGo = marker;
    site.control->startBuilding();
    host.advance(602.0, 0.25);
    EXPECT_EQ(site.bean->level, 3);
    // The marker is looked at on a later tick than the one that raises the level, so it gets one
    // more second before it has to be gone.
    host.advance(1.0);
    EXPECT_FALSE(site.control->notyUpgradeGo);
}

TEST_F(ConstructionTest, UpgradeMarkerFollowsThePriceAndHidesDuringAConstruction)
{
    load("1", 2, 3);
    auto* marker = host.scene().createObject("Noty", site.object);
    site.control->notyUpgradeGo = marker;
    PlayerManager::coin = 299; // row 2 costs 300 coin
    // The marker is refreshed about once a second and not when the coins change, so a second has
    // to pass after every change.
    host.advance(1.0);
    EXPECT_FALSE(marker->activeSelf());
    // Having exactly the price is enough.
    PlayerManager::coin = 300;
    host.advance(1.0);
    EXPECT_TRUE(marker->activeSelf());
    site.control->startBuilding();
    host.advance(1.0);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ConstructionTest, SiteOpensWhenTheHallReachesItsParentsLevel)
{
    load("3", -1);
    EXPECT_EQ(site.control->unlockByHallLevel, 3);
    EXPECT_EQ(site.bean->level, -1);
    EXPECT_NE(site.object->find("Trees"), nullptr);
    EXPECT_EQ(site.kind->tapBlock(), BuildingParrent::TapBlock::Locked);

    // The event alone opens nothing: the site compares the hall level with its own, and 2 is below
    // 3.
    PlayerManager::hallLevel = 2;
    EventManager::TriggerEvent("CityHallUpgraded", nullptr, "", 0);
    EXPECT_EQ(site.bean->level, -1);

    // The hall level has to be raised before the event is sent, because the site reads it while
    // handling the event.
    PlayerManager::hallLevel = 3;
    EventManager::TriggerEvent("CityHallUpgraded", nullptr, "", 0);
    // The trees are replaced by the building ground, and this frame lets the old object actually
    // leave the scene.
    host.frame();
    EXPECT_EQ(site.bean->level, 0);
    EXPECT_EQ(site.object->find("Trees"), nullptr);
    EXPECT_NE(site.object->find("BuildI"), nullptr);
    EXPECT_FALSE(eng::SaveFile::keyExists("House1")) << "the unlock is recomputed, never written";
}

TEST_F(ConstructionTest, AParentWithoutANumberKeepsHallLevelOneAndSaysSo)
{
    // The name holds no number, so the site falls back to level 1, which the hall already has, and
    // it opens during the load.
    load("Decorations", -1);
    EXPECT_EQ(site.control->unlockByHallLevel, 1);
    EXPECT_EQ(site.bean->level, 0);
    // The message names the parent, so the wrongly named object can be found in the scene.
    EXPECT_TRUE(eng::Log::contains("Decorations"));
}

TEST(BuildingUnlockControlNames, ParentNamesGiveWholeNumbersOnly)
{
    EXPECT_EQ(BuildingUnlockControl::unlockLevelFromName("4"), 4);
    EXPECT_EQ(BuildingUnlockControl::unlockLevelFromName("10"), 10);
    EXPECT_EQ(BuildingUnlockControl::unlockLevelFromName(""), std::nullopt);
    // One stray character rejects the whole name. A parser that stops at the first letter would
    // give 4 here.
    EXPECT_EQ(BuildingUnlockControl::unlockLevelFromName("4a"), std::nullopt);
    EXPECT_EQ(BuildingUnlockControl::unlockLevelFromName("Site"), std::nullopt);
}

TEST_F(ConstructionTest, CompletionCountsForTheMissionOnItsKind)
{
    // Mission is what the player is asked to build, kind is what gets built. The second case shows
    // that the two need not be equal: an iconhigh building also counts for an iconhouse mission,
    // but not for an iconbank one.
    struct Case {
        GameItem mission;
        GameItem kind;
        bool counts;
    };
    const Case cases[] = {
        {GameItem::iconhouse, GameItem::iconhouse, true},
        {GameItem::iconhouse, GameItem::iconhigh, true},
        {GameItem::iconbank, GameItem::iconhigh, false},
        {GameItem::iconbank, GameItem::iconbank, true},
    };
    for (const Case& c : cases) {
        resetStatics();
        // Every case gets a new scene and with it a new recorder, so the event count starts from
        // zero. The construction time is a single second.
        load("1", 0, 3, {1});
        site.bean->iconBuilding = c.kind;
        MissonPanel::currentMission = MissonPanel::MissonBean(c.mission, 5, "", GameItem::coin, 10);
        site.control->startBuilding();
        host.advance(3.0, 0.25);
        // Without a finished construction there would be no event, and the cases that expect none
        // would pass for the wrong reason.
        ASSERT_EQ(site.bean->level, 1);
        EXPECT_EQ(missions->got.size(), c.counts ? 1u : 0u)
            << static_cast<int>(c.mission) << " / " << static_cast<int>(c.kind);
        // The finished level is saved, and the next case would otherwise load at 1 instead of 0.
        eng::SaveFile::deleteKey("House1");
    }
}

TEST_F(ConstructionTest, CameraFollowsAFinishedBuildingOnlyWithTheSettingAndNoTutorial)
{
    struct Case {
        bool setting;
        bool tutorial;
        bool moves;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        resetStatics();
        int moves = 0;
        // The hooks hold references to variables of this round, so each round sets its own, and
        // TearDown drops the last ones.
        EconomyLinks::focusCameraAfterBuild = [&] { return c.setting; };
        EconomyLinks::moveToBuildingDone = [&](eng::GameObject* building) {
            EXPECT_EQ(building, site.object);
            ++moves;
        };
        load("1", 0, 3, {1});
        // Set after the load and before the start, because the start is where the tutorial time is
        // chosen.
        Tutorial::isTutorialRunning = c.tutorial;
        site.control->startBuilding();
        // Four seconds cover both lengths: one second from the table, or three while the tutorial
        // runs.
        host.advance(4.0, 0.25);
        ASSERT_EQ(site.bean->level, 1);
        EXPECT_EQ(moves, c.moves ? 1 : 0) << c.setting << c.tutorial;
        eng::SaveFile::deleteKey("House1");
    }
}

TEST(BuildingTimeUnlockText, FormChangesAtOneMinuteAndOneHour)
{
    // Fractions are cut, not rounded: 59.9 stays 59s. The parts are not padded, and hours do not
    // turn into days: 93784 = 26 * 3600 + 3 * 60 + 4. A time slightly below zero, as on the last
    // tick, shows as 0s.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0s"},          {45.0, "45s"},           {59.9, "59s"},          {60.0, "1m 0s"},
        {125.0, "2m 5s"},     {3599.0, "59m 59s"},     {3600.0, "1h 0m 0s"},   {93784.0, "26h 3m 4s"},
        {-0.5, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BuildingTimeUnlock::countdownText(seconds), text) << seconds;
}

} // namespace
