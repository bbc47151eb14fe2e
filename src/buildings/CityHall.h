// The city hall: its level is the hall level that opens building sites, sets the builders and
// adds electricity; each level shows its own model.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <array>
#include <string>
#include <vector>

class CityHall : public BuildingParrent {
public:
    // The hall model now shown.
    eng::Ref<eng::GameObject> buildingGO;
    // One model per hall level, copied under the hall when the level shows; scene objects
    // cannot be copied in this engine, so the models come as templates.
    std::vector<eng::Template> listUnlockByLevelPrelab;

    static constexpr int kMaxLevel = 10;
    // Builders the hall hands out on top of its table, at every start.
    static constexpr int kStartBuilders = 2;
    // Construction seconds of the step from each hall level (entry L: from level L).
    static constexpr std::array<int, 25> kListTime = {10,    10,    180,   1200,  4800,  5400,  7200,  9000,  10800,
                                                      12600, 14400, 14400, 14400, 14400, 14400, 14400, 14400, 14400,
                                                      18000, 21600, 25200, 36000, 46800, 57600, 72000};

    void AddonAwake() override;
    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();

    // The rows of what each hall level brings (row L - 1 for level L).
    static std::vector<BuildingBean::BUnlock> hallRows();
    // The price of the step from hall level k to k + 1.
    static std::vector<BuildingBean::BUpgrade> hallPrices();

protected:
    void start() override;

private:
    // The bean's level kept inside the hall's table: the hall is always built.
    int clampedLevel();
    int buildersAt(int hallLevel) const;
};
