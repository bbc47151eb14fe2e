// The saw mill: turns wood and coin into wood boards each cycle, its parts stacking up every
// three levels; a tech shortens its cycle and another adds to its boards.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <string>
#include <vector>

class Nofi;

class SawHill : public BuildingParrent {
public:
    // Wood boards of one cycle at the current level, before the tech and the booster.
    int valueSX = 0;
    // The shortage marker over the mill.
    eng::Ref<Nofi> nofi;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;
    // Tech rows: seconds off the cycle, boards added to each cycle.
    static constexpr int kTimeTech = 13;
    static constexpr int kIncomeTech = 14;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Takes the inputs 0.5 s apart, then pays the boards of the moment it pays.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

    static BuildingBean::BUpgrade priceAt(int k);
    // Boards of a level's cycle: 0 at level 0, then u + level / 12 more each level.
    static int boardsAt(int level, int u);

protected:
    void start() override;
    void update() override;

private:
    int paidBoards() const;
};
