// The upgrade dialog: the paths of its button (paid, short of a cell against the stocks of
// the moment, no free builder below and from hall level 3, a second click while the paid
// construction runs), its texts and output rows, and the manager row it sets up.
#include "EconomyTestScene.h"

#include "economy/DialogUpgrade.h"
#include "economy/EconomyDialogs.h"
#include "economy/DialogWidgets.h"
#include "economy/ItemCanReload.h"
#include "foundation/Funstion.h"

#include "platform/Localization.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using namespace economytest;
using Click = DialogUpgrade::ClickResult;

namespace {

// Counts how often the building is told to redo its manager set-up, which is what opening the
// dialog triggers.
class ChangeManagerRecorder : public eng::Component {
public:
    int heard = 0;
    void on(eng::GameObject*, std::string, int) { ++heard; }

protected:
    void onEnable() override { EventManager::StartListening("House1ChangeManager", this, &ChangeManagerRecorder::on); }
};

// The site starts at level 0 with three upgrade rows, whose build times are 600, 3600 and 90
// seconds. The first row costs 100 coins, so the 500 in stock pay for it and leave 400. Both
// builders are free unless a test says otherwise.
class DialogUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        resetStatics();
        // Text and colour are pushed together, so the same index in both lists belongs to one
        // toast.
        EconomyLinks::toast = [this](const std::string& text, eng::Color color) {
            toasts.push_back(text);
            colours.push_back(color);
        };
        EconomyLinks::playSound = nullptr;
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            eng::GameObject* hud = scene.createObject("HUD");
            addCounter(scene, GameItem::coin, hud);
            addCounter(scene, GameItem::wood, hud);
            addCounter(scene, GameItem::worker, hud);
            recorder = scene.createObject("Recorder")->addComponent<ChangeManagerRecorder>();
            site = addSite(scene, "1", "House1", 0, 3, {600, 3600, 90});
            // Keeps the manager row and its event out of the tests that are not about them; the
            // manager test overrides it.
            site.bean->managerID = BuildingBean::kTakesNoManager;
            dialogs = EconomyDialogs::build(scene, hud);
        });
        host.frame();
        // Set after the first frame, so these stocks hold whatever the components did while
        // starting up.
        PlayerManager::coin = 500;
        PlayerManager::worker = PlayerManager::workerAll = 2;
        PlayerManager::hallLevel = 1;
    }
    void TearDown() override { EconomyLinks::reset(); }

    DialogUpgrade& dialog() { return *dialogs.upgrade; }
    bool shown() { return dialog().gameObject()->activeSelf(); }
    // The extra frame lets the rebuilt rows and cells settle before a test reads them. Tests also
    // call this on a dialog that is already open, to show it again after changing the bean.
    void open()
    {
        dialog().show(*site.bean);
        host.frame();
    }
    std::string text(const eng::Ref<eng::Text>& t) { return t->text(); }
    // Collects the row texts in display order. Rows left from an earlier opening may still be
    // waiting for destruction, and the arrow has no "txt" child, so both are passed over.
    std::vector<std::string> outputRows()
    {
        std::vector<std::string> rows;
        for (eng::Transform* child : dialog().outputPanel->transform().children()) {
            eng::GameObject* go = child->gameObject();
            if (go->isDestroying() || !go->find("txt")) continue;
            rows.push_back(go->find("txt")->getComponent<eng::Text>()->text());
        }
        return rows;
    }

    eng::TestHost host;
    Site site;
    EconomyDialogs::Built dialogs;
    ChangeManagerRecorder* recorder = nullptr;
    std::vector<std::string> toasts;
    std::vector<eng::Color> colours;
};

