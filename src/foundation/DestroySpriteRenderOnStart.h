// Removes its object's sprite renderer when it starts; the object itself stays.
#pragma once

#include "platform/Component.h"

class DestroySpriteRenderOnStart : public eng::Component {
protected:
    void start() override;
};
