// The manager picker: every manager of the catalogue as a row; a pick hires that manager for
// the building at once, free of charge.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include <functional>

class DialogManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> grid;
    // A row: an ItemManager and a button.
    eng::Template itemPrelab;

    // How long a pick shows before the picker closes and the caller refreshes.
    static constexpr double kPickSeconds = 0.3;

    // Shows the picker for a building; actionYes runs after a pick.
    void show(BuildingBean& bean, std::function<void()> actionYes);
    void onClose();
    // Hires the manager of that id for the shown building.
    void onPick(int managerId);

    BuildingBean* shownBuilding() const { return bean_.get(); }

protected:
    void start() override;

private:
    // One pick's follow-up: the caller's refresh, then the close. It runs on the player state,
    // not on the picker, so a close (which hides the picker and would end its routines) or a
    // second pick never drops it.
    static eng::Routine followUpPick(eng::Ref<DialogManager> picker, std::function<void()> actionYes);
    eng::Ref<BuildingBean> bean_;
    std::function<void()> actionYes_;
};
