// Deactivates or destroys its object a set number of real seconds after it is enabled.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class DelayToDestoryRT : public eng::Component {
public:
    float time = 3.0f;
    // Deactivate instead of destroy, so a pooled effect can be shown again.
    bool isDeactiveOnly = false;

    // Starts the wait again from now.
    void ResetDelay();

protected:
    void onEnable() override;

private:
    eng::Routine waitThenEnd(float seconds);
    eng::RoutineId wait_ = 0;
};
