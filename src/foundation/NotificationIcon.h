// A notification badge that bobs while it shows.
#pragma once

#include "platform/Component.h"

class NotificationIcon : public eng::Component {
public:
    bool useAnimation = true;

protected:
    void onEnable() override;
    void onDisable() override;
};
