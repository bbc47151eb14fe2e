// The town map: every site the hall's rows promise, under the level that promises it, on blocks
// of their own inside the map's bounds; and in the City scene the building list's open counts
// follow the hall level.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/CityHall.h"
#include "city/CityMap.h"
#include "economy/BuildingManager.h"
#include "economy/PlayerManager.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using G = GameItem;

// What the hall's rows promise up to and including a hall level, by building icon (the hall
// itself, level 1's own site, counted once).
std::map<G, int> promisedUpTo(int hallLevel)
{
    std::map<G, int> out{{G::hall, 1}};
    const auto rows = CityHall::hallRows();
    for (int level = 1; level <= hallLevel; ++level)
        for (const BuildingBean::Items& item : rows.at(static_cast<std::size_t>(level - 1)).listOutput)
            if (item.item != G::electric && item.item != G::worker) out[item.item] += item.number;
    return out;
}

std::map<G, int> mapUpTo(int hallLevel)
{
    std::map<G, int> out;
    // The car factory is no building kind: the hall's rows do not list it.
    for (const CityMap::Site& site : CityMap::sites())
        if (site.hallLevel <= hallLevel && site.tag != "CarFactory") ++out[site.icon];
    return out;
}

bool inside(const eng::Bounds2D& b, eng::Vec2 p)
{
    return p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y;
}

TEST(TownMapTable, EachHallLevelOpensTheSitesItsRowPromises)
{
    for (int level = 1; level <= CityHall::kMaxLevel; ++level) EXPECT_EQ(mapUpTo(level), promisedUpTo(level)) << level;
    // The kinds' 52 sites and the car factory's.
    EXPECT_EQ(CityMap::sites().size(), 53u);
    // The sites that saves and tests already know.
    for (const char* id : {"CityHall", "PowerPlant", "House1", "HouseResident1", "Bank1", "Farming1", "Lumber1",
                           "SawHill1", "Coffee1", "Park1", "School1", "MineFactory1", "SuperMarket", "Wonder1",
                           "Hotel1", "OilPumb1", "BoltFactory1", "SailboatFactory1", "TrawlerFactory1",
                           "CruiseShipFactory1", "CargoShipFactory1"})
        EXPECT_NE(CityMap::findSite(id), nullptr) << id;
}

TEST(TownMapTable, SitesClearingsAndLotsTakeBlocksOfTheirOwnInsideTheBounds)
{
    std::set<std::pair<int, int>> taken;
    std::set<std::string> ids;
    const eng::Bounds2D bounds = CityMap::bounds();
    for (const CityMap::Site& site : CityMap::sites()) {
        EXPECT_TRUE(taken.insert({site.u, site.v}).second) << site.id;
        EXPECT_TRUE(ids.insert(site.id).second) << site.id;
        EXPECT_GE(std::min(site.u, site.v), CityMap::kFirstBlock) << site.id;
        EXPECT_LE(std::max(site.u, site.v), CityMap::kLastBlock) << site.id;
        EXPECT_TRUE(inside(bounds, site.position)) << site.id;
        const eng::Vec2 g = CityMap::ground(static_cast<float>(site.u), static_cast<float>(site.v));
        EXPECT_EQ(site.position.x, g.x) << site.id;
        EXPECT_EQ(site.position.y, g.y + CityMap::kSiteLift) << site.id;
        // Shipyards stand on the coast.
        const bool shipyard = site.tag.find("ShipFactory") != std::string::npos ||
                              site.tag == "SailboatFactory" || site.tag == "TrawlerFactory";
        EXPECT_EQ(shipyard, site.u == CityMap::kFirstBlock) << site.id;
    }
    for (const CityMap::Clearing& c : CityMap::clearings()) {
        EXPECT_TRUE(taken.insert({c.u, c.v}).second) << c.siteId;
        const CityMap::Site* site = CityMap::findSite(c.siteId);
        ASSERT_NE(site, nullptr) << c.siteId;
        EXPECT_EQ(std::abs(site->u - c.u) + std::abs(site->v - c.v), 1) << c.siteId << " is not beside its site";
    }
    int camps = 0;
    for (const CityMap::Site& site : CityMap::sites()) camps += site.tag == "Lumber" || site.tag == "MineFactory";
    EXPECT_EQ(CityMap::clearings().size(), static_cast<std::size_t>(camps));
    EXPECT_FALSE(CityMap::parkingLots().empty());
    for (const eng::Vec2& lot : CityMap::parkingLots()) EXPECT_TRUE(inside(bounds, lot));
    // The hall stands in the middle, where the view starts.
    EXPECT_EQ(CityMap::findSite("CityHall")->position.x, 0.0f);
    EXPECT_EQ(CityMap::findSite("CityHall")->position.y, 0.0f);
}

class TownMapSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        eng::PresentationOptions options;
        options.headless = true;
        eng::Presentation::install(host.engine(), options);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::TestHost host;
};

TEST_F(TownMapSceneTest, TheBuildingListCountsWhatTheHallLevelOpens)
{
    bool first = true;
    for (int hallLevel : {1, 4, 10}) {
        SCOPED_TRACE(hallLevel);
        if (!first) {
            host.shutdown();
            buildingstest::resetStatics();
            host.restart();
            eng::Presentation::install(host.engine(), {true});
        }
        first = false;
        eng::SaveFile::save("CityHall", hallLevel);
        // A returning player: the first-run tutorial is behind them.
        apptest::markTutorialSeen();
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
        BuildingManager* registry = PlayerManager::instane->buildingManager.get();
        ASSERT_NE(registry, nullptr);
        std::map<std::string, int> open;
        std::map<std::string, int> total;
        for (const CityMap::Site& site : CityMap::sites()) {
            open[site.tag] += site.hallLevel <= hallLevel;
            ++total[site.tag];
        }
        for (const auto& group : registry->ListBuildingTags()) {
            EXPECT_EQ(group.NumberBuildingUnlocked(), open[group.TagName()]) << group.TagName();
            EXPECT_EQ(group.TotalBuildings(), total[group.TagName()]) << group.TagName();
        }
    }
    // The camera travels to the far ends of the map: the shipyard at the left corner, the
    // wonder at the top.
    auto* controller = host.scene().find("Main Camera")->getComponent<eng::CameraController2D>();
    ASSERT_NE(controller, nullptr);
    for (const char* id : {"CargoShipFactory1", "Wonder1", "House11"}) {
        const eng::Vec2 to = CityMap::findSite(id)->position;
        controller->moveTo(to);
        host.advance(2.0);
        // The whole site in view, though the view stops at the map's edge.
        const eng::Bounds2D view = eng::Camera::main()->viewBounds();
        EXPECT_TRUE(inside(view, to - eng::Vec2{1.2f, 1.2f}) && inside(view, to + eng::Vec2{1.2f, 1.2f})) << id;
    }
}

} // namespace
