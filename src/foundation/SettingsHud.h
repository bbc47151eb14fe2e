// The settings and pause dialogs' templates, the HUD pause button that opens the settings, and
// what opens the pause dialog.
#pragma once

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class SettingsHud {
public:
    // Registers both dialogs' templates; call once before the City scene loads.
    static void registerTemplates();
    // The pause button in the HUD's right-hand column; the HUD root keeps it as its pause button
    // (the tutorial hides it while it runs). Beside it goes the watcher that opens the pause
    // dialog when the player leaves the window or presses the pause key.
    static eng::GameObject* buildPauseButton(eng::Scene& scene, eng::GameObject* hud);
};
