// The authored table of players the rank list places the player among, in descending value.
#pragma once

#include "platform/Component.h"

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

class RankList : public eng::Component {
public:
    struct RankPlayer {
        const eng::Sprite* fag = nullptr;
        std::string name;
        int value = 0;
    };
    // Name pools per flag, kept with the table for whoever authors it.
    struct PlayerElement {
        const eng::Sprite* fag = nullptr;
        std::vector<std::string> listLastName;
        std::vector<std::string> listFristName;
        std::vector<std::string> listLastNameF;
        std::vector<std::string> listFristNameF;
    };

    std::vector<RankPlayer> listPlayer;
    std::vector<PlayerElement> list_Element;
};
