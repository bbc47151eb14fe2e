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

#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using PM = PlayerManager;

void resetStatics()
{
    buildingstest::resetStatics();
    MissonPanel::missonValue = 0;
}

using V = eng::KeyValueStore::Value;
using T = eng::KeyValueStore::Type;

V whole(std::int64_t v) { return {T::Int, v}; }
V instant(std::int64_t micros) { return {T::DateTime, micros}; }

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
        V stored;
    };
    const Case cases[] = {
        {"coin", whole(-50)},
        {"SuperMarket", whole(1)},
        {"CityHall", whole(99)},
        {"TechLv21", whole(INT32_MAX)},
        {"TechLv0", whole(-4)},
        {"ManagerManager", whole(-1)},
        {"Bank1Manager", whole(999)},
        {"Misson", whole(99999)},
        {"MissonRandom", whole(-3)},
        {"missonValue", whole(-7)},
        {"Boost", instant(INT64_MAX)},
        {"BoostMaxTime", whole(INT32_MAX)},
        {"OfflineTIme", instant(INT64_MIN)},
        {"FreeAdComing", instant(INT64_MAX)},
        {"TimeNewComing", instant(INT64_MIN)},
        {"MarketProduct1_ID", whole(12345)},
        {"MarketProduct1_Rewand", whole(999)},
        {"MarketProduct1_ProductNumber", whole(INT32_MAX)},
        {"MarketProduct1_Time", instant(INT64_MAX)},
    };
    host.shutdown();
    {
        // Written under a good checksum, as a damaged or planted file would be.
        eng::KeyValueStore file(host.dataDir() + "/SaveFile.es3");
        for (const Case& c : cases) file.setUnchecked(c.key, c.stored);
        ASSERT_TRUE(file.flush());
    }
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
    apptest::openSuperMarketOrders(host);
    host.advance(1.0);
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
