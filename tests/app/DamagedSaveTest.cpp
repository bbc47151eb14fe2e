// The real City started over a save file whose checksum is good but whose values no play
// writes: every value reads within its range or as its default, each says so in one log line
// naming its key and what it held, and the town runs on without a stock going wrong.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BtnBoost.h"
#include "economy/BuildingBean.h"
#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/FreeShop.h"
#include "economy/MissonPanel.h"
#include "economy/OfflineManager.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/SettingLoad.h"

#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using PM = PlayerManager;
using J = nlohmann::json;

void resetStatics()
{
    buildingstest::resetStatics();
    MissonPanel::missonValue = 0;
}

// The store's file format with a checksum that matches its entries.
std::string signedFile(const J& entries)
{
    const std::string text = entries.dump(-1, ' ', false, J::error_handler_t::replace);
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
    return J{{"format", "hallstead-kv"}, {"version", 1}, {"checksum", sum}, {"entries", entries}}.dump(1);
}

J value(const char* type, J v) { return J{{"t", type}, {"v", std::move(v)}}; }

int linesNaming(const std::string& key)
{
    int n = 0;
    for (const std::string& line : eng::Log::captured())
        if (line.find("\"" + key + "\"") != std::string::npos) ++n;
    return n;
}

TEST(DamagedSaveTest, EveryDamagedValueIsHeldInRangeAndNamedOnce)
{
    ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics));
    eng::TestHost host;
    const std::string slot = "MarketProduct1";
    struct Case {
        const char* key;
        J stored;
    };
    const Case cases[] = {
        {"coin", value("int", -50)},
        {"SuperMarket", value("int", 1)},
        {"CityHall", value("int", 99)},
        {"TechLv21", value("int", INT32_MAX)},
        {"TechLv0", value("int", -4)},
        {"ManagerManager", value("int", -1)},
        {"House1Manager", value("int", 999)},
        {"Misson", value("int", 99999)},
        {"MissonRandom", value("int", -3)},
        {"missonValue", value("int", -7)},
        {"Boost", value("datetime", INT64_MAX)},
        {"BoostMaxTime", value("int", INT32_MAX)},
        {"OfflineTIme", value("datetime", INT64_MIN)},
        {"FreeAdComing", value("datetime", INT64_MAX)},
        {"TimeNewComing", value("datetime", INT64_MIN)},
        {"MarketProduct1_ID", value("int", 12345)},
        {"MarketProduct1_Rewand", value("int", 999)},
        {"MarketProduct1_ProductNumber", value("int", INT32_MAX)},
        {"MarketProduct1_Time", value("datetime", INT64_MAX)},
    };
    J entries = J::object();
    for (const Case& c : cases) entries[c.key] = c.stored;
    host.shutdown();
    std::ofstream(host.dataDir() + "/SaveFile.es3") << signedFile(entries);
    host.restart();
    eng::Prefs::setInt(Tutorial::kPrefKey, 999);
    eng::Prefs::setInt("MusicBG", 7);
    eng::Log::clearCaptured();
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    ASSERT_TRUE(host.load("City"));
    host.frames(2);
    host.advance(3.0);

    // What each value reads as.
    EXPECT_EQ(PM::coin, 0) << "a stock never below 0";
    EXPECT_EQ(PM::hallLevel, PM::kHighestHallLevel);
    EXPECT_EQ(PM::instane->listTechUpgrade.at(21).level, PM::TechBean::kMostLevels);
    EXPECT_EQ(PM::instane->listTechUpgrade.at(0).level, 0);
    for (const PM::Manager& m : PM::instane->listManager) EXPECT_EQ(m.level, 0);
    EXPECT_FALSE(MissonPanel::currentMission->text.empty());
    EXPECT_EQ(MissonPanel::missonValue, 0);
    EXPECT_FALSE(OfflineManager::dialogOfflineShowing) << "a moment outside the calendar is no absence";
    EXPECT_TRUE(FreeShop::isSpinAvailable());
    EXPECT_EQ(BtnBoost::boostActive, 1) << "a boost end outside the calendar has ended";
    EXPECT_FALSE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(SettingLoad::setting_MusicBG) << "an unknown setting leaves it as it was";
    // A reward sized by the damaged order and tech stays a reward.
    EXPECT_GE(DialogSuperMarket_Item::rewardFor(PM::GameItem::coin, DialogSuperMarket_Item::kMostUnits, 7,
                                                PM::instane->listTechUpgrade.at(21).getCurrentValue()),
              0);

    // The orders, opened by taps: the damaged order shows within the catalogue and its sizes.
    const auto tap = [&host](eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : "", 20.0f); };
    tap(apptest::hudObject(host, "BtnBuilding"));
    host.advance(1.0);
    tap(apptest::hudObject(host, "DialogBuilding/grid/SuperMarket"));
    host.advance(1.5);
    tap(apptest::hudObject(host, "DialogBuilding/ButtonClose"));
    host.advance(1.5);
    tap(host.scene().find("City/Buildings/4/SuperMarket"));
    host.advance(1.5);
    DialogSuperMarket* orders = DialogSuperMarket::find();
    ASSERT_NE(orders, nullptr);
    const DialogSuperMarket_Item* row = orders->rowOf(slot);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ProductNumber, DialogSuperMarket_Item::kMostUnits);
    EXPECT_EQ(row->productBean.id, static_cast<int>(PM::instane->listProduct.size()) - 1);
    EXPECT_EQ(static_cast<int>(row->gameItemRewand), kGameItemCount - 1);
    EXPECT_GE(row->numberRewand, 0);
    EXPECT_FALSE(row->keyTimeExisted && row->travelTime_Total.micros() > 0) << "an end outside the calendar is now";

    // One line each, naming the key.
    for (const Case& c : cases) EXPECT_EQ(linesNaming(c.key), c.key == std::string("SuperMarket") ? 0 : 1) << c.key;
    EXPECT_EQ(linesNaming(Tutorial::kPrefKey), 1);
    EXPECT_EQ(linesNaming("MusicBG"), 1);

    // The town runs on and writes sound values back.
    host.advance(5.0);
    host.quit();
    EXPECT_GE(eng::SaveFile::load("coin", -1), 0);
    EXPECT_EQ(eng::SaveFile::load("TechLv21", 0), INT32_MAX) << "a value read, not written, stays as it was";
    host.shutdown();
    resetStatics();
}

} // namespace
