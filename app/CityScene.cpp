#include "CityScene.h"

#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"

// The scene in the order its singletons must wake: the bus first, then the player state
// (which loads the save file), then the world and the HUD.
void buildCityScene(eng::Scene& scene) {
    scene.createObject("EventManager")->addComponent<EventManager>();
    scene.createObject("PlayerManager")->addComponent<PlayerManager>();

    eng::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0, 0, -10});
    camera->addComponent<eng::Camera>()->setOrthographicSize(8.0f);

    scene.createObject("City");

    eng::GameObject* hud = scene.createObject("HUD");
    hud->addComponent<eng::Canvas>();
}

void registerGameContent() { eng::SceneRegistry::registerScene("City", buildCityScene); }
