// The mission panel; here only the mission now shown, which progress sources compare against.
#pragma once

#include "economy/PlayerManager.h"

#include <optional>
#include <string>
#include <utility>

class MissonPanel {
public:
    // One mission: what is counted, how many complete it, its title and its reward.
    struct MissonBean {
        PlayerManager::GameItem item = PlayerManager::GameItem::coin;
        int need = 0;
        std::string text;
        PlayerManager::GameItem itemRewand = PlayerManager::GameItem::coin;
        int reward = 0;

        MissonBean() = default;
        MissonBean(PlayerManager::GameItem item, int need, std::string text, PlayerManager::GameItem itemRewand,
                   int reward)
            : item(item), need(need), text(std::move(text)), itemRewand(itemRewand), reward(reward)
        {
        }
    };

    // The mission shown; none until the panel has loaded.
    inline static std::optional<MissonBean> currentMission;
};
