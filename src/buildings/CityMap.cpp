/*
 * Holds the town's fixed list of sites and hands out one shared copy of it.
 * CityBuildingSites::build reads it from top to bottom.
 */
#include "buildings/CityMap.h"

namespace {

using G = GameItem;

// One site per kind on a 2.5-unit grid with the hall in the middle.
std::vector<CityMap::Site> makeSites()
{
    // Each tag has to match an entry in the kind table of CityBuildingSites, or the site is built
    // as a plain one. Positions are multiples of 2.5: the power plant at {5.0, 2.5} stands two
    // cells right of the hall and one up.
    return {
        {"CityHall", "CityHall", 1, G::hall, {0.0f, 0.0f}},
        {"PowerPlant", "PowerPlant", 2, G::iconpowerplant, {5.0f, 2.5f}},
        {"House", "House1", 2, G::iconhouse, {2.5f, 0.0f}},
        {"HouseResident", "HouseResident1", 4, G::iconhigh, {-2.5f, 0.0f}},
        {"Bank", "Bank1", 3, G::iconbank, {0.0f, 2.5f}},
        {"Farming", "Farming1", 2, G::iconfarm, {2.5f, 2.5f}},
        {"Lumber", "Lumber1", 1, G::iconwoodb, {-2.5f, 2.5f}},
        {"SawHill", "SawHill1", 5, G::iconsawhill, {-5.0f, 2.5f}},
        {"Coffee", "Coffee1", 4, G::iconcoffee, {5.0f, 0.0f}},
        {"Park", "Park1", 9, G::iconpark, {-5.0f, -2.5f}},
        {"School", "School1", 10, G::iconschool, {-5.0f, 0.0f}},
        {"MineFactory", "MineFactory1", 5, G::iconminer, {0.0f, -2.5f}},
        {"SuperMarket", "SuperMarket", 4, G::iconsupermarket, {2.5f, -2.5f}},
        {"Wonder", "Wonder1", 9, G::iconwonder, {-2.5f, -2.5f}},
        {"Hotel", "Hotel1", 8, G::iconhotel, {5.0f, -2.5f}},
        {"OilPumb", "OilPumb1", 1, G::iconoilpumb, {0.0f, 5.0f}},
        {"BoltFactory", "BoltFactory1", 6, G::iconboltfactory, {2.5f, 5.0f}},
        {"SailboatFactory", "SailboatFactory1", 1, G::iconSailboatFactory, {-5.0f, -5.0f}},
        {"TrawlerFactory", "TrawlerFactory1", 1, G::iconTrawlerFactory, {-2.5f, -5.0f}},
        {"CruiseShipFactory", "CruiseShipFactory1", 3, G::iconCruieShipFactory, {2.5f, -5.0f}},
        {"CargoShipFactory", "CargoShipFactory1", 5, G::iconCagoShipFactory, {5.0f, -5.0f}},
    };
}

} // namespace

// The list is built on the first call and then kept until the program ends, so references to it
// and its entries stay valid.
const std::vector<CityMap::Site>& CityMap::sites()
{
    static const std::vector<Site> all = makeSites();
    return all;
}
