// Rewards claimed by taps in the real City scene reach the save file with their marks: from a
// fresh save the first mission built and claimed, the offline earnings offered, the app killed
// while they show and claimed after the restart, and a free spin of the wheel, each killed while
// its reward is still in the air; then each kind of claim with what the save file on disk holds
// the moment after it; and a save that cannot be written, told once in the window.
#include "CityTapStage.h"
#include "SaveErrorNotice.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingUnlockControl.h"
#include "economy/DialogOffline.h"
#include "economy/DialogRandomItem.h"
#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/FreeShop.h"
#include "economy/MissonPanel.h"
#include "economy/OfflineManager.h"
#include "economy/PlayerManager.h"
#include "foundation/ItemEffect.h"

#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/SaveStore.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using PM = PlayerManager;
using GI = PlayerManager::GameItem;
using apptest::textOf;

constexpr double kWaitFrame = 0.25;

void resetStatics()
{
    buildingstest::resetStatics();
    MissonPanel::missonValue = 0;
}

// The player's side: taps where the objects show, and the restarts a crash brings.
struct Player {
    eng::TestHost& host;

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    void tap(eng::GameObject* go)
    {
        ASSERT_NE(go, nullptr);
        apptest::tapOnScreen(host, go, go->name(), 20.0f);
    }
    void tap(const std::string& path) { tap(hud(path)); }
    void start()
    {
        apptest::startCity(host);
        host.frames(2);
    }
    // The process dies: nothing more is written, and the next start reads what is on disk.
    void crashAndRestart()
    {
        host.crash();
        resetStatics();
        host.restart();
        start();
    }
    // What the save file on disk holds now.
    eng::KeyValueStore disk()
    {
        eng::KeyValueStore file(host.dataDir() + "/" + eng::SaveStore::kDefaultFile);
        file.load();
        return file;
    }
    DialogOffline* offer()
    {
        eng::GameObject* go = hud(OfflineManager::kDialogName);
        return go ? go->getComponent<DialogOffline>() : nullptr;
    }
    void away(double seconds)
    {
        host.pause(true);
        host.clock().advanceWall(seconds);
        host.pause(false);
        host.advance(1.5);
    }
    // The wheel spun from the shop's free-spin entry, settled on its reward.
    DialogRandomItem* spin()
    {
        tap("BtnShop");
        host.advance(0.5);
        tap("DialogShop/Panel/FreeShop/ButtonSpin");
        host.advance(6.0);
        eng::GameObject* go = hud("DialogRandomItem");
        return go ? go->getComponent<DialogRandomItem>() : nullptr;
    }
};

class ClaimsKeptTapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics)); }
    void TearDown() override
    {
        eng::KeyValueStore::setFailWrites(0);
        resetStatics();
    }
};

TEST_F(ClaimsKeptTapTest, RewardsInTheAirWhenTheAppDiesAreKeptAndPaidOnce)
{
    eng::TestHost host;
    Player p{host};
    p.start();
    ASSERT_EQ(PM::coin, 2000);

    // The first mission: the sailboat yard found through the panel, built, then claimed.
    p.tap("MissonPanel");
    host.advance(0.5);
    p.tap("DialogUpgrade/Panel/ButtonUpgrade");
    const auto& times = host.scene().find("City/Buildings/1/SailboatFactory1")->getComponent<BuildingUnlockControl>()->ListTime();
    host.advance(times.at(0) + 5.0, kWaitFrame);
    ASSERT_EQ(textOf(p.hud("MissonPanel/ProgressText")), "1/1");
    const int beforeMission = PM::coin;
    p.tap("MissonPanel");
    host.advance(0.1);
    ASSERT_EQ(PM::coin, beforeMission) << "the reward is still flying";
    p.crashAndRestart();
    EXPECT_GE(PM::coin, beforeMission + 2000);
    EXPECT_EQ(textOf(p.hud("MissonPanel/Title")), "Build Lumber Camp");

    // An hour away: the offer shows, and the app dies before the claim. The offer is still
    // there when the player comes back, and its claim, killed in the air, is paid once.
    p.away(3600.0);
    ASSERT_NE(p.offer(), nullptr);
    const int offered = p.offer()->coin;
    ASSERT_GT(offered, 0);
    p.crashAndRestart();
    host.advance(1.5);
    ASSERT_NE(p.offer(), nullptr) << "the offer comes back after the crash";
    EXPECT_EQ(p.offer()->coin, offered);
    const int beforeOffline = PM::coin;
    p.tap("DialogOffline/Frame/Panel/ButtonX2");
    host.advance(0.1);
    ASSERT_LT(PM::coin, beforeOffline + 2 * offered) << "the earnings are still flying";
    p.crashAndRestart();
    host.advance(1.5);
    EXPECT_EQ(p.offer(), nullptr) << "paid: not offered again";
    EXPECT_GE(PM::coin, beforeOffline + 2 * offered);
    EXPECT_LT(PM::coin, beforeOffline + 4 * offered);

    // A free spin claimed three times over, killed while the prize flies.
    DialogRandomItem* wheel = p.spin();
    ASSERT_NE(wheel, nullptr);
    const auto item = static_cast<GI>(wheel->currentItem);
    const int prize = static_cast<int>(std::nearbyint(wheel->currentValue * 3));
    const int beforeSpin = PM::getItemValueById(item);
    p.tap("DialogRandomItem/Panel/Panel2/ButtonX3");
    host.advance(2.1);
    ASSERT_EQ(p.hud("DialogRandomItem"), nullptr);
    p.crashAndRestart();
    EXPECT_GE(PM::getItemValueById(item), beforeSpin + prize) << PM::gameItemName(item);
    EXPECT_FALSE(FreeShop::isSpinAvailable()) << "the next free spin waits its five hours";
}

