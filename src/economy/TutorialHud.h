// Builds the tutorial's part of the City scene: the templates of the tutorial dialog, its
// pointing hand, the level-up dialog and the new-building tour, and the tutorial's steps
// over the town's buildings.
#pragma once

#include "economy/Tutorial.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class TutorialHud {
public:
    static constexpr const char* kDialogTutorial = "Tutorial/DialogTutorial";
    static constexpr const char* kHand = "Tutorial/Hand";
    static constexpr const char* kDialogLevelUp = "Tutorial/DialogLevelUp";
    static constexpr const char* kDialogTuorNew = "Tutorial/DialogTuorNew";
    // How many steps the first-run tutorial has.
    static constexpr int kStepCount = 9;
    // The hall levels that have a group of buildings.
    static constexpr int kHallLevels = 10;

    // Registers the four templates; call once before the City scene loads.
    static void registerTemplates();

    // The building of that scene tag and id; none when the town has no such building.
    static eng::GameObject* findBuilding(eng::Scene& scene, const std::string& tag, const std::string& id);

    // The first-run steps over the town of this scene.
    static std::vector<Tutorial::TutorialBean> steps(eng::Scene& scene);

    // Gives the scene's tutorial its steps and dialog, and the HUD root its level-up dialog
    // and the building group of each hall level (City/Buildings/<level>).
    static void build(eng::Scene& scene, eng::GameObject* hud);
};
