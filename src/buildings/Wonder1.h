// A wonder: pays the coin of its level every 15 s with nothing consumed; its parts spread
// over its levels.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/Routine.h"

#include <string>
#include <vector>

class Wonder1 : public BuildingParrent {
public:
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 31;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Pays the row's outputs 0.5 s apart.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> outputs);

    static BuildingBean::BUpgrade priceAt(int k);
    // Levels per part: the price rows over the parts; 0 without parts or with more parts than
    // rows.
    int partStep() const;

protected:
    void start() override;
    void update() override;
};