TEST_F(DialogUpgradeTest, PaidClickChargesEveryCostTakesABuilderAndCloses)
{
    site.bean->listUpgrade[0].listItem.push_back({GameItem::wood, 30});
    // Exactly the price, so this also covers the boundary: a stock equal to the cost is enough and
    // ends at 0.
    PlayerManager::wood = 30;
    open();
    ASSERT_TRUE(shown());
    EXPECT_EQ(DialogWidgets::liveChildCount(*dialog().upgradePanel), 3); // coin, space, wood
    // Waits out the guard that keeps a freshly opened dialog from closing, so the paid click below
    // can close it at once.
    host.advance(0.5);

    dialog().onUpgradeClick();
    EXPECT_EQ(dialog().lastClick(), Click::Paid);
    EXPECT_EQ(PlayerManager::coin, 400);
    EXPECT_EQ(PlayerManager::wood, 0);
    EXPECT_EQ(PlayerManager::worker, 1);
    EXPECT_TRUE(site.bean->isConstructionRunning());
    EXPECT_FALSE(shown());
    // A successful payment is silent; toasts belong to refusals.
    EXPECT_TRUE(toasts.empty());

    // The dialog refuses to open again for a building under construction.
    dialog().show(*site.bean);
    EXPECT_FALSE(shown());
}

TEST_F(DialogUpgradeTest, SecondClickBeforeTheDialogClosesPaysNothing)
{
    open();
    dialog().onUpgradeClick(); // still inside the opening's close guard
    EXPECT_EQ(dialog().lastClick(), Click::Paid);
    // Paid but still on screen, which is what leaves room for a second click.
    EXPECT_TRUE(shown());
    EXPECT_EQ(PlayerManager::coin, 400);

    dialog().onUpgradeClick();
    // The running construction refuses the click, not the state of the dialog. Without that check
    // the coins would drop to 300 and the second builder would be taken too.
    EXPECT_EQ(dialog().lastClick(), Click::UnderConstruction);
    EXPECT_EQ(PlayerManager::coin, 400);
    EXPECT_EQ(PlayerManager::worker, 1);

    host.advance(0.4); // the dialog closes as soon as it may
    EXPECT_FALSE(shown());
}

TEST_F(DialogUpgradeTest, ClickChecksTheStocksOfTheMomentNotTheCellsLastState)
{
    open();
    // Spent elsewhere within the cells' second: the click must see it.
    EventManager::TriggerEvent("updateItemUI", nullptr, "coin", -450);
    dialog().onUpgradeClick();
    // 500 - 450 leaves 50 against a price of 100. Cells that still held the verdict from the
    // opening would have let this through.
    EXPECT_EQ(dialog().lastClick(), Click::NotEnoughResource);
    EXPECT_EQ(PlayerManager::coin, 50);
    EXPECT_EQ(PlayerManager::worker, 2);
    // A refusal changes nothing: no coins or builder taken, no construction started, and the
    // dialog stays open.
    EXPECT_FALSE(site.bean->isConstructionRunning());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "Not enough resources");
    EXPECT_EQ(colours[0], EconomyLinks::kRed);
    EXPECT_TRUE(shown());
    // The cell shows the same verdict at once.
    auto* cell = dialog().upgradePanel->getComponentInChildren<ItemCanReload>();
    // The coin cell comes first among the children, so this lookup returns the one whose stock
    // changed.
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->CheckOk());
    // Built with the dialog's own formatter from price 100, stock 50 and a failed check, so the
    // test does not depend on the markup.
    EXPECT_EQ(cell->txt->text(), ItemCanReload::cellText(100, 50, false));
}

TEST_F(DialogUpgradeTest, NoFreeBuilderToastsBelowHallLevelThreeAndIsSilentFromIt)
{
    struct Case {
        int hallLevel;
        bool toast;
    };
    // Levels 2 and 3 sit on either side of the threshold; 1 and 7 show that the rule holds further
    // out.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE(c.hallLevel);
        toasts.clear();
        // The 500 coins still cover the price, so the missing builder is the only reason left to
        // refuse.
        PlayerManager::worker = 0;
        PlayerManager::hallLevel = c.hallLevel;
        open();
        dialog().onUpgradeClick();
        EXPECT_EQ(dialog().lastClick(), Click::NoBuilder);
        EXPECT_EQ(PlayerManager::coin, 500);
        EXPECT_FALSE(site.bean->isConstructionRunning());
        EXPECT_TRUE(shown());
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0], "No builder is free");
        } else {
            EXPECT_TRUE(toasts.empty());
        }
    }
}

