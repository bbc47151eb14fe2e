// The settings and pause dialogs' templates, and the HUD pause button that opens the settings.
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
    // (the tutorial hides it while it runs).
    static eng::GameObject* buildPauseButton(eng::Scene& scene, eng::GameObject* hud);
};
