// The side features' templates (rank list, sheep farm, apps dialog, race) and their pieces of
// the City HUD: the rank button, the promoted-app tiles with their list loader, and the
// developer test panel with its button.
#pragma once

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class DialogRankList;
class MainMenuAds;
class TestLib_ToastandDialog;

class SideFeatures {
public:
    static constexpr const char* kRaceTemplatePath = "Tolvane/DialogRaceCar";

    // Registers the dialog templates; call once before a scene that opens them loads.
    static void registerTemplates();

    struct Built {
        eng::GameObject* rankButton = nullptr;
        eng::GameObject* testButton = nullptr;
        TestLib_ToastandDialog* testPanel = nullptr;
        MainMenuAds* menu = nullptr;
    };
    // Adds the buttons, the tile menu and the hidden test panel under hud, and the list loader
    // to the scene. Call after the HUD root is built.
    static Built buildHud(eng::Scene& scene, eng::GameObject* hud);
};
