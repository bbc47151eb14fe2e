// The park: a coin producer that eats food and wood each cycle, its parts stacking up every
// three levels.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

class Nofi;

class Park : public BuildingParrent {
public:
    // Coin paid per cycle at the current level.
    int valueSX = 0;
    // The shortage marker over the park.
    eng::Ref<Nofi> nofi;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Takes the inputs 0.5 s apart, then pays the coin of the moment it pays.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

protected:
    void start() override;
    void update() override;

private:
    int level() const;
    void runCycle();
};
