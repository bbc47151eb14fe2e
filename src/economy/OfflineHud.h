// Builds the offline earnings' part of the City scene: the watcher on the HUD root and the
// template of its dialog with the time away, the ten-hour bar, the item rows and the claim.
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class OfflineManager;

class OfflineHud {
public:
    static constexpr std::string_view kDialogOffline = "Tolvane/DialogOffline";

    // Registers the dialog's template; call once before the City scene loads.
    static void registerTemplates();
    // The watcher on hud, the HUD root, with the dialog's and the loading panel's templates.
    static OfflineManager* build(eng::Scene& scene, eng::GameObject* hud);
};
