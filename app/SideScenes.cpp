/*
 * Builds two small scenes around one dialog each and sends the player back to the City when that
 * dialog closes. registerScenes() ties each scene name to a builder, and both builders share
 * buildScene(), differing only in the kind left on the SideScenes component. start() later reads
 * that kind and opens the matching dialog.
 */
#include "SideScenes.h"

#include "economy/DialogRaceCar.h"
#include "foundation/DialogFarm.h"
#include "foundation/EventManager.h"
#include "foundation/UIControl.h"

#include "platform/AppServices.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"

namespace {

void buildScene(eng::Scene& scene, SideScenes::Kind kind)
{
    scene.createObject("EventManager")->addComponent<EventManager>();
    eng::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0, 0, -10});
    camera->addComponent<eng::Camera>()->setOrthographicSize(6.0f);
    eng::GameObject* hud = scene.createObject("HUD");
    hud->addComponent<eng::Canvas>();
    hud->addComponent<UIControl>();
    // kind is set after the component is attached, so start() has to run later than
    // addComponent(); read any earlier it would still be Farm.
    scene.createObject("SideScene")->addComponent<SideScenes>()->kind = kind;
}

void backToCity() { eng::AppServices::current().loadScene("City"); }

} // namespace

void SideScenes::registerScenes()
{
    eng::SceneRegistry::registerScene(kFarmScene, buildFarmScene);
    eng::SceneRegistry::registerScene(kRaceScene, buildRaceScene);
}

void SideScenes::buildFarmScene(eng::Scene& scene) { buildScene(scene, Kind::Farm); }
void SideScenes::buildRaceScene(eng::Scene& scene) { buildScene(scene, Kind::Race); }

void SideScenes::start()
{
    if (kind == Kind::Farm) {
        if (DialogFarm* farm = DialogFarm::Show(-1)) farm->onClosed = backToCity;
    } else if (DialogRaceCar* race = DialogRaceCar::ShowDialog()) {
        race->onClosed = backToCity;
    }
}
