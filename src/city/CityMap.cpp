/*
 * Keeps the town's layout as fixed tables in block coordinates and turns them into world positions
 * through a single isometric projection, ground(). Sites, clearings, parking lots and the map's
 * bounds all go through it, so a change to the cell size moves them together. Each table is built
 * on first use and then handed out by const reference, which lets findSite return a pointer
 * straight into it.
 */
#include "city/CityMap.h"

#include <algorithm>

namespace {

using G = GameItem;

// A site on block (u, v).
CityMap::Site at(const char* tag, const char* id, int hallLevel, G icon, int u, int v)
{
    // ground() lowers each point by kSiteLift and this adds it back, so the hall on block (0, 0)
    // stands exactly at the world origin. Sailboat factory 1 on (-4, -3) comes to x = -1 * 3 = -3
    // and y = -7 * 1.5 = -10.5.
    const eng::Vec2 g = CityMap::ground(static_cast<float>(u), static_cast<float>(v));
    return {tag, id, hallLevel, icon, {g.x, g.y + CityMap::kSiteLift}, u, v};
}

// By the hall level that opens them, as the hall's rows list them. The first sites open round
// the hall; the shipyards stand on the coast (u = -4), each lumber camp and the mine beside a
// clearing, the wonders at the top of the town.
std::vector<CityMap::Site> makeSites()
{
    // No block is used twice: these 53 sites, the 6 clearings and the 4 parking lots fill 63 of
    // the 64 blocks, and only (-4, -4) is left. A new site has to go there or take over a block
    // from one of the other tables. Ids must stay unique as well, because findSite stops at the
    // first match.
    return {
        // Hall level 1.
        at("CityHall", "CityHall", 1, G::hall, 0, 0),
        at("Lumber", "Lumber1", 1, G::iconwoodb, -1, -1),
        at("OilPumb", "OilPumb1", 1, G::iconoilpumb, -2, -2),
        at("SailboatFactory", "SailboatFactory1", 1, G::iconSailboatFactory, -4, -3),
        at("TrawlerFactory", "TrawlerFactory1", 1, G::iconTrawlerFactory, -4, -1),
        // 2.
        at("PowerPlant", "PowerPlant", 2, G::iconpowerplant, 1, 0),
        at("House", "House1", 2, G::iconhouse, -1, 0),
        at("House", "House2", 2, G::iconhouse, 0, -1),
        at("Farming", "Farming1", 2, G::iconfarm, 0, 1),
        // 3.
        at("CruiseShipFactory", "CruiseShipFactory1", 3, G::iconCruieShipFactory, -4, 1),
        at("OilPumb", "OilPumb2", 3, G::iconoilpumb, -2, 2),
        at("Bank", "Bank1", 3, G::iconbank, 1, 1),
        at("House", "House3", 3, G::iconhouse, 1, -1),
        at("House", "House4", 3, G::iconhouse, -1, 1),
        at("Farming", "Farming2", 3, G::iconfarm, 0, -2),
        at("Lumber", "Lumber2", 3, G::iconwoodb, 0, 2),
        // The car factory, beside the catalogue's kinds, by the market.
        at("CarFactory", "CarFactory", 3, G::car, 2, 2),
        // 4.
        at("SuperMarket", "SuperMarket", 4, G::iconsupermarket, 2, 0),
        at("House", "House5", 4, G::iconhouse, 1, -2),
        at("HouseResident", "HouseResident1", 4, G::iconhigh, 2, -2),
        at("HouseResident", "HouseResident2", 4, G::iconhigh, 2, -1),
        at("Coffee", "Coffee1", 4, G::iconcoffee, 2, 1),
        at("Farming", "Farming3", 4, G::iconfarm, 1, 2),
        at("Lumber", "Lumber3", 4, G::iconwoodb, -2, 1),
        // 5.
        at("CargoShipFactory", "CargoShipFactory1", 5, G::iconCagoShipFactory, -4, 3),
        at("OilPumb", "OilPumb3", 5, G::iconoilpumb, -3, 0),
        at("SawHill", "SawHill1", 5, G::iconsawhill, -3, -1),
        at("MineFactory", "MineFactory1", 5, G::iconminer, -3, -2),
        at("Coffee", "Coffee2", 5, G::iconcoffee, -2, -1),
        at("HouseResident", "HouseResident3", 5, G::iconhigh, -3, 1),
        at("HouseResident", "HouseResident4", 5, G::iconhigh, 2, -3),
        // 6.
        at("Farming", "Farming4", 6, G::iconfarm, 1, 3),
        at("Lumber", "Lumber4", 6, G::iconwoodb, -2, 3),
        at("House", "House6", 6, G::iconhouse, -3, 2),
        at("House", "House7", 6, G::iconhouse, -3, 3),
        at("House", "House8", 6, G::iconhouse, 0, 3),
        at("BoltFactory", "BoltFactory1", 6, G::iconboltfactory, 2, 3),
        // 7.
        at("Farming", "Farming5", 7, G::iconfarm, 1, -3),
        at("Lumber", "Lumber5", 7, G::iconwoodb, 0, -3),
        at("House", "House9", 7, G::iconhouse, -1, -3),
        at("House", "House10", 7, G::iconhouse, -2, -3),
        at("HouseResident", "HouseResident5", 7, G::iconhigh, -3, -4),
        // 8.
        at("Hotel", "Hotel1", 8, G::iconhotel, 3, -1),
        at("HouseResident", "HouseResident6", 8, G::iconhigh, 3, -2),
        at("SawHill", "SawHill2", 8, G::iconsawhill, -2, -4),
        at("House", "House11", 8, G::iconhouse, 3, -3),
        at("Farming", "Farming6", 8, G::iconfarm, -1, -4),
        // 9.
        at("Park", "Park1", 9, G::iconpark, 3, 1),
        at("HouseResident", "HouseResident7", 9, G::iconhigh, 1, -4),
        at("House", "House12", 9, G::iconhouse, 2, -4),
        at("Wonder", "Wonder1", 9, G::iconwonder, 3, 3),
        // 10.
        at("Wonder", "Wonder2", 10, G::iconwonder2, 3, 2),
        at("School", "School1", 10, G::iconschool, 3, 0),
    };
}

// Unlike a site, a clearing keeps the bare ground point without the lift: block (-1, -2) gives (3,
// -5).
CityMap::Clearing clearing(const char* siteId, int u, int v)
{
    return {siteId, CityMap::ground(static_cast<float>(u), static_cast<float>(v)), u, v};
}

} // namespace

