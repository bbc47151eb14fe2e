// Builds the economy's single scene dialogs (upgrade, manager picker, building list), their
// row templates and the building registry into a scene, and links them to the buildings.
#pragma once

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class BuildingManager;
class DialogBuilding;
class DialogManager;
class DialogUpgrade;

class EconomyDialogs {
public:
    struct Built {
        BuildingManager* registry = nullptr;
        DialogUpgrade* upgrade = nullptr;
        DialogManager* manager = nullptr;
        DialogBuilding* buildingList = nullptr;
        // The HUD button that opens the building list.
        eng::GameObject* listButton = nullptr;
    };

    // Everything hidden, under hud (the HUD canvas); the scene's PlayerManager gets its
    // references to all four. Call after the PlayerManager object is created.
    static Built build(eng::Scene& scene, eng::GameObject* hud);
    // Points the buildings' tap gate and tap at the scene's dialogs (through PlayerManager).
    static void link();
};
