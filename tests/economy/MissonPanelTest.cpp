// The mission panel: its story and repeatable tables and titles, progress from each of its
// sources (counters, finished constructions, car taps, claimed orders), what it ignores, the
// claim and its save keys, the switch to repeatable missions, and saved indexes kept in range.
#include "MissionTechStage.h"

#include "foundation/Funstion.h"

#include "platform/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace missiontechtest;

namespace {

using G = GameItem;

// The cases work through the save file and the panel's static state. loadAt writes the three keys
// the panel reads, then builds the scene, so a test can begin at a chosen point of the story
// without playing up to it. The helpers below read what the player would see, while missonValue
// and currentMission are read straight from the class.
class MissonPanelTest : public ::testing::Test {
protected:
    // The panel starts on the saved mission and progress.
    void loadAt(int story, int value = 0, int hallLevel = 1, int random = 0)
    {
        // The keys have to be written before stage.load, because the panel takes its mission and
        // progress from them as it starts; saved afterwards, they would leave the loaded panel on
        // its old state.
        eng::SaveFile::save<int>("Misson", story);
        eng::SaveFile::save<int>("missonValue", value);
        eng::SaveFile::save<int>("MissonRandom", random);
        stage.load(hallLevel);
    }
    std::string title() { return Stage::textOf(stage.hud("MissonPanel/Title")); }
    std::string progressText() { return Stage::textOf(stage.hud("MissonPanel/ProgressText")); }
    eng::Color background() { return stage.hud("MissonPanel")->getComponent<eng::Image>()->color(); }
    void tapPanel() { stage.press("MissonPanel"); }

