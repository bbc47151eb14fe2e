// The bank: a machine that sends income cars with the level's coin, a model swapped every
// three levels on its ground plate, the hired manager's figure and, from level 2, the booster
// button that speeds the machine up.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class BankMachine;

class Bank : public BuildingParrent {
public:
    // The ground plate, shown from level 1.
    eng::Ref<eng::GameObject> baseFool;
    eng::Ref<eng::GameObject> managerPos;
    eng::Ref<eng::GameObject> manager;
    eng::Ref<eng::GameObject> buildingGO;
    eng::Ref<BankMachine> bankMachine;
    eng::Ref<eng::GameObject> bankBooster;
    // The models, one every three levels, copied under the bank when the level shows them;
    // scene objects cannot be copied in this engine, so they come as templates.
    std::vector<eng::Template> listUnlockByLevelPrelab;

    static constexpr int kMaxLevel = 52;
    static constexpr int kModelStep = 3;
    static constexpr int kIncomeTechRow = 7;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;
    void ChangeManager(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    void swampManager();
    void activeMachine();

protected:
    void start() override;

private:
    int level() const;
};
