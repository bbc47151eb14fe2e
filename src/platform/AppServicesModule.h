// Engine hook of the services: hands finished downloads over before the frame's steps and
// refreshes the mixer's positioned sounds after objects have moved.
#pragma once

#include "platform/EngineModule.h"

namespace eng {

class AppServicesModule : public EngineModule {
public:
    void beginFrame() override;
    void afterLateUpdate() override;
};

} // namespace eng
