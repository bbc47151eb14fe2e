// The building list in a scene: one entry per tag, a tap guides to the kind's open buildings
// in turn, the counts refresh on every opening, and the panel slides away on close and pause.
#include "EconomyTestScene.h"

#include "economy/BuildingManager.h"
#include "economy/DialogBuilding.h"
#include "economy/DialogWidgets.h"
#include "economy/EconomyDialogs.h"

#include "platform/Button.h"
#include "platform/Localization.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using namespace economytest;

namespace {

// Farm0 and Farm1 start at level 0 and Farm2 at -1, so the tests have two open buildings and a
// locked one under a single tag.
class DialogBuildingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        resetStatics();
        // The hook is static and captures the fixture, so TearDown resets it before the fixture
        // goes away.
        EconomyLinks::showLocation = [this](eng::GameObject* go) { guided.push_back(go->name()); };
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            eng::GameObject* hud = scene.createObject("HUD");
            for (const char* id : {"Farm0", "Farm1", "Farm2"}) {
                const bool locked = std::string(id) == "Farm2";
                Site s = addSite(scene, locked ? "5" : "1", id, locked ? -1 : 0);
                s.object->setTag("Farming");
                s.bean->nameOfBuildingID = WordIDs::House;
                farms.push_back(s);
            }
            dialogs = EconomyDialogs::build(scene, hud);
        });
        host.frame();
    }
    void TearDown() override { EconomyLinks::reset(); }
    DialogBuilding& list() { return *dialogs.buildingList; }
    eng::GameObject* entry(const char* tag) { return list().grid->find(tag); }
    // Works only for a tag that has an entry, as neither lookup is checked for null.
    std::string nameOf(const char* tag) { return entry(tag)->find("name")->getComponent<eng::Text>()->text(); }

    eng::TestHost host;
    std::vector<Site> farms;
    EconomyDialogs::Built dialogs;
    std::vector<std::string> guided;
};

TEST_F(DialogBuildingTest, EntryTapsVisitTheOpenBuildingsInTurnAndCountsRefreshOnOpening)
{
    dialogs.listButton->getComponent<eng::Button>()->onClick().invoke();
    host.frame();
    ASSERT_TRUE(list().gameObject()->activeSelf());
    EXPECT_EQ(DialogWidgets::liveChildCount(*list().grid), 21);
    // The total of 3 includes locked Farm2, while the level 0 farms do not count as built yet.
    EXPECT_EQ(nameOf("Farming"), "House\n<<color=green>0</color>/3>");
    EXPECT_EQ(nameOf("Park"), " <<color=#ff7464>locked</color>>");

    // Three taps on two open buildings show the wrap: the third goes back to Farm0 and Farm2 is
    // never visited.
    for (int i = 0; i < 3; ++i) entry("Farming")->getComponent<eng::Button>()->onClick().invoke();
    EXPECT_EQ(guided, (std::vector<std::string>{"Farm0", "Farm1", "Farm0"}));
    EXPECT_TRUE(list().gameObject()->activeSelf()); // the panel stays open

    list().onClose();
    host.advance(0.4);
    EXPECT_FALSE(list().gameObject()->activeSelf());

    // The levels are written straight to the beans with no event raised, so only the recount in
    // onShow can turn 0 into 2.
    farms[0].bean->level = 1;
    farms[1].bean->level = 1;
    list().onShow();
    host.frame();
    EXPECT_EQ(nameOf("Farming"), "House\n<<color=#ff7464>2</color>/3>");
}

TEST_F(DialogBuildingTest, PauseClosesThePanel)
{
    list().onShow();
    // Lets the opening slide finish, so the pause meets a panel at rest. The second advance gives
    // the slide out time to end, since the panel is still active until then.
    host.advance(0.4);
    host.pause(true);
    host.advance(0.4);
    EXPECT_FALSE(list().gameObject()->activeSelf());
}

} // namespace
