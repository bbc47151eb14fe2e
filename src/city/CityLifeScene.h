// Builds the moving life of the town's worker sites: trees, jewel rocks, the workers with
// their axes and picks, the wood truck and walking town figures, each placed relative to the
// object it is built under.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Template.h"

#include <string_view>
#include <vector>

namespace eng {
class Scene;
}
class Jewel;
class Tree;
class TruckWood;
class Wokerimg;

class CityLifeScene {
public:
    // Sorting orders above a building's parts (10 and up) and below its marker (30).
    static constexpr int kTruckOrder = 16;
    static constexpr int kLoadOrder = 17;
    static constexpr int kTreeOrder = 18;
    static constexpr int kCrownOrder = 19;
    static constexpr int kWorkerOrder = 20;
    static constexpr int kToolOrder = 21;

    // Standing scales: a tree between shakes, a full-grown rock, a worker.
    static constexpr float kTreeScale = 0.18f;
    static constexpr float kWorkerScale = 0.15f;
    static constexpr float kFigureScale = 0.15f;
    static constexpr float kTruckScale = 0.35f;

    static constexpr std::string_view kLumberWorker = "City/WorkerLumber";
    static constexpr std::string_view kMineWorker = "City/WorkerMine";
    static constexpr std::string_view kFigure = "City/Wokerimg";
    static constexpr std::string_view kTruck = "City/TruckWood";

    // The templates above, for scenes that make them by path; call once before a scene loads.
    static void registerTemplates();

    // A tree under parent at a local position, with the look `look` (any number).
    static Tree* buildTree(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 localPosition, int look);
    // A full-grown jewel rock under parent at a local position.
    static Jewel* buildJewel(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 localPosition);
    // The lumber camp's worker with an axe, and the mine's with a pick.
    static eng::Template lumberWorkerTemplate();
    static eng::Template mineWorkerTemplate();
    // The wood truck driving between two local points of parent, loading at the first.
    static TruckWood* buildTruck(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 from, eng::Vec3 to);
    // A town figure under parent walking the local points at its pace (standing with fewer
    // than two); its walk starts when its building shows it.
    static Wokerimg* buildFigure(eng::Scene& scene, eng::GameObject* parent, std::vector<eng::Vec3> path);
};
