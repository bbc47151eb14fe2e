// The managers a building can hire in the City scene: ids, names, categories, and the
// portrait and figure templates each record points to.
#pragma once

#include "economy/PlayerManager.h"

#include <string_view>

class ManagerRoster {
public:
    // How many managers the roster holds; their ids run from 1 up.
    static constexpr int kCount = 6;

    // The portrait (a UI image for the manager rows) and the figure placed at a building (a
    // world sprite) of every manager, registered by resource path.
    static void registerTemplates();
    // The roster as scene data: one record per manager, in id order.
    static void fill(PlayerManager& player);

    static std::string portraitPath(int id);
    static std::string figurePath(int id);
};
