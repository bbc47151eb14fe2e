// Supermarket orders played by taps in the real City scene: a town at hall level 4 with its
// supermarket built, found through the building list and tapped; an order refused without
// its ingredients, started once they are granted, finished while the app is away, claimed for
// its reward; the other order kept across a restart; the stocks checked after each step.
#include "CityScene.h"
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/ItemCanReload.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

using PM = PlayerManager;
using GI = PlayerManager::GameItem;

constexpr double kWaitFrame = 0.25;
const std::string kSlot1 = DialogSuperMarket::kSlots[0];
const std::string kSlot2 = DialogSuperMarket::kSlots[1];
const std::string kRow1 = "DialogSuperMarket/Panel/Grid/OrderRow";

using apptest::textOf;

class SuperMarketOrdersTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics));
        // A town at hall level 4 with its supermarket built, past the first-run tutorial.
        eng::SaveFile::save("CityHall", 4);
        eng::SaveFile::save("SuperMarket", 1);
        eng::Prefs::setInt("DialogTutorial", 100);
        startGame();
    }
    void TearDown() override { resetStatics(); }

    static void resetStatics() { buildingstest::resetStatics(); }
    void startGame()
    {
        eng::PresentationOptions options;
        options.headless = true;
        presentation = &eng::Presentation::install(host.engine(), options);
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
    }
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    // A tap where the player sees the object; fails the test when it is off screen.
    void tap(eng::GameObject* go)
    {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name() << " is hidden";
        apptest::tapOnScreen(host, go, go->name());
    }
    void tap(const std::string& path) { tap(hud(path)); }
    // The building list brings the supermarket into view; its tap opens the orders.
    void openOrders()
    {
        tap("BtnBuilding");
        host.advance(1.0);
        tap(apptest::listEntryInView(host, "SuperMarket"));
        host.advance(1.5);
        tap("DialogBuilding/ButtonClose");
        host.advance(1.5);
        tap(host.scene().find("City/Buildings/4/SuperMarket"));
        host.advance(0.6);
        ASSERT_NE(hud("DialogSuperMarket"), nullptr);
        ASSERT_TRUE(hud("DialogSuperMarket")->activeSelf());
    }
    DialogSuperMarket_Item* row(const std::string& slot)
    {
        DialogSuperMarket* dialog = DialogSuperMarket::find();
        return dialog ? dialog->rowOf(slot) : nullptr;
    }
    // What the row's ingredient cells ask for.
    std::map<GI, int> needsOf(const std::string& slot)
    {
        std::map<GI, int> out;
        for (const ItemCanReload* cell : row(slot)->grid->getComponentsInChildren<ItemCanReload>(true))
            out[cell->item] += cell->num;
        return out;
    }
    static void grant(GI item, int amount) { apptest::grantItem(item, amount); }
    bool toastSays(const std::string& words) { return apptest::toastSays(host, words); }
    // A picture of the screen in the host's folder, and in HALLSTEAD_SHOTS_DIR when it is set.
    void screenshot(const std::string& name)
    {
        const std::string path = host.dataDir() + "/" + name;
        ASSERT_TRUE(presentation->screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        if (const char* dir = std::getenv("HALLSTEAD_SHOTS_DIR"))
            std::filesystem::copy_file(path, std::string(dir) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // Every picture of the dialog, hidden ones included, is art of its own.
    void expectNoPlaceholder()
    {
        for (const eng::Image* image : hud("DialogSuperMarket")->getComponentsInChildren<eng::Image>(true)) {
            const eng::Sprite* sprite = image->sprite();
            EXPECT_FALSE(sprite && sprite->isPlaceholder()) << image->gameObject()->name() << ": " << sprite->name();
        }
    }

    eng::TestHost host;
    eng::Presentation* presentation = nullptr;
};

TEST_F(SuperMarketOrdersTapTest, OrderStartedFinishedAndClaimedByTaps)
{
    ASSERT_EQ(PM::hallLevel, 4);
    openOrders();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    ASSERT_NE(row(kSlot1), nullptr);
    ASSERT_NE(row(kSlot2), nullptr);
    EXPECT_EQ(textOf(hud("DialogSuperMarket/Panel/Title")), "Supermarket");
    EXPECT_EQ(textOf(hud("DialogSuperMarket/Panel/TimeNewComing")).substr(0, 23), "New order coming in: 09");
    EXPECT_EQ(textOf(row(kSlot1)->timeTxt->gameObject()).substr(0, 18), "Time to complete: ");
    EXPECT_FALSE(hud("DialogSuperMarket/Panel/NotOrder")->activeSelf());
    expectNoPlaceholder();
    screenshot("orders_offered.png");

    // Not enough in stock: a red toast, nothing paid.
    const std::map<GI, int> needs = needsOf(kSlot1);
    ASSERT_FALSE(needs.empty());
    std::map<GI, int> before;
    for (const auto& [item, need] : needs) before[item] = PM::getItemValueById(item);
    tap(row(kSlot1)->btnStart.get());
    host.advance(0.5);
    EXPECT_TRUE(toastSays("Not enough resources"));
    for (const auto& [item, need] : needs) EXPECT_EQ(PM::getItemValueById(item), before[item]);
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::timeKey(kSlot1)));

    // Granted exactly, then started: every ingredient paid at once.
    for (const auto& [item, need] : needs) grant(item, need - PM::getItemValueById(item));
    host.advance(1.1);
    tap(row(kSlot1)->btnStart.get());
    host.advance(0.5);
    for (const auto& [item, need] : needs) EXPECT_EQ(PM::getItemValueById(item), 0) << PM::gameItemName(item);
    DialogSuperMarket_Item* running = row(kSlot1);
    ASSERT_TRUE(running->keyTimeExisted);
    const double full = running->travelTime_TotalFull.totalSeconds();
    EXPECT_NEAR(eng::SaveFile::load(DialogSuperMarket_Item::timeKey(kSlot1), eng::DateTime()).micros() -
                    eng::DateTime::now().micros(),
                full * 1e6, 2e6);
    EXPECT_FALSE(running->btnStart->activeSelf());
    EXPECT_FALSE(running->btnClaim->activeSelf());
    host.advance(3.0, kWaitFrame);
    EXPECT_EQ(textOf(running->timeTxt->gameObject()).substr(0, 13), "Complete in: ");
    screenshot("orders_running.png");

    // Away for the rest of the order: back in the app, it is complete.
    host.pause(true);
    host.clock().advanceWall(full);
    host.pause(false);
    // Past two minutes away the offline earnings come first and hide the orders; once they
    // are claimed the player opens the orders again.
    host.advance(1.5);
    if (eng::GameObject* claim = hud("DialogOffline/Frame/Panel/ButtonX2")) {
        tap(claim);
        host.advance(3.0, kWaitFrame);
        openOrders();
        running = row(kSlot1);
        ASSERT_NE(running, nullptr);
    }
    host.advance(1.5, kWaitFrame);
    EXPECT_EQ(textOf(running->timeTxt->gameObject()), "Order complete");
    const std::string units = std::to_string(running->ProductNumber);
    EXPECT_EQ(textOf(running->productNum->gameObject()), units + "/" + units);
    ASSERT_TRUE(running->btnClaim->activeSelf());
    screenshot("orders_complete.png");

    // The claim: the reward flies to its counter and is credited there.
    const GI reward = running->gameItemRewand;
    const int amount = running->numberRewand;
    const int had = PM::getItemValueById(reward);
    ASSERT_GT(amount, 0);
    tap(running->btnClaim.get());
    host.advance(0.2);
    EXPECT_EQ(row(kSlot1), nullptr);
    EXPECT_FALSE(eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(kSlot1)));
    host.advance(3.0, kWaitFrame);
    EXPECT_EQ(PM::getItemValueById(reward), had + amount) << PM::gameItemName(reward);
    for (const auto& [item, need] : needs)
        if (item != reward) {
            EXPECT_EQ(PM::getItemValueById(item), 0) << PM::gameItemName(item);
        }

    // Closed; the other order is still offered after a restart.
    const int product2 = row(kSlot2)->productBean.id;
    const int units2 = row(kSlot2)->ProductNumber;
    tap("DialogSuperMarket/Panel/ButtonClose");
    host.advance(0.5);
    EXPECT_FALSE(hud("DialogSuperMarket")->activeSelf());
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    const int stock = PM::getItemValueById(reward);
    restartGame();
    EXPECT_EQ(PM::getItemValueById(reward), stock);
    openOrders();
    EXPECT_EQ(row(kSlot1), nullptr) << "a claimed slot waits for the renewal";
    ASSERT_NE(row(kSlot2), nullptr);
    EXPECT_EQ(row(kSlot2)->productBean.id, product2);
    EXPECT_EQ(row(kSlot2)->ProductNumber, units2);
}

} // namespace
