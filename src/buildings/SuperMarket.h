// The supermarket: one income-car machine from level 1 and a second from level 10, both
// taking the level's food and wood at each car; its parts stack up every three levels, and a
// tap on the built market opens its orders.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

class BankMachine;

class SuperMarket : public BuildingParrent {
public:
    eng::Ref<eng::GameObject> managerPos;
    eng::Ref<eng::GameObject> manager;
    eng::Ref<BankMachine> bankMachine1;
    eng::Ref<BankMachine> bankMachine2;

    static constexpr int kMaxLevel = 70;
    static constexpr int kPartStep = 3;
    static constexpr int kSecondMachineLevel = 10;
    static constexpr int kIncomeTechRow = 20;

    void initList() override;
    // A built market opens its orders through the economy's link; until the orders dialog
    // is wired there, the tap on a built market does nothing at all.
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;
    void ChangeManager(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    void swampManager();
    void activeMachine();
    void activeCar(BankMachine* bankMachine);

protected:
    void start() override;

private:
    int level() const;
};
