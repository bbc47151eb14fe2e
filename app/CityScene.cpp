/*
 * Assembles the playable town as a tree of game objects and registers the templates and scenes
 * that are later asked for by name. runGame calls registerGameContent before it loads a scene, and
 * loading "City" then leads to buildCityScene. That function makes the manager objects first, then
 * the camera, the town under one "City" object and the interface under one "HUD" object. The
 * helpers keep no state of their own: what they make hangs in the scene, and the item pictures go
 * into the player manager's list.
 */
#include "CityScene.h"
#include "SideScenes.h"

#include "buildings/BuildingLinks.h"
#include "buildings/CityBuildingSites.h"
#include "city/CityAmbience.h"
#include "city/CityLifeScene.h"
#include "city/CityMap.h"
#include "city/RoadNetwork.h"
#include "city/TrafficScene.h"
#include "economy/BoostShopHud.h"
#include "economy/EconomyDialogs.h"
#include "economy/EconomyScene.h"
#include "economy/ManagerRoster.h"
#include "economy/MissionTechHud.h"
#include "economy/OfflineHud.h"
#include "economy/PlayerManager.h"
#include "economy/SuperMarketHud.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/CameraManager.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogTemplates.h"
#include "foundation/EventManager.h"
#include "foundation/ExitApp.h"
#include "foundation/FrameRateManager.h"
#include "foundation/HudBuilder.h"
#include "foundation/SettingLoad.h"
#include "foundation/SettingsHud.h"
#include "foundation/ShellDialogs.h"
#include "foundation/SideFeatures.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"

#include <cmath>
#include <string>

namespace {

using Item = PlayerManager::GameItem;

// Where an item's picture lives: building kinds show their building, the builder its own icon,
// every other item the icon named after it.
std::string itemSpritePath(Item item)
{
    // Item::iconbank gives "building/Bank", while an item without a case gives "icon/" followed by
    // its gameItemName. A new item therefore needs either a case here or a picture under icon/
    // with exactly that name.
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
    // Two items share one picture, so the path does not tell them apart.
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
    // Emptied first because position i must hold the picture of item i: pictures appended to an
    // already filled list would never be found by item value.
    player.ListGameItemSprite.clear();
    // The cast relies on the item values running from 0 to kGameItemCount - 1 without gaps.
    for (int i = 0; i < kGameItemCount; ++i)
        player.ListGameItemSprite.push_back(*eng::ResourceImages::load(itemSpritePath(static_cast<Item>(i))));
}

// Grass under the whole town, drawn below everything else: one-unit tiles centred on whole
// positions, as many as cover the map's bounds (the camera never shows past them).
void buildGround(eng::Scene& scene, eng::GameObject* city) {
    // Each tile becomes a child of this one object, which keeps the many "Grass" objects out of
    // the town's own level of the tree.
    eng::GameObject* ground = scene.createObject("Ground", city);
    const eng::Sprite* grass = eng::ResourceImages::load("world/grass");
    const eng::Bounds2D area = CityMap::bounds();
    // A tile at x covers x - 0.5 to x + 0.5, hence the half-unit shifts. With a left edge of
    // -10.2, floor(-9.7) gives -10, whose tile starts at -10.5 and covers the edge. With a right
    // edge of 10.2, ceil(9.7) gives 10, whose tile ends at 10.5. An edge of exactly -10.5 also
    // gives -10, so no needless column is added.
    const int x0 = static_cast<int>(std::floor(area.min.x + 0.5f));
    const int x1 = static_cast<int>(std::ceil(area.max.x - 0.5f));
    const int y0 = static_cast<int>(std::floor(area.min.y + 0.5f));
    const int y1 = static_cast<int>(std::ceil(area.max.y - 0.5f));
    // Both ends are included: -10 to 10 makes 21 rows.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            eng::GameObject* tile = scene.createObject("Grass", ground);
            tile->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
            auto* r = tile->addComponent<eng::SpriteRenderer>(grass);
            r->setSortingOrder(-1000);
            // Drawn once into a cached layer while the view rests.
            r->setStatic(true);
        }
    }
}

