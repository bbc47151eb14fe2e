// The town's building sites: each site's scene tag, building id, opening hall level, kind icon
// and place on the map. The City scene builds one site per entry.
#pragma once

#include "economy/GameItem.h"

#include "platform/Math.h"

#include <string>
#include <vector>

class CityMap {
public:
    struct Site {
        std::string tag;
        std::string id;
        // The hall level that opens the site; the site lives under Buildings/<hallLevel>.
        int hallLevel = 1;
        GameItem icon = GameItem::coin;
        eng::Vec2 position;
    };

    // Every site of the town, in scene order.
    static const std::vector<Site>& sites();
};
