// The town's building sites: each site's scene tag, building id, opening hall level, kind icon
// and place on the map. The City scene builds one site per entry.
#pragma once

#include "economy/GameItem.h"

#include "platform/Camera.h"
#include "platform/Math.h"

#include <string>
#include <vector>

// The town is a diamond of 8 x 8 blocks on two iso axes: u runs up and to the right, v up and
// to the left. Roads run along the block edges (half-integer grid lines), with a crossing at
// every block corner; the sea lies beyond the coast road at u = -4.5, off the bottom-left edge.
// Every block holds one site, a clearing (the trees or jewel rocks of the lumber camp or mine
// next to it), a parking lot, or open grass. The hall's block is (0, 0).
class CityMap {
public:
    struct Site {
        std::string tag;
        std::string id;
        // The hall level that opens the site; the site lives under Buildings/<hallLevel>.
        int hallLevel = 1;
        GameItem icon = GameItem::coin;
        eng::Vec2 position;
        // The block the site stands on.
        int u = 0;
        int v = 0;
    };

    // A block left free beside a lumber camp or a mine, for its trees or jewel rocks.
    struct Clearing {
        std::string siteId;
        eng::Vec2 position;
        int u = 0;
        int v = 0;
    };

    // World units along each axis from a grid line to the next: one block is kCell by kCell / 2
    // on screen.
    static constexpr float kCell = 3.0f;
    // Sites stand this far above their block's centre, so the building's foot sits mid-block.
    static constexpr float kSiteLift = 0.5f;
    // The blocks run from kFirstBlock to kLastBlock on both axes.
    static constexpr int kFirstBlock = -4;
    static constexpr int kLastBlock = 3;
    // The sea's far edge on the u axis (the coast road runs at kFirstBlock - 0.5).
    static constexpr float kSeaEdge = -7.5f;

    // Every site of the town, in scene order.
    static const std::vector<Site>& sites();
    // The blocks kept free for trees and jewel rocks, one beside each lumber camp and mine.
    static const std::vector<Clearing>& clearings();
    // The blocks that hold parking lots.
    static const std::vector<eng::Vec2>& parkingLots();
    // The site of that id; none when the map has no such site.
    static const Site* findSite(const std::string& id);

    // The world point of grid coordinates (u, v) on the ground (block centres are whole
    // numbers, road lines halves).
    static eng::Vec2 ground(float u, float v);
    // The world rectangle that holds the whole map, land and sea: the camera's bounds and the
    // ground's extent.
    static eng::Bounds2D bounds();
};
