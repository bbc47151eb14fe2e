// Debug aid for the window: a tap that opens a building also selects it, and the Return key
// starts the selected building's next construction, so a countdown can be watched without
// paying for it in the upgrade dialog.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>

class ConstructionDebugHook : public eng::Component {
public:
    inline static eng::Ref<BuildingBean> selected;

    static void select(BuildingBean& bean) { selected = &bean; }
    // Starts the selected building's next construction; false when none could start.
    static bool startSelected();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // The tap's own opener, still run after the selection.
    std::function<void(BuildingBean&)> previousOpen_;
};
