#include "CityScene.h"

#include "buildings/BuildingLinks.h"
#include "buildings/CityBuildingSites.h"
#include "economy/BoostShopHud.h"
#include "economy/EconomyDialogs.h"
#include "economy/EconomyScene.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/CameraManager.h"
#include "foundation/DialogTemplates.h"
#include "foundation/EventManager.h"
#include "foundation/ExitApp.h"
#include "foundation/FrameRateManager.h"
#include "foundation/HudBuilder.h"
#include "foundation/SettingLoad.h"
#include "foundation/ShellDialogs.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

#include <string>

namespace {

using Item = PlayerManager::GameItem;

// Where an item's picture lives: building kinds show their building, the builder its own icon,
// every other item the icon named after it.
std::string itemSpritePath(Item item)
{
    switch (item) {
    case Item::worker: return "icon/builder";
    case Item::hall: return "building/cityhall_4";
    case Item::iconbank: return "building/Bank";
    case Item::iconhouse: return "building/House";
    case Item::iconfarm: return "building/Farming";
    case Item::iconhigh: return "building/HouseResident";
    case Item::iconwoodb: return "building/Lumber";
    case Item::iconcoffee: return "building/Coffee";
    case Item::iconpark: return "building/Park";
    case Item::iconsupermarket: return "building/SuperMarket";
    case Item::iconsawhill: return "building/SawHill";
    case Item::iconpowerplant: return "building/PowerPlant";
    case Item::iconminer: return "building/MineFactory";
    case Item::iconwonder:
    case Item::iconwonder2: return "building/Wonder";
    case Item::iconschool: return "building/School";
    case Item::iconhotel: return "building/Hotel";
    case Item::iconoilpumb: return "building/OilPumb";
    case Item::iconboltfactory: return "building/BoltFactory";
    case Item::iconSailboatFactory: return "building/SailboatFactory";
    case Item::iconTrawlerFactory: return "building/TrawlerFactory";
    case Item::iconCruieShipFactory: return "building/CruiseShipFactory";
    case Item::iconCagoShipFactory: return "building/CargoShipFactory";
    default: return "icon/" + std::string(PlayerManager::gameItemName(item));
    }
}

// The item pictures the player state hands to dialogs, counters and effects, by item value.
void loadItemSprites(PlayerManager& player)
{
    player.ListGameItemSprite.clear();
    for (int i = 0; i < kGameItemCount; ++i)
        player.ListGameItemSprite.push_back(*eng::ResourceImages::load(itemSpritePath(static_cast<Item>(i))));
}

// Grass under the whole town, drawn below everything else.
void buildGround(eng::Scene& scene, eng::GameObject* city) {
    eng::GameObject* ground = scene.createObject("Ground", city);
    const eng::Sprite* grass = eng::ResourceImages::load("world/grass");
    for (int y = -8; y <= 8; ++y) {
        for (int x = -8; x <= 8; ++x) {
            eng::GameObject* tile = scene.createObject("Grass", ground);
            tile->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            auto* r = tile->addComponent<eng::SpriteRenderer>(grass);
            r->setSortingOrder(-1000);
        }
    }
}

void buildCamera(eng::Scene& scene) {
    eng::GameObject* target = scene.createObject("CameraTarget");
    eng::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0, 0, -10});
    camera->addComponent<eng::Camera>()->setOrthographicSize(6.0f);
    auto* controller = camera->addComponent<eng::CameraController2D>();
    controller->addTarget(&target->transform());
    controller->setZoomLimits(3.0f, 10.0f);
    controller->setBounds(eng::Bounds2D{{-8.0f, -8.0f}, {8.0f, 8.0f}});
    camera->addComponent<CameraManager>();
}

} // namespace

// The scene in the order its singletons must wake: the bus first, then the player state
// (which loads the save file) and the settings, then the world and the HUD.
void buildCityScene(eng::Scene& scene) {
    scene.createObject("EventManager")->addComponent<EventManager>();
    loadItemSprites(*scene.createObject("PlayerManager")->addComponent<PlayerManager>());
    eng::GameObject* settings = scene.createObject("Setting");
    settings->addComponent<SettingLoad>();
    settings->addComponent<AudioMasterManager>();
    settings->addComponent<FrameRateManager>();
    scene.createObject("Tutorial")->addComponent<Tutorial>();
    scene.createObject("ExitApp")->addComponent<ExitApp>();

    buildCamera(scene);

    eng::GameObject* city = scene.createObject("City");
    buildGround(scene, city);
    CityBuildingSites::build(scene, city);

    eng::GameObject* hud = scene.createObject("HUD");
    hud->addComponent<eng::Canvas>();
    HudBuilder::buildHud(scene, hud);
    EconomyScene::buildHudCounters(scene, hud);
    // The shell's buttons before the economy's dialogs, which cover them when shown.
    ShellDialogs::buildHudButtons(scene, hud);
    EconomyDialogs::build(scene, hud);
    BoostShopHud::build(scene, hud);
    TutorialHud::build(scene, hud);
    BuildingLinks::showDialogLevelup = [](const BuildingBean::BUnlock& row, int level) {
        if (UIControl* control = UIControl::instane.get()) control->showDialogLevelup(row, level);
    };
}

void registerGameContent() {
    HudBuilder::registerFoundationTemplates();
    registerDialogTemplates();
    EconomyScene::registerEconomyTemplates();
    BoostShopHud::registerTemplates();
    ShellDialogs::registerTemplates();
    TutorialHud::registerTemplates();
    eng::SceneRegistry::registerScene("City", buildCityScene);
}
