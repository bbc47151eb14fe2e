// The sheep farm and the race as scenes of their own: a camera, a HUD root and the dialog,
// which goes back to the City scene when it closes.
#pragma once

#include "platform/Component.h"

namespace eng {
class Scene;
}

class SideScenes : public eng::Component {
public:
    static constexpr const char* kFarmScene = "SheepFarm";
    static constexpr const char* kRaceScene = "Race";

    enum class Kind { Farm, Race };
    Kind kind = Kind::Farm;

    // Registers both scenes; the templates must be registered too.
    static void registerScenes();
    static void buildFarmScene(eng::Scene& scene);
    static void buildRaceScene(eng::Scene& scene);

protected:
    void start() override;
};
