// Debug aid for the window: the Return key starts the next construction of the building
// last selected by a tap, so a countdown can be watched without the upgrade dialog.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/Ref.h"

class ConstructionDebugHook : public eng::Component {
public:
    inline static eng::Ref<BuildingBean> selected;

    static void select(BuildingBean& bean) { selected = &bean; }
    // Starts the selected building's next construction; false when none could start.
    static bool startSelected();

protected:
    void update() override;
};
