// The base of every building kind: tap handling, the two building events and the visuals
// that follow the level.
#pragma once

#include "economy/BuildingBean.h"
#include "foundation/MouseClickCheck.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class BuildingParrent : public eng::Component {
public:
    eng::Ref<BuildingBean> buildingBean;
    // Visuals the kinds show by level.
    std::vector<eng::Ref<eng::GameObject>> listUnlockByLevel;
    // Town figures that walk around a built building.
    std::vector<eng::Ref<eng::GameObject>> listPeople;
    MouseClickCheck clickCheck;
    // Both shown only while the building is built.
    eng::Ref<eng::GameObject> otherObjectUnlock;
    eng::Ref<eng::GameObject> mask;

    // Builds the level tables; the kind calls it when it starts.
    virtual void initList() {}
    // A tap on the building: the kinds' overrides only call this gate.
    virtual void OnClick(int button);
    // A construction of this building finished (the event named by its id).
    virtual void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2);
    // The kind's own wake work, run at the end of the base's wake step.
    virtual void AddonAwake() {}
    // The manager set-up changed (the event of the id followed by "ChangeManager").
    virtual void ChangeManager(eng::GameObject* obj, std::string param, int param2);

    // initList, then the loaded level kept inside the new table.
    void initTables();
    void checkMask();
    void checkOtherObjectUnlock();
    void checkPeople();

    // Why a tap is refused, in the order the gate tests; None lets it through.
    enum class TapBlock { None, Tutorial, ModalDialog, Locked, OfflineDialog, UpgradeDialog, BuildingList, Constructing };
    TapBlock tapBlock() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    int level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }
    void setShownWhenBuilt(eng::GameObject* object);
    // The event names this building listens to, fixed when it first subscribes.
    std::string upgradeEvent_;
    std::string changeManagerEvent_;
};
