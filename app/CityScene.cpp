#include "CityScene.h"

#include "platform/Scene.h"
#include "platform/Template.h"

void buildCityScene(eng::Scene& scene) {
    scene.createObject("City");
    scene.createObject("HUD");
}

void registerGameContent() { eng::SceneRegistry::registerScene("City", buildCityScene); }
