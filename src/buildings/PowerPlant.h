// The power plant: its level sets the electricity capacity on top of what the hall gives.
#pragma once

#include "economy/BuildingParrent.h"

#include <string>
#include <vector>

class PowerPlant : public BuildingParrent {
public:
    static constexpr int kMaxLevel = 142;
    static constexpr int kPartStep = 3;
    // Capacity each hall level adds.
    static constexpr int kElectricPerHallLevel = 10;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();

    // The plant's capacity at a level: 0 unbuilt, 20 at level 1, then + level / 4 + 10 a step.
    static int electricAt(int level);
    static BuildingBean::BUpgrade priceAt(int k);

protected:
    void start() override;

private:
    int level() const;
    // The capacity of a level as the table holds it.
    int tableElectric(int level) const;
};
