// The manager picker opened from the upgrade dialog: a pick saves and hires at once, then the
// picker closes and the upgrade dialog's row and the building's set-up follow.
#include "EconomyTestScene.h"

#include "economy/DialogManager.h"
#include "economy/DialogUpgrade.h"
#include "economy/DialogWidgets.h"
#include "economy/EconomyDialogs.h"

#include "platform/Button.h"
#include "platform/Localization.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

using namespace economytest;

namespace {

// Records the manager the building holds when the event arrives and ignores the event's own
// arguments. That is how the tests can tell which hire a delayed follow-up saw.
class ManagerEvents : public eng::Component {
public:
    std::vector<int> managerSeen;
    eng::Ref<BuildingBean> bean;
    void on(eng::GameObject*, std::string, int) { managerSeen.push_back(bean->managerID); }

protected:
    // The event name starts with the site's id, so it must match the "House1" given to addSite.
    void onEnable() override { EventManager::StartListening("House1ChangeManager", this, &ManagerEvents::on); }
};

// Every test starts with the upgrade dialog open and the picker open on top of it, both reached
// through the dialogs' own calls.
class DialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        resetStatics();
        host.load([&](eng::Scene& scene) {
            addBus(scene);
            auto* player = scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            for (int id : {4, 7}) {
                PlayerManager::Manager m;
                m.id = id;
                m.name = "Manager" + std::to_string(id);
                m.category = GameItem::coin;
                player->listManager.push_back(m);
            }
            eng::GameObject* hud = scene.createObject("HUD");
            site = addSite(scene, "1", "House1", 1);
            events = scene.createObject("Events")->addComponent<ManagerEvents>();
            // Must be set before the first event, because the handler reads the bean without a
            // check.
            events->bean = site.bean;
            dialogs = EconomyDialogs::build(scene, hud);
        });
        host.frame();
        dialogs.upgrade->show(*site.bean);
        host.frame();
        dialogs.upgrade->onManagerClick();
        host.frame();
        // Opening the upgrade dialog raises the same event for a building that can have a manager.
        // Clearing here leaves only what the picks cause.
        events->managerSeen.clear();
    }
    void TearDown() override { EconomyLinks::reset(); }
    bool pickerShown() const { return dialogs.manager->gameObject()->activeSelf(); }
    // Finds the row by the name it shows and clicks its button. Rows already being destroyed can
    // still be among the grid's children, so they are skipped. An id that is not listed clicks
    // nothing, and the test then fails on its later checks.
    void pick(int id)
    {
        for (eng::Transform* row : dialogs.manager->grid->transform().children())
            if (auto* item = row->gameObject()->getComponent<ItemManager>();
                item && !row->gameObject()->isDestroying() && item->nameTxt->text() == "Manager" + std::to_string(id))
                row->gameObject()->getComponent<eng::Button>()->onClick().invoke();
    }

    eng::TestHost host;
    Site site;
    EconomyDialogs::Built dialogs;
    ManagerEvents* events = nullptr;
};

TEST_F(DialogManagerTest, PickHiresSavesAndRefreshesTheUpgradeDialogAfterTheDelay)
{
    ASSERT_TRUE(pickerShown());
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(DialogWidgets::liveChildCount(*dialogs.manager->grid), 2);
    ItemManager& upgradeRow = *dialogs.upgrade->itemManager;
    EXPECT_EQ(upgradeRow.levelTxt->text(), "click to add");

    pick(7);
    EXPECT_EQ(site.bean->managerID, 7);
    // The default of -9 is no manager's id, so a missing save cannot pass for a hire.
    EXPECT_EQ(eng::SaveFile::load("House1Manager", -9), 7);
    // Hire and save are done within the click, while closing and the event wait for the delay.
    EXPECT_TRUE(pickerShown());
    EXPECT_TRUE(events->managerSeen.empty());

    // Just past the 0.3 s delay.
    host.advance(0.35);
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(dialogs.upgrade->gameObject()->activeSelf()); // stays open underneath
    EXPECT_EQ(upgradeRow.nameTxt->text(), "Manager7");
    EXPECT_EQ(upgradeRow.levelTxt->text(), "Level 0");
    EXPECT_TRUE(upgradeRow.usingImg->activeSelf());
    EXPECT_EQ(dialogs.upgrade->automaticPanel->find("txt")->getComponent<eng::Text>()->text(), "Automatic On");
    EXPECT_EQ(events->managerSeen, std::vector<int>{7});
}

// Each pick runs its own refresh and close 0.3 s after it: a second pick, or the picker
// closed in between, drops none of them.
TEST_F(DialogManagerTest, EveryPickRunsItsOwnFollowUpThroughASecondPickOrAClose)
{
    // The first follow-up is due at 0.3 s and the second, picked at 0.1 s, at 0.4 s. The checks at
    // 0.35 s and 0.6 s therefore see one event, then two. Both read 7, because the second pick had
    // replaced the hire before the first follow-up ran.
    pick(4);
    host.advance(0.1);
    pick(7);
    host.advance(0.25);
    EXPECT_EQ(events->managerSeen, std::vector<int>{7}) << "the first pick's follow-up reads the later hire";
    EXPECT_FALSE(pickerShown());
    host.advance(0.25);
    EXPECT_EQ(eng::SaveFile::load("House1Manager", -9), 7);
    EXPECT_EQ(dialogs.upgrade->itemManager->nameTxt->text(), "Manager7");
    EXPECT_EQ(events->managerSeen, (std::vector<int>{7, 7}));
    EXPECT_FALSE(pickerShown());

    // The picker is opened afresh for the other case: pick at 0, close by hand at 0.1 s, follow-up
    // at 0.3 s, checks at 0.4 s.
    dialogs.upgrade->onManagerClick();
    host.frame();
    events->managerSeen.clear();
    pick(4);
    host.advance(0.1);
    dialogs.manager->onClose();
    EXPECT_FALSE(pickerShown());
    host.advance(0.3);
    EXPECT_EQ(dialogs.upgrade->itemManager->nameTxt->text(), "Manager4");
    EXPECT_EQ(events->managerSeen, std::vector<int>{4});
    // The late follow-up runs on a picker that is already closed and must leave the flag cleared.
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

} // namespace
