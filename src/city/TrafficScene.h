// Builds the City scene's traffic: the vehicle templates (cars for the player state's list,
// a ship for each kind of shipyard), the parking lots and path cars that drive from the first
// start, and the production machines the building kinds set up on their sites.
#pragma once

#include "city/CityMap.h"
#include "economy/GameItem.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>
#include <vector>

namespace eng {
class Scene;
} // namespace eng
class BankMachine;
class CarMarket;
class PlayerManager;
class ShipMachine;

class TrafficScene {
public:
    // The looks of the cars and ships: a front and a back sprite each, world/<look>_a and _b.
    static const std::vector<std::string>& carLooks();
    static const std::vector<std::string>& shipLooks();
    static constexpr int kVehicleOrder = 20;
    static constexpr int kMarkerOrder = 26;

    // Registers the vehicle templates ("City/Car/<look>", "City/Ship/<look>").
    static void registerTrafficTemplates();
    // The player state's car templates: every car look.
    static void fillCarTemplates(PlayerManager& player);
    // The ship a shipyard of that kind sends; empty for other kinds.
    static eng::Template shipFor(GameItem shipyard);

    // Parking lots and path cars under city ("Traffic"); call after the road network.
    static void buildDecorations(eng::Scene& scene, eng::GameObject* city);

    // A machine on a site's building: the bar and done icon under the building, the start
    // point on its block and the out point on the road network (which must already stand).
    // Shipyards get a ship machine sending their ship. The owner sets the rest and calls
    // onClick() and play(); withMarker adds the missing-input marker.
    static BankMachine* addBankMachine(eng::Scene& scene, eng::GameObject* building, const CityMap::Site& site,
                                       bool withMarker = false);
    static ShipMachine* addShipMachine(eng::Scene& scene, eng::GameObject* building, const CityMap::Site& site,
                                       bool withMarker = true);

    // The stall beside a machine's start point: its counter and awning, the goods it shows while
    // open and three price boards that go up one by one as its animation steps.
    static CarMarket* addCarMarket(eng::Scene& scene, eng::GameObject* startPoint);

    // A machine's bar over the foot of the building (its fill image) with the done icon at its
    // end, on a small canvas under the machine's object.
    static eng::GameObject* addBar(eng::Scene& scene, eng::GameObject* machine, eng::Ref<eng::Image>& progress,
                                   eng::Ref<eng::Image>& done);

    // The path of a path car round the block of crossings (i, j) to (i + 1, j + 1), on its lanes.
    static std::vector<eng::Vec3> loopPath(eng::Scene& scene, int i, int j);
};
