// The bolt factory: turns wood, stone and coin into bolts each cycle, its parts stacking up
// every three levels.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

class Nofi;

class BoltFactory : public BuildingParrent {
public:
    // Bolts paid per cycle at the current level, before the booster.
    int valueSX = 0;
    // The shortage marker over the factory.
    eng::Ref<Nofi> nofi;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Takes the inputs 0.5 s apart, then pays the bolts of the moment it pays.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

    static BuildingBean::BUpgrade priceAt(int k);
    // Bolts of a level's cycle: 0 at level 0, then u + level / 8 more each level.
    static int boltsAt(int level, int u);

protected:
    void start() override;
    void update() override;
};
