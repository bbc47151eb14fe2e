// A building kind with small fixed tables and no production: it stands on every site until
// the kind of that site exists, so sites can be opened, built and upgraded.
#pragma once

#include "economy/BuildingParrent.h"
#include "economy/BuildingUnlockControl.h"

#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

class PlainBuilding : public BuildingParrent {
public:
    static constexpr int kLevels = 5;

    // Shown while the building is built.
    eng::Ref<eng::SpriteRenderer> model;
    eng::Ref<BuildingUnlockControl> unlockControl;

    void initList() override;
    void BuildingUpgrade(eng::GameObject* obj, std::string param, int param2) override;

    void refreshVisuals();

protected:
    void start() override;
};