const std::vector<CityMap::Site>& CityMap::sites()
{
    // A local static is built once, on the first call, so other static initialisers can use the
    // map without depending on the order in which files are initialised.
    static const std::vector<Site> all = makeSites();
    return all;
}

const std::vector<CityMap::Clearing>& CityMap::clearings()
{
    // Each id must match one in makeSites, and each block shares an edge with that site's block:
    // Lumber1 stands on (-1, -1) and its clearing is (-1, -2).
    static const std::vector<Clearing> all = {
        clearing("Lumber1", -1, -2), clearing("Lumber2", -1, 2),      clearing("Lumber3", -2, 0),
        clearing("Lumber4", -1, 3),  clearing("Lumber5", 0, -4),      clearing("MineFactory1", -3, -3),
    };
    return all;
}

const std::vector<eng::Vec2>& CityMap::parkingLots()
{
    // Three lots fill the gaps between the four shipyards on the coast column u = -4; the fourth
    // lies at the map's right corner, at world (21, -2).
    static const std::vector<eng::Vec2> all = {ground(-4, 0), ground(3, -4), ground(-4, -2), ground(-4, 2)};
    return all;
}

const CityMap::Site* CityMap::findSite(const std::string& id)
{
    const std::vector<Site>& all = sites();
    // A linear scan with an exact, case-sensitive match. The pointer stays valid for callers
    // because the table is const and never grows.
    const auto it = std::find_if(all.begin(), all.end(), [&](const Site& s) { return s.id == id; });
    return it == all.end() ? nullptr : &*it;
}

eng::Vec2 CityMap::ground(float u, float v)
{
    // One step along u moves 3 right and 1.5 up, one step along v 3 left and 1.5 up, which gives
    // the 2:1 diamond. Fractions are fine: the crossing at (-4.5, -4.5) is (0, -14).
    return {(u - v) * kCell, (u + v) * kCell / 2.0f - kSiteLift};
}

eng::Bounds2D CityMap::bounds()
{
    // Block centres are whole numbers, so the land's outer edges lie half a block further out, at
    // -4.5 and 3.5.
    const float lo = static_cast<float>(kFirstBlock) - 0.5f;
    const float hi = static_cast<float>(kLastBlock) + 0.5f;
    // The land's corners and the sea's far corners, with a margin for the art that stands up
    // from the top row and the outskirts round the coast.
    const eng::Vec2 corners[] = {ground(hi, hi), ground(hi, lo), ground(lo, lo), ground(lo, hi), ground(kSeaEdge, lo),
                                 ground(kSeaEdge, hi)};
    // Starting from a real corner rather than from zero keeps the box from taking in a point that
    // is not on the map.
    eng::Bounds2D b{corners[0], corners[0]};
    // The projection turns the grid, so the extremes come from different corners: the top (y = 10)
    // and right (x = 24) from the land, the left (x = -33) and bottom (y = -18.5) from the sea.
    for (const eng::Vec2& c : corners) {
        b.min.x = std::min(b.min.x, c.x);
        b.min.y = std::min(b.min.y, c.y);
        b.max.x = std::max(b.max.x, c.x);
        b.max.y = std::max(b.max.y, c.y);
    }
    constexpr float kMargin = 1.5f;
    // Above the top row, room too for a tall screen's counters' strip to lie over grass.
    constexpr float kTopRoom = 0.5f;
    // With the margins the box runs from (-34.5, -20) to (25.5, 12).
    b.min.x -= kMargin;
    b.min.y -= kMargin;
    b.max.x += kMargin;
    b.max.y += kMargin + kTopRoom;
    return b;
}
