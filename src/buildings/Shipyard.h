// What the four shipyards share: a ship machine that takes the level's wood or oil and sends a
// ship with the level's coin, model parts stacked every two levels, and ships that live two
// seconds longer with each level. Each yard gives its own tables, icon and tech row.
#pragma once

#include "economy/BuildingParrent.h"
#include "economy/GameItem.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

class ShipMachine;

class Shipyard : public BuildingParrent {
public:
    eng::Ref<ShipMachine> shipMachine;
    // Its children, in child order, are the model parts shown by level.
    eng::Ref<eng::GameObject> buidlingList;
    // The record's ship lifetime as the scene gives it, taken once at start.
    int levelOfSkillStore = 0;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 2;
    static constexpr int kSkillPerLevel = 2;

    // The per-kind values of a yard.
    struct Spec {
        GameItem input = GameItem::wood;
        // Input and coin per ship are these times u x L.
        int inputPerLevel = 1;
        int coinPerLevel = 1;
        float firstTime = 15.0f;
        float timeStep = 0.1f;
        int buildStart = 10;
        int incomeTechRow = 27;
        BuildingBean::BUpgrade (*price)(int k) = nullptr;
    };
    virtual const Spec& spec() const = 0;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;
    void ChangeManager(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    void activeMachine();

    // Price row k of a yard from the runs of its table; row 0 is the yard's own.
    struct Run {
        int firstRow = 0;
        int lastRow = 0;
        // coin, electric, people, food, wood, woodboard, stone, bolt, gold: base and step.
        int base[9] = {};
        int step[9] = {};
    };
    static BuildingBean::BUpgrade priceFromRuns(const Run* runs, int count, int k);

protected:
    void start() override;

private:
    int level() const;
};
