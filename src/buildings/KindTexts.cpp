/*
 * Turns a building icon into the word ids its record shows. KindTexts::of picks the row for the
 * icon and the helper texts() fills a fresh value from it, so the lookup keeps no state and can be
 * called in any order. The result holds ids, not finished strings. A new kind needs its own case
 * in the switch, or it lands in the generic row at the end.
 */
#include "buildings/KindTexts.h"

namespace {

using G = GameItem;
using W = WordIDs;

// The first four parameters share one type, so two ids in the wrong order still compile and show
// up as swapped texts. The defaults suit a kind without a manager; a kind with another skill label
// must spell out takesManager too, because it comes first.
KindTexts texts(W name, W description, W shortDescription, W outputTitle, bool takesManager = false,
                W skillLabel = W::CarTimeOnRoad)
{
    KindTexts t;
    t.name = name;
    t.description = description;
    t.shortDescription = shortDescription;
    t.outputTitle = outputTitle;
    t.takesManager = takesManager;
    t.skillLabel = skillLabel;
    return t;
}

} // namespace

KindTexts KindTexts::of(GameItem icon)
{
    // Managers run the kinds that earn through machines: the bank, the supermarket, the
    // school, the shipyards and the car factory.
    switch (icon) {
    case G::hall: return texts(W::CityHall, W::DescCityHall, W::ShortCityHall, W::HallOpens);
    case G::iconpowerplant: return texts(W::PowerPlant, W::DescPowerPlant, W::Electric, W::Electric);
    case G::iconhouse: return texts(W::House, W::DescHouse, W::ShortHouse, W::Production);
    case G::iconhigh: return texts(W::Highriseapartment, W::DescHighRise, W::ShortHouse, W::Production);
    case G::iconfarm: return texts(W::Farming, W::DescFarm, W::Food, W::Food);
    case G::iconwoodb: return texts(W::Forestry, W::DescLumber, W::Wood, W::Wood);
    case G::iconoilpumb: return texts(W::OilPumpMachine, W::DescOilPump, W::Oil, W::Oil);
    case G::iconsawhill: return texts(W::BrickFactory, W::DescSawMill, W::Brick, W::Brick);
    case G::iconboltfactory: return texts(W::BoltFactory, W::DescBoltFactory, W::ShortBolt, W::ShortBolt);
    case G::iconminer: return texts(W::MinerFactory, W::DescMine, W::ShortMine, W::ShortMine);
    case G::iconcoffee: return texts(W::Coffee, W::DescCoffee, W::ShortCoin, W::Production);
    case G::iconpark: return texts(W::Park, W::GenerateMoreMoney, W::ShortCoin, W::Production);
    // Both wonder icons share this row, so a change to it alters both.
    case G::iconwonder:
    case G::iconwonder2: return texts(W::Wonders, W::DescWonder, W::ShortCoin, W::Production);
    case G::iconhotel: return texts(W::Hotel, W::DescHotel, W::ShortCoin, W::Production);
    case G::iconschool: return texts(W::School, W::DescSchool, W::ShortCars, W::Production, true);
    case G::iconbank: return texts(W::Bank, W::CollectTaxFromVehicles, W::ShortCars, W::Production, true);
    case G::iconsupermarket: return texts(W::SuperMarket, W::DescSuperMarket, W::ShortMarket, W::Production, true);
    case G::iconSailboatFactory:
        return texts(W::SailboatFactory, W::DescSailboat, W::ShortShips, W::Production, true, W::ShipTimeAtSea);
    case G::iconTrawlerFactory:
        return texts(W::TrawlerFactory, W::DescTrawler, W::ShortShips, W::Production, true, W::ShipTimeAtSea);
    case G::iconCruieShipFactory:
        return texts(W::CruiseShipFactory, W::DescCruise, W::ShortShips, W::Production, true, W::ShipTimeAtSea);
    case G::iconCagoShipFactory:
        return texts(W::CargoShipFactory, W::DescCargo, W::ShortShips, W::Production, true, W::ShipTimeAtSea);
    case G::car: return texts(W::CarFactory, W::CarFactoryDescription, W::ShortCars, W::Production, true);
    // An icon without a row gets the Production id for all four texts, the default skill label and
    // no manager.
    default: return texts(W::Production, W::Production, W::Production, W::Production);
    }
}