// Each claim, and what the save file on disk holds right after it: the mark and the stock it
// paid, together, with the reward still on its way to the counter.
TEST_F(ClaimsKeptTapTest, TheSaveFileHoldsEachClaimWithItsReward)
{
    const std::string slot = DialogSuperMarket::kSlots[0];
    // A claim by taps: it tells the item it pays and the least it pays.
    using Claim = std::function<void(Player&, GI& item, int& reward)>;
    struct Case {
        const char* what;
        std::function<void()> before; // the saved state the claim starts from
        Claim claim;
        std::function<void(eng::KeyValueStore&)> mark; // what the claim writes besides the stock
    };
    const Case cases[] = {
        {"story mission",
         [] { eng::SaveFile::save("missonValue", 1); },
         [](Player& p, GI& item, int& reward) {
             item = GI::coin;
             reward = 2000;
             p.tap("MissonPanel");
         },
         [](eng::KeyValueStore& d) {
             EXPECT_EQ(d.getInt("Misson", -1), 1);
             EXPECT_EQ(d.getInt("missonValue", -1), 0);
         }},
        {"repeatable mission",
         [] {
             eng::SaveFile::save("Misson", MissonPanel::kStoryCount);
             eng::SaveFile::save("MissonRandom", 4);
             eng::SaveFile::save("missonValue", 100);
         },
         [](Player& p, GI& item, int& reward) {
             item = GI::diamond;
             reward = 5;
             p.tap("MissonPanel");
         },
         [](eng::KeyValueStore& d) {
             EXPECT_EQ(d.getInt("Misson", -1), MissonPanel::kStoryCount);
             EXPECT_EQ(d.getInt("missonValue", -1), 0);
         }},
        {"supermarket order",
         [slot] {
             eng::SaveFile::save("CityHall", 4);
             eng::SaveFile::save("SuperMarket", 1);
             eng::SaveFile::save(DialogSuperMarket::kTimeNewComingKey, eng::DateTime::now().addMinutes(10));
             eng::SaveFile::save(DialogSuperMarket_Item::idKey(slot), 0);
             eng::SaveFile::save(DialogSuperMarket_Item::rewandKey(slot), static_cast<int>(GI::coin));
             eng::SaveFile::save(DialogSuperMarket_Item::productNumberKey(slot), 40);
             eng::SaveFile::save(DialogSuperMarket_Item::timeKey(slot), eng::DateTime::now().addSeconds(-10));
         },
         [slot](Player& p, GI& item, int& reward) {
             apptest::openSuperMarketOrders(p.host);
             DialogSuperMarket* dialog = DialogSuperMarket::find();
             ASSERT_NE(dialog, nullptr);
             ASSERT_NE(dialog->rowOf(slot), nullptr);
             p.host.advance(1.1);
             item = dialog->rowOf(slot)->gameItemRewand;
             reward = dialog->rowOf(slot)->numberRewand;
             p.tap(dialog->rowOf(slot)->btnClaim.get());
         },
         [slot](eng::KeyValueStore& d) {
             EXPECT_FALSE(d.has(DialogSuperMarket_Item::idKey(slot)));
             EXPECT_FALSE(d.has(DialogSuperMarket_Item::timeKey(slot)));
         }},
        {"free spin", [] {},
         [](Player& p, GI& item, int& reward) {
             DialogRandomItem* wheel = p.spin();
             ASSERT_NE(wheel, nullptr);
             item = static_cast<GI>(wheel->currentItem);
             reward = static_cast<int>(std::nearbyint(wheel->currentValue * 3));
             p.tap("DialogRandomItem/Panel/Panel2/ButtonX3");
             p.host.advance(2.0);
         },
         [](eng::KeyValueStore& d) { EXPECT_TRUE(d.has(FreeShop::kFreeAdComingKey)); }},
        {"offline earnings",
         [] { eng::SaveFile::save("SailboatFactory1", 1); },
         [](Player& p, GI& item, int& reward) {
             p.away(3600.0);
             ASSERT_NE(p.offer(), nullptr);
             item = GI::coin;
             reward = 2 * p.offer()->coin;
             p.tap("DialogOffline/Frame/Panel/ButtonX2");
         },
         [](eng::KeyValueStore& d) { EXPECT_FALSE(d.has(OfflineManager::kOfflineTimeKey)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto host = std::make_unique<eng::TestHost>();
        Player p{*host};
        c.before();
        host->shutdown();
        resetStatics();
        host->restart();
        p.start();
        GI item = GI::coin;
        int reward = 0;
        // The stocks before the claim: they only grow meanwhile (the town earns while the
        // player taps through to the claim).
        std::map<GI, int> before;
        for (int i = 0; i < kGameItemCount; ++i) before[static_cast<GI>(i)] = PM::getItemValueById(static_cast<GI>(i));
        ASSERT_NO_FATAL_FAILURE(c.claim(p, item, reward));
        ASSERT_GT(reward, 0);
        host->frame();
        ASSERT_GT(ItemEffect::carriedAmount(item), 0) << "the reward is still on its way";
        eng::KeyValueStore d = p.disk();
        c.mark(d);
        const int written = d.getInt(std::string(PM::gameItemName(item)), -1);
        EXPECT_GE(written, before[item] + reward) << PM::gameItemName(item);
        EXPECT_LT(written, before[item] + 2 * reward) << PM::gameItemName(item) << " paid once";
        host->crash();
        resetStatics();
    }
}

// A save that cannot be written: the town plays on, the player is told once why (not again at
// each retry), and told again if it fails anew after working; the last good file stays.
TEST_F(ClaimsKeptTapTest, ASaveThatCannotBeWrittenIsToldOnceAsTheTownPlaysOn)
{
    eng::TestHost host;
    Player p{host};
    p.start();
    host.engine().addModule(std::make_unique<SaveErrorNotice>(host.engine()));
    host.advance(1.0);
    const int diskCoin = p.disk().getInt("coin", -1);
    const auto notices = [&host] {
        int n = 0;
        for (eng::GameObject* t : host.scene().findGameObjectsWithTag("Toast"))
            for (eng::Text* text : t->getComponentsInChildren<eng::Text>())
                n += text->text() == "The game cannot be saved: the disk is full";
        return n;
    };

    eng::KeyValueStore::setFailWrites(ENOSPC);
    p.tap("MissonPanel"); // a guide tap; then the stocks change and are written
    PM::coin += 5;
    if (const PM* player = PM::instane.get()) player->save();
    host.advance(0.5);
    EXPECT_EQ(notices(), 1);
    host.advance(2.0);
    EXPECT_EQ(notices(), 1) << "the retries tell nothing new";
    EXPECT_EQ(p.disk().getInt("coin", -1), diskCoin) << "the last good save stays";
    EXPECT_TRUE(host.engine().saves().writeError());

    eng::KeyValueStore::setFailWrites(0);
    host.advance(6.0);
    EXPECT_FALSE(host.engine().saves().writeError());
    EXPECT_EQ(p.disk().getInt("coin", -1), PM::coin);
    host.advance(4.0); // the first notice fades
    eng::KeyValueStore::setFailWrites(EROFS);
    PM::coin += 5;
    PM::instane->save();
    host.advance(0.5);
    bool told = false;
    for (eng::GameObject* t : host.scene().findGameObjectsWithTag("Toast"))
        for (eng::Text* text : t->getComponentsInChildren<eng::Text>())
            told = told || text->text() == "The game cannot be saved: the data folder is read-only";
    EXPECT_TRUE(told);
}

// Only the preferences cannot be written (the game is): the player is told that the settings,
// not the game, are not kept.
TEST_F(ClaimsKeptTapTest, OnlyThePreferencesFailingSaysTheSettingsAreNotSaved)
{
    eng::TestHost host;
    Player p{host};
    p.start();
    host.engine().addModule(std::make_unique<SaveErrorNotice>(host.engine()));
    host.advance(1.0);
    // A folder where the preferences' temp file goes: only that write fails.
    std::filesystem::create_directory(host.dataDir() + "/" + eng::SaveStore::kPrefsFile + ".tmp");
    eng::Prefs::setInt("SoundOn", 0);
    PM::coin += 5;
    PM::instane->save();
    host.advance(0.5);
    ASSERT_TRUE(host.engine().saves().writeError());
    EXPECT_FALSE(host.engine().saves().saveFileFailed());
    EXPECT_EQ(p.disk().getInt("coin", -1), PM::coin) << "the game itself is written";
    std::vector<std::string> said;
    for (eng::GameObject* t : host.scene().findGameObjectsWithTag("Toast"))
        for (eng::Text* text : t->getComponentsInChildren<eng::Text>()) said.push_back(text->text());
    EXPECT_NE(std::find(said.begin(), said.end(), std::string("Your settings cannot be saved: ") +
                                                      eng::KeyValueStore::WriteError{"", EISDIR}.reason()),
              said.end());
    for (const std::string& t : said) EXPECT_EQ(t.find("The game cannot be saved"), std::string::npos) << t;
}

} // namespace
