// Builds the town's road graph and its sea lanes on the City scene, with their art: a crossing
// of four nodes on every second grid line of the map, so that each block touches one crossing
// at a corner, and two rows of crossings out at sea for the ships.
#pragma once

#include "city/CityMap.h"

#include "platform/GameObject.h"
#include "platform/Math.h"

#include <string>

namespace eng {
class Scene;
} // namespace eng

class RoadNetwork {
public:
    // Crossings per axis on land; crossing (i, j) stands on grid lines roadLine(i), roadLine(j).
    static constexpr int kCrossings = 5;
    // Rows of crossings at sea, kSeaSpacing apart beyond the coast, with a crossing on each of
    // the land's road lines along the coast.
    static constexpr int kSeaRows = 2;
    static constexpr float kFirstSeaLine = -5.6f;
    static constexpr float kSeaSpacing = 1.3f;
    // How far a crossing's nodes sit from its centre on each axis (grid units): the lanes.
    static constexpr float kLane = 0.08f;
    static constexpr float kSeaLane = 0.12f;

    // The grid line of crossing index i (both axes).
    static float roadLine(int i);
    // The grid line of sea row k on the u axis.
    static float seaLine(int k);

    // The roads, crossings and sea under city ("Roads" and "Sea"), linked as the nodes expect.
    static void build(eng::Scene& scene, eng::GameObject* city);

    // The names of crossings and nodes, so that scene data can point at them.
    static std::string crossingName(int i, int j);
    static std::string seaCrossingName(int k, int j);

    // The road node a site's vehicles drive to first: at the corner of its block that carries
    // a crossing, the node on the block's side. For a shipyard, the sea node off its dock.
    static eng::GameObject* outPointFor(eng::Scene& scene, const CityMap::Site& site);
    // Where a site's vehicles appear: on its block near that corner, or in the water by the
    // shipyard's dock.
    static eng::Vec2 startPointFor(const CityMap::Site& site);
    // Whether the site sends ships.
    static bool isShipyard(const CityMap::Site& site);
};