// The camera at the first view of the screen's shape.
void buildCamera(eng::Scene& scene) {
    // The orientation is read once here; this function does not follow later turns of the screen.
    const CameraManager::View view = CameraManager::firstView(DeviceOrientationManager::isScreenLandscape());
    // The target starts at the same x and y as the camera, so the controller begins with no
    // distance between the two.
    eng::GameObject* target = scene.createObject("CameraTarget");
    target->transform().setLocalPosition({view.centre.x, view.centre.y, 0});
    eng::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    // The ground tiles lie at z 0; the camera stands off that plane at -10.
    camera->transform().setLocalPosition({view.centre.x, view.centre.y, -10});
    camera->addComponent<eng::Camera>()->setOrthographicSize(view.size);
    auto* controller = camera->addComponent<eng::CameraController2D>();
    controller->addTarget(&target->transform());
    controller->setZoomLimits(3.0f, 10.0f);
    // The same rectangle that buildGround covers with grass. If the two came from different
    // bounds, the view could reach places without ground.
    controller->setBounds(CityMap::bounds());
    // Added last, when the camera and its controller are already on the object.
    camera->addComponent<CameraManager>();
}

} // namespace

// The scene in the order its singletons must wake: the bus first, then the player state
// (which loads the save file) and the settings, then the world and the HUD.
void buildCityScene(eng::Scene& scene) {
    scene.createObject("EventManager")->addComponent<EventManager>();
    auto* player = scene.createObject("PlayerManager")->addComponent<PlayerManager>();
    // These three calls take the player manager and run before the town and the HUD are built, so
    // both can count on what was filled in.
    loadItemSprites(*player);
    ManagerRoster::fill(*player);
    TrafficScene::fillCarTemplates(*player);
    eng::GameObject* settings = scene.createObject("Setting");
    settings->addComponent<SettingLoad>();
    settings->addComponent<AudioMasterManager>();
    settings->addComponent<FrameRateManager>();
    scene.createObject("Tutorial")->addComponent<Tutorial>();
    scene.createObject("ExitApp")->addComponent<ExitApp>();

    buildCamera(scene);

    // The parent of everything that belongs to the town. The ground, roads, sites, decorations and
    // ambience all receive it, while the HUD hangs from an object of its own.
    eng::GameObject* city = scene.createObject("City");
    buildGround(scene, city);
    // The roads before the sites: the sites' machines drive out onto them.
    RoadNetwork::build(scene, city);
    CityBuildingSites::build(scene, city);
    TrafficScene::buildDecorations(scene, city);
    CityAmbience::build(scene, city);

    eng::GameObject* hud = scene.createObject("HUD");
    // The canvas is on the object before the first HUD part is built beneath it.
    hud->addComponent<eng::Canvas>();
    HudBuilder::buildHud(scene, hud);
    EconomyScene::buildHudCounters(scene, hud);
    // The shell's buttons before the economy's dialogs, which cover them when shown.
    ShellDialogs::buildHudButtons(scene, hud);
    EconomyDialogs::build(scene, hud);
    SuperMarketHud::link();
    BoostShopHud::build(scene, hud);
    SideFeatures::buildHud(scene, hud);
    MissionTechHud::build(scene, hud);
    SettingsHud::buildPauseButton(scene, hud);
    OfflineHud::build(scene, hud);
    // Comes after all other HUD parts, in the same order that lets the dialogs cover the buttons.
    TutorialHud::build(scene, hud);
    // Lets building code ask for the level-up dialog through a plain callback. It captures nothing
    // and looks up UIControl at each call, so it holds no pointer into this scene; when there is
    // no UIControl, the call does nothing. Building the scene again simply replaces it.
    BuildingLinks::showDialogLevelup = [](const BuildingBean::BUnlock& row, int level) {
        if (UIControl* control = UIControl::instane.get()) control->showDialogLevelup(row, level);
    };
}

// Has to run before a scene is loaded, since scenes and templates are found by the names given
// here. A new feature with templates of its own needs its call added to this list.
void registerGameContent() {
    HudBuilder::registerFoundationTemplates();
    registerDialogTemplates();
    EconomyScene::registerEconomyTemplates();
    CityAmbience::registerTemplates();
    BoostShopHud::registerTemplates();
    SuperMarketHud::registerTemplates();
    OfflineHud::registerTemplates();
    ShellDialogs::registerTemplates();
    ManagerRoster::registerTemplates();
    SideFeatures::registerTemplates();
    SettingsHud::registerTemplates();
    CityLifeScene::registerTemplates();
    TrafficScene::registerTrafficTemplates();
    MissionTechHud::registerTemplates();
    TutorialHud::registerTemplates();
    // Passes the function itself without calling it; the town is built when the scene is loaded.
    // The name must match the default of Options::scene.
    eng::SceneRegistry::registerScene("City", buildCityScene);
    SideScenes::registerScenes();
}