    Stage stage;
};

TEST_F(MissonPanelTest, TablesHoldTheStoryAndRepeatableMissionsWithTheirTitles)
{
    // The titles below are compared as English text and this test loads no stage, so the language
    // table is loaded before the missions are built.
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    const auto story = MissonPanel::storyMissions();
    // An ASSERT, because the cases index the table directly up to 71, its last entry; a shorter
    // table would be read out of bounds.
    ASSERT_EQ(story.size(), 72u);
    struct Case {
        int index;
        const char* text;
        G item;
        int need;
        G reward;
        int amount;
    };
    const Case cases[] = {
        {0, "Build Sailboat Shipyard", G::iconSailboatFactory, 1, G::coin, 2000},
        {5, "Build 2 House", G::iconhouse, 2, G::coin, 500},
        {9, "Upgrade House 2 times", G::iconhouse, 2, G::coin, 2000},
        {12, "Earn more money", G::coin, 2000, G::coin, 1000},
        {15, "Collect tax from vehicles", G::car, 10, G::diamond, 5},
        {22, "Build 1 Cruise Ship Shipyard", G::iconCruieShipFactory, 1, G::coin, 2000},
        {44, "Upgrade Saw Mill 4 times", G::iconsawhill, 4, G::woodboard, 2000},
        {45, "Produce Wood Board", G::woodboard, 2500, G::woodboard, 2000},
        {61, "Produce Gold", G::gold, 500, G::diamond, 20},
        {71, "Earn more money", G::coin, 2000000, G::diamond, 10},
    };
    for (const Case& c : cases) {
        const MissonPanel::MissonBean& m = story[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(m.text, c.text) << c.index;
        EXPECT_EQ(m.item, c.item) << c.index;
        EXPECT_EQ(m.need, c.need) << c.index;
        EXPECT_EQ(m.itemRewand, c.reward) << c.index;
        EXPECT_EQ(m.reward, c.amount) << c.index;
    }

    // Repeatable needs grow with the hall level given; rewards are five diamonds each.
    const auto random = MissonPanel::randomMissions(3);
    // The loop indexes needs by the table's size and the last check reads entry 11, so a wrong
    // size has to end the test here.
    ASSERT_EQ(random.size(), 12u);
    const int needs[12] = {3000, 3000, 150000, 1500, 15, 3600, 3600, 180000, 1200, 18, 1500, 90};
    for (std::size_t i = 0; i < random.size(); ++i) {
        EXPECT_EQ(random[i].need, needs[i]) << i;
        EXPECT_EQ(random[i].itemRewand, G::diamond) << i;
        EXPECT_EQ(random[i].reward, 5) << i;
    }
    EXPECT_EQ(random[4].text, "Collect tax from vehicles");
    EXPECT_EQ(random[11].item, G::gold);
}

TEST_F(MissonPanelTest, ANewGameShowsTheFirstStoryMissionAtNothing)
{
    stage.load();
    EXPECT_TRUE(stage.panel().storyMode);
    ASSERT_TRUE(MissonPanel::currentMission);
    EXPECT_EQ(MissonPanel::currentMission->item, G::iconSailboatFactory);
    EXPECT_EQ(title(), "Build Sailboat Shipyard");
    EXPECT_EQ(progressText(), "0/1");
    // The expected text goes through the same formatter as game amounts, so this check holds the
    // value 2000 and not a particular way of shortening it.
    EXPECT_EQ(Stage::textOf(stage.hud("MissonPanel/Reward/Amount")), Funstion::ChangeNumber2(2000));
    EXPECT_FALSE(stage.panel().isDone);
    EXPECT_EQ(background().g, stage.panel().colorNormal.g);
}

TEST_F(MissonPanelTest, ProgressCountsOnlyPositiveAmountsAndNothingWhileOfflineEarningsShow)
{
    loadAt(11); // Produce Wood: 80
    struct Step {
        const char* what;
        int amount;
        bool offline;
        int value;
        bool done;
    };
    // The steps build on one another: 30, then three that add nothing, then 50 to reach exactly
    // 80, then 15 more for 95. Reaching the need counts as done, and progress is still counted
    // beyond it. Inserting or reordering a step shifts each later expected value.
    const Step steps[] = {
        {"a gain", 30, false, 30, false},
        {"zero", 0, false, 30, false},
        {"a cost", -25, false, 30, false},
        {"while offline earnings show", 40, true, 30, false},
        {"the rest", 50, false, 80, true},
        {"past the need", 15, false, 95, true},
    };
    for (const Step& s : steps) {
        // Set on every step, so the flag raised for the offline step is lowered again before "the
        // rest" is counted.
        OfflineManager::dialogOfflineShowing = s.offline;
        Stage::progress(s.amount);
        stage.host.advance(0.6);
        EXPECT_EQ(MissonPanel::missonValue, s.value) << s.what;
        EXPECT_EQ(stage.panel().isDone, s.done) << s.what;
        EXPECT_EQ(progressText(), std::to_string(s.value) + "/80") << s.what;
        // The bar stops full; the text shows the surplus.
        EXPECT_FLOAT_EQ(stage.panel().slider->value(), static_cast<float>(std::min(s.value, 80))) << s.what;
    }
    EXPECT_EQ(background().g, stage.panel().colorDone.g);
    EXPECT_FLOAT_EQ(background().r, stage.panel().colorDone.r);
    // The completion toast belongs to a panel whose button is held; this one is not.
    EXPECT_TRUE(stage.greenToasts.empty());
    // The value is already 95 of 80 here, so the toast does not depend on crossing the need at
    // that moment: one more unit of progress on a finished mission, with the button held, is
    // enough. Comparing the whole list also shows that it appears once.
    stage.panel().button->setInteractable(false);
    Stage::progress(1);
    EXPECT_EQ(stage.greenToasts, std::vector<std::string>{"Mission complete!"});
}

TEST_F(MissonPanelTest, CountersForwardGainsOfTheMissionItemWhileResourceGainsCount)
{
    loadAt(11); // Produce Wood: 80
    Stage::grant(G::wood, 20);
    EXPECT_EQ(MissonPanel::missonValue, 0) << "gains in the first seconds do not count";
    // The same grant of 20 wood is made before and after this flag is set, and the second alone
    // reaches the mission. The food is another item and the loss of 10 is no gain, so the mission
    // stands at 20 while the stock holds 20 + 20 - 10 = 30.
    PlayerManager::activeItemMisson = true;
    Stage::grant(G::wood, 20);
    Stage::grant(G::food, 50);
    Stage::grant(G::wood, -10);
    EXPECT_EQ(MissonPanel::missonValue, 20);
    EXPECT_EQ(PlayerManager::wood, 30);
}

TEST_F(MissonPanelTest, AFinishedConstructionOfTheMissionKindCompletesIt)
{
    struct Case {
        int story;
        G kind;
        int value;
    };
    // Build Sailboat Shipyard; Build 2 House (a residence counts as a house); Build Farm.
    const Case cases[] = {{0, G::iconSailboatFactory, 1}, {5, G::iconhigh, 1}, {7, G::iconwoodb, 0}};
    for (const Case& c : cases) {
        // The keys are saved by hand instead of through loadAt, because this load also needs the
        // callback that puts a building site into the scene.
        eng::SaveFile::save<int>("Misson", c.story);
        eng::SaveFile::save<int>("missonValue", 0);
        economytest::Site site;
        stage.load(1, [&](eng::Scene& s) { site = economytest::addSite(s, "1", "Site1", 0, 3, {1}); });
        // The kind is set once the site exists and before building starts, so the finished
        // construction reports the kind under test.
        site.bean->iconBuilding = c.kind;
        PlayerManager::coin = 1000;
        site.control->startBuilding();
        stage.host.advance(3.0, 0.25);
        // Makes sure the construction really finished; without it, the case that expects 0 would
        // also pass on a building that never completed.
        ASSERT_EQ(site.bean->level, 1);
        EXPECT_EQ(MissonPanel::missonValue, c.value) << c.story;
        // The cases share the id Site1, so its saved state is removed to keep one case's finished
        // building out of the next.
        eng::SaveFile::deleteKey("Site1");
        stage.restart();
    }
}

TEST_F(MissonPanelTest, CarTapsAndClaimedOrdersCountOnlyWhenTheMissionAsksForThem)
{
    loadAt(15); // Collect tax from vehicles: 10
    MissonPanel::countCarTap(nullptr);
    EXPECT_EQ(MissonPanel::missonValue, 0) << "car taps wait for resource gains to count";
    PlayerManager::activeItemMisson = true;
    MissonPanel::countCarTap(nullptr);
    MissonPanel::countCarTap(nullptr);
    // The mission asks for cars, so this order must leave the count at the 2 made by the taps.
    MissonPanel::countMarketOrder(nullptr);
    EXPECT_EQ(MissonPanel::missonValue, 2);

    // A mission on orders counts each claimed order, and no car.
    MissonPanel::currentMission = MissonPanel::MissonBean(G::marketorder, 3, "", G::coin, 10);
    MissonPanel::countMarketOrder(nullptr);
    MissonPanel::countCarTap(nullptr);
    EXPECT_EQ(MissonPanel::missonValue, 3);
}

TEST_F(MissonPanelTest, AClaimPaysMovesToTheNextStoryMissionAndSavesIt)
{
    // Starting 500 past the need shows that the surplus is dropped on a claim: the next mission
    // begins at 0, both in memory and in the save.
    loadAt(12, 2500); // Earn more money: 2000, pays 1000 coin
    EXPECT_TRUE(stage.panel().isDone);
    // Read after loading and just before the tap, so the difference is the payment alone.
    const int coin = PlayerManager::coin;
    tapPanel();
    ASSERT_EQ(stage.rewards.size(), 1u);
    EXPECT_EQ(stage.rewards[0].item, G::coin);
    EXPECT_EQ(stage.rewards[0].amount, 1000);
    EXPECT_EQ(PlayerManager::coin, coin + 1000);
    // The default of -1 tells a missing key from a saved 0, which matters for missonValue on the
    // next line.
    EXPECT_EQ(eng::SaveFile::load("Misson", -1), 13);
    EXPECT_EQ(eng::SaveFile::load("missonValue", -1), 0);
    EXPECT_EQ(MissonPanel::missonValue, 0);
    EXPECT_FALSE(stage.panel().isDone);
    EXPECT_EQ(title(), "Upgrade Power Plant");
    EXPECT_EQ(progressText(), "0/1");
    EXPECT_EQ(background().g, stage.panel().colorNormal.g);

    // A second tap on the new, unfinished mission pays nothing.
    tapPanel();
    EXPECT_EQ(stage.rewards.size(), 1u);
}

TEST_F(MissonPanelTest, ClaimingTheLastStoryMissionSwitchesToRepeatableOnesForGood)
{
    ScriptedRandom random;
    // The two draws the claims below will make: entry 2 first, then entry 11. The source is in
    // place before the panel loads.
    random.ints = {2, 11};
    eng::Random::setSource(&random);
    // Hall level 3 sizes the repeatable needs, which is why entry 2 asks for 150000 and entry 11
    // for 90 further down.
    loadAt(71, 2000000, 3);
    tapPanel();
    EXPECT_EQ(stage.rewards.back().item, G::diamond);
    EXPECT_EQ(stage.rewards.back().amount, 10);
    EXPECT_FALSE(stage.panel().storyMode);
    // The claim makes a single draw, from 0 up to 12, the size of the repeatable table and one
    // past its last index.
    ASSERT_EQ(random.draws.size(), 1u);
    EXPECT_EQ(random.draws[0].lo, 0);
    EXPECT_EQ(random.draws[0].hi, 12);
    // 72 is one past the last story index, 71, and serves as the mark of a finished story. It must
    // stay at 72 through later claims, or a restart would return the panel to story mode.
    EXPECT_EQ(eng::SaveFile::load("Misson", -1), 72);
    EXPECT_EQ(eng::SaveFile::load("MissonRandom", -1), 2);
    EXPECT_EQ(title(), "Earn more money");
    EXPECT_EQ(progressText(), "0/" + Funstion::ChangeNumber2(150000));

    // Repeatable claims draw again and keep the story finished.
    Stage::progress(150000);
    tapPanel();
    EXPECT_EQ(eng::SaveFile::load("MissonRandom", -1), 11);
    EXPECT_EQ(eng::SaveFile::load("Misson", -1), 72);
    EXPECT_EQ(MissonPanel::currentMission->item, G::gold);
    EXPECT_EQ(progressText(), "0/90");

    // After a restart the drawn mission is still the one shown.
    stage.restart(3);
    EXPECT_FALSE(stage.panel().storyMode);
    EXPECT_EQ(MissonPanel::currentMission->item, G::gold);
}

TEST_F(MissonPanelTest, SavedIndexesOutsideTheTablesAreKeptInside)
{
    struct Case {
        int story;
        int random;
        bool storyMode;
        int shownStory;
        int shownRandom;
    };
    // A negative story index becomes 0 and stays in story mode, while anything from 72 up is held
    // at 72 and shows a repeatable mission. The repeatable index is held to 0..11, so 99 becomes
    // 11 and -7 becomes 0.
    const Case cases[] = {{-4, 0, true, 0, 0}, {500, 3, false, 72, 3}, {72, 99, false, 72, 11}, {80, -7, false, 72, 0}};
    for (const Case& c : cases) {
        loadAt(c.story, 0, 2, c.random);
        EXPECT_EQ(stage.panel().storyMode, c.storyMode) << c.story;
        EXPECT_EQ(stage.panel().currentStory, c.shownStory) << c.story;
        EXPECT_EQ(stage.panel().currentMissonRandom, c.shownRandom) << c.random;
        ASSERT_TRUE(MissonPanel::currentMission) << c.story;
        stage.restart(2);
    }
}

TEST_F(MissonPanelTest, ProgressSurvivesAPauseAndARestart)
{
    loadAt(20); // Produce Food: 100
    Stage::progress(40);
    stage.host.pause(true);
    EXPECT_EQ(eng::SaveFile::load("missonValue", -1), 40);
    stage.host.pause(false);
    // These 5 come after the pause has saved 40, so finding 45 after the restart shows that
    // progress made since the last pause is kept too.
    Stage::progress(5);
    stage.restart();
    EXPECT_EQ(MissonPanel::missonValue, 45);
    EXPECT_EQ(progressText(), "45/100");
    EXPECT_EQ(title(), "Produce Food");
}

TEST_F(MissonPanelTest, AClaimDuringTheTutorialAsksForItsNextStep)
{
    // The first mission needs 1 and starts with 1, so it can be claimed at once.
    loadAt(0, 1);
    int next = 0;
    eng::GameObject* listener = stage.host.scene().createObject("TutorialStep");
    // Stands in for the tutorial's own listener and counts the requests. A local struct cannot use
    // the test's variables directly, so it reaches next through a pointer, which must be set
    // before the event can fire.
    struct Step : eng::Component {
        int* count = nullptr;
        void onEnable() override { EventManager::StartListening("DialogTutorialNext", this, &Step::on); }
        void onDisable() override { EventManager::StopListening("DialogTutorialNext", this, &Step::on); }
        void on(eng::GameObject*, std::string, int) { ++*count; }
    };
    listener->addComponent<Step>()->count = &next;
    stage.host.frame();
    Tutorial::isTutorialRunning = true;
    tapPanel();
    EXPECT_EQ(next, 1);
    Stage::progress(1);
    // With the tutorial over, a tap on the panel must not send the event again, so the count stays
    // at 1.
    Tutorial::isTutorialRunning = false;
    tapPanel();
    EXPECT_EQ(next, 1);
}

} // namespace
