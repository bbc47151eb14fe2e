// The town of the building tests with one site picked by its id: its level and the stocks
// set before the first frame, and the helpers the cycle producer and house tests share.
#pragma once

#include "ResourceTestScene.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace buildingstest {

struct SiteTown : ResourceTown {
    // The town with the site of that id at level, then configure, then the first frame.
    template <class Kind> Kind& loadSite(const std::string& id, int level, const std::function<void(Kind&)>& configure = {})
    {
        Kind* kind = nullptr;
        host.load([&](eng::Scene& scene) {
            city.build(scene);
            for (Kind* k : scene.findObjectsOfType<Kind>(true))
                if (k->buildingBean->idBuilding == id) kind = k;
            kind->buildingBean->level = level;
            auto* player = scene.findObjectOfType<PlayerManager>(true);
            for (int i = 0; i < kGameItemCount; ++i)
                player->ListGameItemSprite.emplace_back("item" + std::to_string(i), nullptr);
        });
        if (configure) configure(*kind);
        host.frame();
        return *kind;
    }

    // A finished construction of the building: one level up and its id raised.
    static void upgrade(BuildingParrent& kind)
    {
        ++kind.buildingBean->level;
        EventManager::TriggerEvent(kind.buildingBean->idBuilding, nullptr, "", 0);
    }

    // The (time, amount) of every change of the item, from the scene's load.
    std::vector<std::pair<double, int>> timedChanges(const std::string& item) const
    {
        std::vector<std::pair<double, int>> out;
        for (const auto& e : changesOf(item)) out.emplace_back(e.at, e.param2);
        return out;
    }
};

} // namespace buildingstest
