// Builds the economy's part of the City scene: the HUD counters, one building site per
// scene tag under the parent that names its opening hall level, and their templates.
#pragma once

#include "economy/GameItem.h"

#include "platform/Math.h"

#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class EconomyScene {
public:
    static constexpr std::string_view kCountdown = "Economy/BuildingTimeUnlock";
    static constexpr std::string_view kTrees = "Economy/Trees";
    static constexpr std::string_view kBuildPlace = "Economy/BuildPlace";
    static constexpr std::string_view kBuildEffect = "Economy/BuildEffect";
    static constexpr std::string_view kUpgradeMarker = "Economy/UpgradeMarker";

    // Registers the templates above; call once before the City scene loads.
    static void registerEconomyTemplates();
    // One enabled counter per item, kept under the HUD root beside the counters' panel so that
    // hiding the panel never stops a stock from changing. Counters show in the panel's
    // "Zone<item>" entries where they exist and in a row of their own otherwise.
    static eng::GameObject* buildHudCounters(eng::Scene& scene, eng::GameObject* hud);
    // A plain site for every tag that city/Buildings/<hall level> does not hold yet (call it
    // after the building kinds have placed theirs); city defaults to the "City" root, made
    // when missing. Returns the "Buildings" object.
    static eng::GameObject* buildBuildingSites(eng::Scene& scene, eng::GameObject* city = nullptr);
    // One plain site (the stand-in kind that builds and upgrades but produces nothing) under
    // group at position.
    static eng::GameObject* buildPlainSite(eng::Scene& scene, eng::GameObject* group, const std::string& tag,
                                           const std::string& id, GameItem kind, eng::Vec2 position);
};
