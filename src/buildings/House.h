// A house: pays coin every cycle, adds the new level's residents when an upgrade finishes and
// sends cars from its machine; the normal house and the high-rise differ by their tables.
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class BankMachine;

class House : public BuildingParrent {
public:
    // The house model now shown.
    eng::Ref<eng::GameObject> buildingGO;
    // The house's car machine.
    eng::Ref<BankMachine> bankMachine;
    // The ground plate under the model, shown from level 1.
    eng::Ref<eng::GameObject> baseFool;
    // False for the normal house, true for the high-rise.
    bool isHR = false;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;
    // The models by level (one every three levels); scene objects cannot be copied in this
    // engine, so they come as templates.
    std::vector<eng::Template> listUnlockByLevelPrelab;

    static constexpr int kMaxLevel = 51;
    static constexpr int kModelStep = 3;
    // Tech rows: cycle time and income of the normal house and of the high-rise.
    static constexpr int kTimeTech = 0;
    static constexpr int kIncomeTech = 2;
    static constexpr int kTimeTechHR = 3;
    static constexpr int kIncomeTechHR = 5;
    // Entries of a production row's outputs.
    static constexpr std::size_t kPeopleOut = 0;
    static constexpr std::size_t kCoinOut = 2;
    static constexpr const char* kHelloSound = "hello";

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    void activeMachine();

    static BuildingBean::BUpgrade priceAt(int k);
    static BuildingBean::BUpgrade priceAtHR(int k);
    // The residents a house of that type holds at a level (0 below level 1).
    static int peopleAt(int level, bool highRise);
    // The coin one cycle pays now: the level's coin and the income tech, before the booster.
    int cycleIncome() const;

protected:
    void start() override;
    void update() override;

private:
    int level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }
    int levelCoin() const;
    int timeTech() const { return isHR ? kTimeTechHR : kTimeTech; }
    int incomeTech() const { return isHR ? kIncomeTechHR : kIncomeTech; }
    void refreshResidents();
};