TEST_F(DialogUpgradeTest, HighestLevelShowsTheMaxPanelWithoutBuildTimeOrButton)
{
    // The button has no field of its own here, so it is reached as the parent of its label.
    eng::GameObject* button = dialog().buttonTxt->gameObject()->parent();
    // The level is the index of the next upgrade row. With three rows, 0 to 2 can still be
    // upgraded and 3 is past the end.
    site.bean->level = 3;
    open();
    EXPECT_TRUE(dialog().maxPanel->activeSelf());
    EXPECT_EQ(dialog().maxPanel->getComponent<eng::Text>()->text(), "Highest level reached");
    EXPECT_FALSE(dialog().upgradePanel->parent()->activeSelf());
    EXPECT_FALSE(dialog().timeUpgradeTxt->gameObject()->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());
    // Calls the handler directly, although the button is hidden, to check that it refuses by
    // itself and charges nothing.
    dialog().onUpgradeClick();
    EXPECT_EQ(dialog().lastClick(), Click::MaxLevel);
    EXPECT_EQ(PlayerManager::coin, 500);

    // One level below, time and button are back.
    site.bean->level = 2;
    open();
    EXPECT_TRUE(dialog().timeUpgradeTxt->gameObject()->activeInHierarchy());
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_FALSE(dialog().maxPanel->activeSelf());
}

// The skill line: the label the record names and the seconds its vehicles live. Bank cars get
// the durability tech; a house's car lives its base time, whatever that tech is worth.
TEST_F(DialogUpgradeTest, SkillLineShowsTheSecondsTheKindsVehiclesLive)
{
    site.bean->levelOfSkill = 30;
    site.bean->descriptionSkillID = WordIDs::CarTimeOnRoad;
    site.bean->level = 1;
    // The two tax rows are raised only as decoys: if either leaked into the skill line, the house
    // or high-rise case would no longer read 30s.
    PlayerManager::instane->listTechUpgrade.at(1).level = 3;  // houses' vehicle tax row
    PlayerManager::instane->listTechUpgrade.at(4).level = 3;  // high-rises'
    PlayerManager::instane->listTechUpgrade.at(6).level = 2;  // bank cars' durability, 4 s
    struct Case {
        GameItem kind;
        const char* line;
    };
    // Only the bank adds the durability bonus: 30 + 4 = 34. The other two keep their base of 30.
    for (const Case c : {Case{GameItem::iconhouse, "Time on the road <color=green>30s</color>"},
                         Case{GameItem::iconhigh, "Time on the road <color=green>30s</color>"},
                         Case{GameItem::iconbank, "Time on the road <color=green>34s</color>"}}) {
        // One bean plays all three kinds, so nothing but the kind can account for the different
        // lines.
        site.bean->iconBuilding = c.kind;
        open();
        EXPECT_EQ(text(dialog().skilltxt), c.line) << static_cast<int>(c.kind);
    }
    // A skill of 0 must also clear the line that the bank case left behind.
    site.bean->levelOfSkill = 0;
    open();
    EXPECT_EQ(text(dialog().skilltxt), "");
}

TEST_F(DialogUpgradeTest, TitleButtonAndBuildTime)
{
    site.bean->nameOfBuildingID = WordIDs::House;
    struct Case {
        int level;
        const char* title;
        const char* button;
        const char* time;
    };
    // The hours part appears only when needed: 600 s gives 10:00 and 90 s gives 01:30, but 3600 s
    // gives 01:00:00. At level 0 the title has no level and the button says Build, as nothing
    // stands there yet.
    for (const Case c : {Case{0, "House", "Build", "10:00"}, Case{1, "House Lv. 1", "Upgrade", "01:00:00"},
                         Case{2, "House Lv. 2", "Upgrade", "01:30"}}) {
        site.bean->level = c.level;
        open();
        EXPECT_EQ(text(dialog().title), c.title);
        EXPECT_EQ(text(dialog().buttonTxt), c.button);
        EXPECT_EQ(text(dialog().timeUpgradeTxt), c.time);
    }
    // One second below the hour, the largest value still written without hours.
    EXPECT_EQ(DialogUpgrade::timeText(3599), "59:59");
}

