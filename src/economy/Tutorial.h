// The first-run tutorial. Until its steps exist it runs none: building taps may open the
// upgrade dialog from the start.
#pragma once

#include "platform/Component.h"

class Tutorial : public eng::Component {
public:
    // Set while the first-run tutorial runs.
    inline static bool isTutorialRunning = false;
    // Whether the current tutorial step lets a building tap open the upgrade dialog.
    inline static bool isCanShowUprade = false;

protected:
    void awake() override;
    void start() override;
};
