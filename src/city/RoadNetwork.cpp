#include "city/RoadNetwork.h"

#include "city/NoteRoad.h"
#include "city/Point4.h"

#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kSeaOrder = -950;
constexpr int kRoadOrder = -900;
constexpr int kCrossingOrder = -890;

// The node names round a crossing, and the quarter each sits in (u, v signs).
struct NodeSpec {
    const char* name;
    float su;
    float sv;
};
constexpr std::array<NodeSpec, 4> kNodes = {{{"A", 1, -1}, {"B", 1, 1}, {"C", -1, 1}, {"D", -1, -1}}};

eng::Vec3 at(eng::Vec2 p) { return {p.x, p.y, 0.0f}; }

void sprite(eng::Scene& scene, eng::GameObject* parent, const char* name, const char* path, eng::Vec2 position,
            int order, bool flipX = false)
{
    eng::GameObject* go = scene.createObject(name, parent);
    go->transform().setPosition(at(position));
    auto* r = go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load(path));
    r->setSortingOrder(order);
    r->setFlipX(flipX);
    // Sea and roads never change and sort straight after the grass: they join its cached layer.
    r->setStatic(true);
}

// A crossing at grid point (u, v) with its four nodes lane apart.
Point4* crossing(eng::Scene& scene, eng::GameObject* parent, const std::string& name, float u, float v, float lane)
{
    eng::GameObject* go = scene.createObject(name, parent);
    const eng::Vec2 centre = CityMap::ground(u, v);
    go->transform().setPosition(at(centre));
    auto* point = go->addComponent<Point4>();
    eng::Ref<eng::GameObject>* notes[] = {&point->noteA, &point->noteB, &point->noteC, &point->noteD};
    for (std::size_t n = 0; n < kNodes.size(); ++n) {
        eng::GameObject* node = scene.createObject(kNodes[n].name, go);
        node->transform().setPosition(at(CityMap::ground(u + kNodes[n].su * lane, v + kNodes[n].sv * lane)));
        node->addComponent<NoteRoad>()->point4 = point;
        *notes[n] = node;
    }
    return point;
}

// Links a grid of crossings to their neighbours: A toward +u, B toward +v, C toward -u, D toward -v.
void link(std::vector<std::vector<Point4*>>& grid)
{
    const int rows = static_cast<int>(grid.size());
    for (int i = 0; i < rows; ++i) {
        const int cols = static_cast<int>(grid[static_cast<std::size_t>(i)].size());
        for (int j = 0; j < cols; ++j) {
            Point4* p = grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const auto cell = [&](int a, int b) -> Point4* {
                if (a < 0 || a >= rows || b < 0 || b >= cols) return nullptr;
                return grid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            };
            p->connectA = cell(i + 1, j);
            p->connectB = cell(i, j + 1);
            p->connectC = cell(i - 1, j);
            p->connectD = cell(i, j - 1);
        }
    }
}

// Which of the block's corner lines (u - 0.5 or u + 0.5) carries crossings.
int crossingIndexBeside(int block)
{
    const int first = CityMap::kFirstBlock;
    // Road lines stand before blocks first, first + 2, ...
    const int offset = block - first;
    return offset % 2 == 0 ? offset / 2 : (offset + 1) / 2;
}

const char* nodeName(float su, float sv)
{
    for (const NodeSpec& n : kNodes)
        if (n.su == su && n.sv == sv) return n.name;
    return "A";
}

} // namespace

float RoadNetwork::roadLine(int i) { return static_cast<float>(CityMap::kFirstBlock) - 0.5f + 2.0f * static_cast<float>(i); }

float RoadNetwork::seaLine(int k) { return kFirstSeaLine - kSeaSpacing * static_cast<float>(k); }

std::string RoadNetwork::crossingName(int i, int j) { return "Cross" + std::to_string(i) + "_" + std::to_string(j); }

std::string RoadNetwork::seaCrossingName(int k, int j) { return "Lane" + std::to_string(k) + "_" + std::to_string(j); }

bool RoadNetwork::isShipyard(const CityMap::Site& site)
{
    return site.tag == "SailboatFactory" || site.tag == "TrawlerFactory" || site.tag == "CruiseShipFactory" ||
           site.tag == "CargoShipFactory";
}