TEST_F(DialogUpgradeTest, OutputRowsShowThisLevelAgainstTheNextWithTechBonuses)
{
    using B = BuildingBean;
    site.bean->iconBuilding = GameItem::iconboltfactory;
    // Indexed by level, with an empty row for level 0. Inputs are negative amounts and outputs
    // positive ones; the leading number is the production time.
    site.bean->listUnlock = {B::BUnlock(0, 0, 0, {}, {}),
                             B::BUnlock(13.9f, 1, 0, {{GameItem::wood, -8}, {GameItem::stone, -4}}, {{GameItem::bolt, 4}}),
                             B::BUnlock(13.8f, 1, 0, {{GameItem::wood, -12}, {GameItem::stone, -4}}, {{GameItem::bolt, 6}})};
    // Raises the tech that changes the stone input. Stone is -4 at both levels, so the bonus shows
    // in the amount and there is no difference to print.
    PlayerManager::instane->listTechUpgrade.at(23).level = 2;
    const float stoneBonus = PlayerManager::instane->listTechUpgrade.at(23).getCurrentValue();
    site.bean->level = 1;
    open();
    const std::vector<std::string> rows = outputRows();
    ASSERT_EQ(rows.size(), 4u);
    // Wood goes from -8 to -12, so the change is -4. Below, the time goes from 13.9 to 13.8 (-0.1)
    // and the bolts from 4 to 6 (+2).
    EXPECT_EQ(rows[0], "-8 <color=#ff7464>-4</color>");
    EXPECT_EQ(rows[1], Funstion::formatGeneral(-4.0f + stoneBonus));
    EXPECT_EQ(rows[2], "13.9 <color=green>-0.1</color>");
    EXPECT_EQ(rows[3], "4 <color=green>+2</color>");
    // Four text rows plus the arrow, which outputRows leaves out.
    EXPECT_EQ(DialogWidgets::liveChildCount(*dialog().outputPanel), 5); // the arrow after the time

    site.bean->level = 2; // the last row: plain amounts
    open();
    EXPECT_EQ(outputRows(), (std::vector<std::string>{"-12", Funstion::formatGeneral(-4.0f + stoneBonus), "13.8", "6"}));
}

TEST_F(DialogUpgradeTest, RowTextsAndRounding)
{
    EXPECT_EQ(DialogUpgrade::rowText(12, 3), "12 <color=green>+3</color>");
    EXPECT_EQ(DialogUpgrade::rowText(12, 0), "12");
    // A falling positive figure stays green, as with a shorter production time, while a negative
    // amount that grows is red. A change of zero drops the coloured part altogether.
    EXPECT_EQ(DialogUpgrade::rowText(12, -1), "12 <color=green>-1</color>");
    EXPECT_EQ(DialogUpgrade::rowText(-5, -2), "-5 <color=#ff7464>-2</color>");
    // 0.125 is exact in binary, so 12.5 hundredths is a true tie and goes to the even 12. Rounding
    // halves upwards would give 0.13.
    EXPECT_FLOAT_EQ(DialogUpgrade::roundTwoDecimals(0.125f), 0.12f); // half to even
    // The float difference is slightly off -0.1, and rounding removes that noise before it can
    // reach a row's text.
    EXPECT_FLOAT_EQ(DialogUpgrade::roundTwoDecimals(13.8f - 13.9f), -0.1f);
}

// The row needs a building that accepts managers and is at least level 1, whereas the event needs
// only the first. Hence the count goes 0, 1, 2 while the row appears just in the last step.
TEST_F(DialogUpgradeTest, ManagerRowFollowsTheBuildingsManagerSetting)
{
    open(); // takes no manager
    EXPECT_FALSE(dialog().itemManager->gameObject()->activeSelf());
    EXPECT_EQ(recorder->heard, 0);

    site.bean->managerID = BuildingBean::kNoManager;
    open(); // level 0: row hidden, the building still re-runs its set-up
    EXPECT_FALSE(dialog().itemManager->gameObject()->activeSelf());
    EXPECT_EQ(recorder->heard, 1);

    site.bean->level = 1;
    open();
    EXPECT_TRUE(dialog().itemManager->gameObject()->activeSelf());
    EXPECT_EQ(text(dialog().itemManager->levelTxt), "click to add");
    EXPECT_EQ(dialog().automaticPanel->find("txt")->getComponent<eng::Text>()->text(), "Automatic Off");
    EXPECT_EQ(recorder->heard, 2);
}

} // namespace
