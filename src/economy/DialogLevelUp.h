// The level-up dialog: what the city hall's new level brings, one row per item; closing it
// starts the tour of the new buildings.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>

class DialogLevelUp : public eng::Component {
public:
    static constexpr const char* kName = "DialogLevelUp";

    eng::Ref<eng::Text> txt;
    eng::Ref<eng::GameObject> grid;
    // A row with the children "icon", "name" and "num".
    eng::Template itemPrelab;
    eng::Template dialogTourNewPrelab;
    // The city hall's production row of the new level; set before init.
    BuildingBean::BUnlock bUnlock;

    void init(int level);
    // The dialog's button: the tour starts and this dialog goes; the modal flag stays set.
    void onClose();
    // The name a row shows for an item the new level brings.
    static std::string rowName(PlayerManager::GameItem item);

protected:
    void start() override;
};
