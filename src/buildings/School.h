// The school: eats food and pays coin each cycle, while its machine sends income cars; each
// level step of three shows a new model.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class BankMachine;
class Nofi;

class School : public BuildingParrent {
public:
    // The model now shown; a new one on every refresh.
    eng::Ref<eng::GameObject> buildingGO;
    // The shortage marker over the school.
    eng::Ref<Nofi> nofi;
    // The school's income-car machine.
    eng::Ref<BankMachine> bankMachine;
    // Coin paid per cycle at the current level.
    int valueSX = 0;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;
    // The models by level, as templates (scene objects cannot be copied in this engine).
    std::vector<eng::Template> listUnlockByLevelPrelab;

    static constexpr int kMaxLevel = 51;
    static constexpr int kModelStep = 3;
    // The income tech whose bonus the record's income figure carries.
    static constexpr int kIncomeTech = 17;
    static constexpr std::size_t kCoinOut = 1;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;
    void ChangeManager(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    void activeMachine();
    // Takes the food, then pays the coin of the moment it pays 0.5 s later.
    eng::Routine runUpdateItem(std::vector<BuildingBean::Items> inputs);

    static BuildingBean::BUpgrade priceAt(int k);

protected:
    void start() override;
    void update() override;

private:
    int level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }
};
