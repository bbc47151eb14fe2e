// The sites of the resource producers and the worker sites: each kind's record, art by level
// and part, shortage marker, and for the lumber camp and the mine the trees or jewel rocks,
// the crew's place and the wood truck, all placed relative to the site.
#pragma once

#include "buildings/CityBuildingSites.h"

#include "platform/Math.h"

#include <array>
#include <vector>

class BuildingParrent;
class Nofi;

class ResourceSites {
public:
    // Parts stacked on each kind as it rises (one every three levels).
    static constexpr int kParts = 6;

    // Where the lumber camp's trees and the mine's rocks stand, on the site's right half and
    // bottom, clear of the building and of the upgrade marker's corner.
    static constexpr std::array<eng::Vec2, 11> kTreePlaces{{{-0.1f, 0.35f},
                                                            {0.25f, 0.45f},
                                                            {0.55f, 0.25f},
                                                            {0.1f, 0.05f},
                                                            {0.45f, -0.05f},
                                                            {-0.2f, -0.2f},
                                                            {0.15f, -0.3f},
                                                            {0.55f, -0.4f},
                                                            {-0.1f, -0.6f},
                                                            {0.25f, -0.65f},
                                                            {0.6f, -0.75f}}};
    static constexpr std::array<eng::Vec2, 6> kRockPlaces{
        {{-0.15f, 0.3f}, {0.35f, 0.3f}, {-0.15f, -0.2f}, {0.35f, -0.2f}, {-0.15f, -0.7f}, {0.35f, -0.7f}}};
    // Where trees or rocks stand in the clearing the town map keeps beside a camp or a mine,
    // from the clearing's centre: a diamond of points inside the block's roads.
    static constexpr std::array<eng::Vec2, 11> kClearingPlaces{{{-1.8f, 0.0f},
                                                                {-0.9f, -0.6f},
                                                                {-0.9f, 0.0f},
                                                                {-0.9f, 0.6f},
                                                                {0.0f, -0.6f},
                                                                {0.0f, 0.0f},
                                                                {0.0f, 0.6f},
                                                                {0.9f, -0.6f},
                                                                {0.9f, 0.0f},
                                                                {0.9f, 0.6f},
                                                                {1.8f, 0.0f}}};
    // Where the crews come out: the camp's door and the mine's tunnel.
    static constexpr eng::Vec2 kCampDoor{-0.45f, 0.05f};
    static constexpr eng::Vec2 kMineTunnel{-0.55f, 0.1f};
    // The wood truck's route along the bottom of the camp; it loads at the first point.
    static constexpr eng::Vec2 kTruckFrom{-0.75f, -0.95f};
    static constexpr eng::Vec2 kTruckTo{0.3f, -0.95f};

    static BuildingParrent* buildBoltFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildSawHill(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildFarming(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildOilPump(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildLumber(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);
    static BuildingParrent* buildMine(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data);

    // The local points of a site's trees or rocks: its own places, then those of the clearing
    // the town map keeps beside it (none when it has none).
    template <std::size_t N>
    static std::vector<eng::Vec3> targetPlaces(const std::array<eng::Vec2, N>& own, const CityBuildingSites::SiteData& data);

    // The shortage marker over a site, hidden.
    static Nofi* addMarker(eng::Scene& scene, BuildingParrent& kind);

private:
    // The object shown once the site is built, holding its scenery.
    static eng::GameObject* addYard(eng::Scene& scene, BuildingParrent& kind, const char* name);
};
