// The hotel: eats food and pays coin each cycle, its guests walking round it; each level step
// of three shows a new model.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class Nofi;

class Hotel : public BuildingParrent {
public:
    // The model now shown; a new one on every refresh.
    eng::Ref<eng::GameObject> buildingGO;
    // The shortage marker over the hotel.
    eng::Ref<Nofi> nofi;
    // Coin of the level's row, before the income tech.
    int valueSX = 0;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;
    // The models by level, as templates (scene objects cannot be copied in this engine).
    std::vector<eng::Template> listUnlockByLevelPrelab;

    static constexpr int kMaxLevel = 51;
    static constexpr int kModelStep = 3;
    static constexpr int kIncomeTech = 18;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // Takes the food, then pays the coin and the tech bonus of the moment it pays.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

    static BuildingBean::BUpgrade priceAt(int k);

protected:
    void start() override;
    void update() override;
};
