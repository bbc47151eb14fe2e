// The town of the building tests with one resource or worker site taken out by kind: its
// level and the stocks set before the first frame, tech values set by row, the bus recorded.
#pragma once

#include "BuildingsTestScene.h"

#include "economy/BtnBoost.h"

#include "platform/Random.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace buildingstest {

// Draws the integers it was given in order, then the lower bound of each range.
class ScriptedRandom : public eng::RandomSource {
public:
    std::deque<int> ints;
    std::vector<std::pair<int, int>> asked;
    int rangeInt(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        if (ints.empty()) return lo;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

struct ResourceTown {
    eng::TestHost host;
    City city;

    // The town with the site of Kind at level (the site's other kinds stay locked), then
    // configure, then the first frame.
    template <class Kind> Kind& load(int level, const std::function<void()>& configure = {})
    {
        Kind* kind = nullptr;
        host.load([&](eng::Scene& scene) {
            city.build(scene);
            kind = scene.findObjectOfType<Kind>(true);
            kind->buildingBean->level = level;
            auto* player = scene.findObjectOfType<PlayerManager>(true);
            for (int i = 0; i < kGameItemCount; ++i)
                player->ListGameItemSprite.emplace_back("item" + std::to_string(i), nullptr);
        });
        if (configure) configure();
        host.frame();
        return *kind;
    }

    // Tech row `row` worth exactly value.
    static void setTech(int row, float value)
    {
        PlayerManager::TechBean& tech = PlayerManager::instane->listTechUpgrade.at(static_cast<std::size_t>(row));
        tech.startValue = value;
        tech.level = 1;
    }

    std::vector<BusRecorder::Entry> changesOf(const std::string& item) const
    {
        std::vector<BusRecorder::Entry> out;
        for (const auto& e : city.recorder->named("updateItemUI"))
            if (e.param == item) out.push_back(e);
        return out;
    }
    std::vector<BusRecorder::Entry> textsWithIcon(GameItem icon) const
    {
        std::vector<BusRecorder::Entry> out;
        for (const auto& e : city.recorder->named("EffectManager_TextCrit"))
            if (e.param2 == static_cast<int>(icon)) out.push_back(e);
        return out;
    }
};

// Rows of a table as (item, amount) pairs, for comparing with rows worked out by hand.
inline std::vector<std::pair<GameItem, int>> pairs(const std::vector<BuildingBean::Items>& items)
{
    std::vector<std::pair<GameItem, int>> out;
    for (const auto& it : items) out.emplace_back(it.item, it.number);
    return out;
}

inline void resetResourceStatics()
{
    resetStatics();
    BtnBoost::boostActive = 1;
    eng::Random::setSource(nullptr);
}

} // namespace buildingstest
