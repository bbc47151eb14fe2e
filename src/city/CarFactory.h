// The car factory: a building of its own (not one of the catalogue's kinds) with a record
// whose tables the scene gives, one to four car lines by level, decorations that appear as it
// grows, its hired manager's figure, and the upgrade dialog on a tap.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <array>
#include <string>
#include <vector>

class CarMachine;

class CarFactory : public eng::Component {
public:
    eng::Ref<BuildingBean> buildingBean;
    eng::Ref<eng::GameObject> managerPos;
    eng::Ref<eng::GameObject> manager;
    eng::Ref<CarMachine> carMachine1;
    eng::Ref<CarMachine> carMachine2;
    eng::Ref<CarMachine> carMachine3;
    eng::Ref<CarMachine> carMachine4;
    // Shown as the factory grows: entry i from level i + 2.
    std::vector<eng::Ref<eng::GameObject>> listUnlockByLevel;

    // A construction of the factory finished: the level saved, lines and decorations again.
    void CarFactoryUpgrade(eng::GameObject* obj, std::string param, int param2);
    // The manager changed: the figure again, and the shown lines collect by themselves while
    // a manager is hired (at once when one is done).
    void CarFactoryChangeManager(eng::GameObject* obj, std::string param, int param2);
    // A press and a release of one button over the factory, however long apart.
    void OnClick(int button);

    // Lines 1 to 4 by the level row's machine count; a line once shown stays.
    void setupLines();
    void setupDecorations();
    void setupManager();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    std::vector<CarMachine*> lines() const;
    bool hasManager() const;
    // Buttons 0 to 2 pressed over the factory and not yet released.
    std::array<bool, 3> pressedOver_{};
    std::string upgradeEvent_;
    std::string changeManagerEvent_;
};
