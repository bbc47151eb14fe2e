// Builds the missions' and the tech screen's part of the City scene: the mission panel along
// the bottom of the screen, the tech button in the bottom-right corner, and the templates of
// the tech screen, its row and its purchase effects.
#pragma once

#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class BtnDialogTech;
class MissonPanel;

class MissionTechHud {
public:
    static constexpr std::string_view kRowTemplate = "DialogTechUpgrade_Item";
    static constexpr std::string_view kEffect = "TechUpgradeEffect";
    static constexpr std::string_view kEffect2 = "TechUpgradeEffect2";

    // Registers the tech screen, its row and its two effects; call once before the scene loads.
    static void registerTemplates();

    struct Built {
        MissonPanel* missions = nullptr;
        BtnDialogTech* tech = nullptr;
    };
    // The panel and the button under hud (the HUD canvas), drawn below the dialogs.
    static Built build(eng::Scene& scene, eng::GameObject* hud);
};
