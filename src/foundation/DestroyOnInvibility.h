// Destroys its object once no camera sees it any more, at once or after a delay.
#pragma once

#include "platform/Component.h"

class DestroyOnInvibility : public eng::Component {
public:
    // Seconds to wait after it went out of sight; 0 destroys at once.
    float time = 0.0f;

protected:
    void start() override;
    void lateUpdate() override;

private:
    bool visible() const;
    bool wasVisible_ = false;
    bool ending_ = false;
};