void RoadNetwork::build(eng::Scene& scene, eng::GameObject* city)
{
    // The sea first, under everything on land: two-by-two block tiles from the coast out to
    // the edge of the map, sand along the coast.
    eng::GameObject* sea = scene.createObject("Sea", city);
    const eng::Bounds2D bounds = CityMap::bounds();
    const float coast = static_cast<float>(CityMap::kFirstBlock) - 0.5f;
    for (float u = coast - 1.0f; u > -40.0f; u -= 2.0f) {
        for (float v = -40.0f + 0.5f; v < 40.0f; v += 2.0f) {
            const eng::Vec2 c = CityMap::ground(u, v);
            const bool seen = c.x + CityMap::kCell * 2 > bounds.min.x && c.x - CityMap::kCell * 2 < bounds.max.x &&
                              c.y + CityMap::kCell > bounds.min.y && c.y - CityMap::kCell < bounds.max.y;
            if (!seen) continue;
            const bool shore = u == coast - 1.0f;
            sprite(scene, sea, shore ? "Coast" : "Water", shore ? "world/sea_coast" : "world/sea", c, kSeaOrder);
        }
    }

    eng::GameObject* roads = scene.createObject("Roads", city);
    std::vector<std::vector<Point4*>> land(kCrossings);
    for (int i = 0; i < kCrossings; ++i)
        for (int j = 0; j < kCrossings; ++j)
            land[static_cast<std::size_t>(i)].push_back(
                crossing(scene, roads, crossingName(i, j), roadLine(i), roadLine(j), kLane));
    link(land);
    // The art: a crossing on each, a road between each pair of neighbours (the road along v is
    // the road along u mirrored).
    for (int i = 0; i < kCrossings; ++i) {
        for (int j = 0; j < kCrossings; ++j) {
            const float u = roadLine(i);
            const float v = roadLine(j);
            sprite(scene, roads, "CrossArt", "world/road_cross", CityMap::ground(u, v), kCrossingOrder);
            if (i + 1 < kCrossings) sprite(scene, roads, "RoadU", "world/road_u", CityMap::ground(u + 1, v), kRoadOrder);
            if (j + 1 < kCrossings)
                sprite(scene, roads, "RoadV", "world/road_u", CityMap::ground(u, v + 1), kRoadOrder, true);
        }
    }

    // The sea lanes: rows along the coast, linked among themselves only.
    std::vector<std::vector<Point4*>> lanes(kSeaRows);
    for (int k = 0; k < kSeaRows; ++k)
        for (int j = 0; j < kCrossings; ++j)
            lanes[static_cast<std::size_t>(k)].push_back(
                crossing(scene, sea, seaCrossingName(k, j), seaLine(k), roadLine(j), kSeaLane));
    // Row 0 lies nearest the land: toward +u it has no neighbour, row 1 lies beyond it.
    std::vector<std::vector<Point4*>> outward(lanes.rbegin(), lanes.rend());
    link(outward);
}

eng::GameObject* RoadNetwork::outPointFor(eng::Scene& scene, const CityMap::Site& site)
{
    const int j = crossingIndexBeside(site.v);
    const float sv = static_cast<float>(site.v) > roadLine(j) ? 1.0f : -1.0f;
    if (isShipyard(site)) return scene.find("City/Sea/" + seaCrossingName(0, j) + "/" + nodeName(1.0f, sv));
    const int i = crossingIndexBeside(site.u);
    const float su = static_cast<float>(site.u) > roadLine(i) ? 1.0f : -1.0f;
    return scene.find("City/Roads/" + crossingName(i, j) + "/" + nodeName(su, sv));
}

eng::Vec2 RoadNetwork::startPointFor(const CityMap::Site& site)
{
    const float u = static_cast<float>(site.u);
    const float v = static_cast<float>(site.v);
    const float cornerV = roadLine(crossingIndexBeside(site.v));
    if (isShipyard(site)) return CityMap::ground(u - 0.95f, v + 0.3f * (cornerV - v) * 2.0f);
    const float cornerU = roadLine(crossingIndexBeside(site.u));
    return CityMap::ground(u + 0.6f * (cornerU - u), v + 0.6f * (cornerV - v));
}
