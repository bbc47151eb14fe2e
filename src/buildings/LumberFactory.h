// The lumber camp: pays wood every cycle, and keeps a crew of workers chopping the trees around
// it (scenery: the wood comes from the cycle, whatever the crew does).
#pragma once

#include "economy/BuildingParrent.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>

class LumberFactory : public BuildingParrent {
public:
    // Parent of the trees the crew may chop; every child carries a Tree.
    eng::Ref<eng::GameObject> trees;
    // Parent of the crew, and nothing else.
    eng::Ref<eng::GameObject> workers;
    // Where new workers appear.
    eng::Ref<eng::GameObject> workerOutputPoint;
    eng::Template workerPrelab;
    // The most workers one refresh adds.
    int maxWorkerLimited = 6;
    // Wood of one cycle at the current level, before the tech and the booster.
    int valueSX = 0;
    // Next re-targeting, in whole seconds since the scene loaded.
    int time = 0;
    // Seconds since the scene loaded at which the next cycle is due.
    float time2 = 0.0f;

    static constexpr int kMaxLevel = 51;
    static constexpr int kPartStep = 3;
    static constexpr int kRetargetPeriod = 2;
    // Tech rows: seconds off the cycle, wood added to each cycle.
    static constexpr int kTimeTech = 11;
    static constexpr int kIncomeTech = 12;

    void initList() override;
    void OnClick(int button) override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void activeListLevel();
    // A tree with two points or more that no worker has claimed, drawn at random; none when
    // every tree is claimed or regrowing.
    eng::GameObject* getRandomTree() const;

    static BuildingBean::BUpgrade priceAt(int k);
    // Wood of a level's cycle: 0 at level 0, then 2u + level / 14 more each level.
    static int woodAt(int level, int u);

protected:
    void start() override;
    void update() override;

private:
    void retarget();
    void payCycle();
};
