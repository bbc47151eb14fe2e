// The sites of the kinds that earn through production machines: the bank with its booster
// button, the supermarket with its two machines, the four shipyards on the coast with their
// ship machines and step markers, and the car factory with its four car lines. Each site gets
// its record, art by level and part, manager place and machines, placed relative to the site.
#pragma once

#include "buildings/CityBuildingSites.h"

#include "platform/Math.h"

class Bank;
class BuildingParrent;
class Shipyard;

class MachineSites {
public:
    // Models swapped on the bank, parts stacked on the market and each yard.
    static constexpr int kBankModels = 6;
    static constexpr int kMarketParts = 6;
    static constexpr int kYardParts = 6;
    static constexpr int kCarFactoryDecorations = 4;
    static constexpr int kStepMarkers = 3;
    // Seconds a vehicle stays out before its level and tech add to it.
    static constexpr int kBankCarLifetime = 30;
    static constexpr int kMarketCarLifetime = 30;
    // Ships stay out about one cycle of their yard's first level.
    static constexpr int kSailboatLifetime = 20;
    static constexpr int kTrawlerLifetime = 24;
    static constexpr int kCruiseLifetime = 30;
    static constexpr int kCargoLifetime = 40;
    // Where the manager's figure stands, and the booster button over the bank.
    static constexpr eng::Vec2 kManagerPlace{0.75f, -0.55f};
    static constexpr eng::Vec2 kBoosterPlace{-0.95f, 1.2f};

    static BuildingParrent* buildBank(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildSuperMarket(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildSailboatFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildTrawlerFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildCruiseShipFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildCargoShipFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    // The car factory is no building kind: it returns none, its site holds a CarFactory.
    static BuildingParrent* buildCarFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);

private:
    static eng::GameObject* managerPlace(eng::Scene& scene, eng::GameObject* building);
    template <class Yard>
    static BuildingParrent* buildYard(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data,
                                      const char* art, int lifetime);
    static void buildBooster(eng::Scene& scene, Bank& bank);
};
