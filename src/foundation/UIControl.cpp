/*
 * Runs the HUD's effects, location marker and level-up dialog, and steers the camera to finished
 * buildings. Reward and cost icons are spawned on a separate canvas, animated with tweens and then
 * handed to ItemEffect with a target to fly to. Waits that span several frames are routines, and
 * tweens or routines that touch an object later hold a Ref to it, since it may be gone by then.
 * awake must run before others use the shared instance or the effect layer.
 */
#include "foundation/UIControl.h"

#include "economy/DialogLevelUp.h"
#include "economy/DialogUpgrade.h"
#include "economy/OfflineManager.h"
#include "economy/Tutorial.h"

#include "foundation/AudioMasterManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/ItemEffect.h"

#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

#include <string>

void UIControl::awake()
{
    // The first instance stays the shared one; a second does not replace it while it lives.
    if (!instane) instane = this;
    if (!effectLayer) {
        eng::GameObject* layer = scene().createObject("ItemEffects");
        auto* canvas = layer->addComponent<eng::Canvas>();
        if (auto* hud = getComponent<eng::Canvas>()) {
            // The layer takes over the HUD's scaling, so icons keep the same size as on the HUD,
            // and sorts 10 above it. Without a HUD canvas the order is simply 10.
            canvas->setReferenceResolution(hud->referenceResolution());
            canvas->setMatchWidthOrHeight(hud->matchWidthOrHeight());
            canvas->setSortingOrder(hud->sortingOrder() + 10);
        } else {
            canvas->setSortingOrder(10);
        }
        effectLayer = layer;
    }
    effectLayer->transform().setAsFirstSibling();
}

// The panel is hidden at hall levels below 2. This is checked once, and nothing in this class
// switches the panel on later.
void UIControl::start()
{
    if (PlayerManager::hallLevel < 2)
        if (eng::GameObject* panel = uiPanel.get()) panel->setActive(false);
}

// Prefers the assigned camera, then the main one, and gives the origin when there is neither.
eng::Vec3 UIControl::cameraPosition() const
{
    if (eng::Camera* cam = cameraMain.get()) return cam->transform().position();
    if (eng::Camera* cam = eng::Camera::main()) return cam->transform().position();
    return {};
}

// The result is null when the chosen icon is not set, so callers must allow for that.
eng::GameObject* UIControl::flyTargetOf(PlayerManager::GameItem gameItem) const
{
    using Item = PlayerManager::GameItem;
    switch (gameItem) {
    case Item::wood: return iconWoodZone.get();
    case Item::food: return iconFoodZone.get();
    case Item::woodboard: return iconWoodBoardZone.get();
    case Item::happy: return iconHappyZone.get();
    case Item::stone: return iconStoneZone.get();
    case Item::diamond: return iconDiamondZone.get();
    case Item::worker: return iconWorkerZone.get();
    case Item::oil: return iconOilZone.get();
    case Item::bolt: return iconBoltZone.get();
    default: return iconCoinZone.get();
    }
}

// Null without an icon template, which EffectAddItem answers by crediting the reward itself. The
// icon goes under the HUD object if the effect layer is gone.
eng::GameObject* UIControl::spawnIcon(eng::Vec3 position, PlayerManager::GameItem gameItem, int num)
{
    if (!itemEffectPrelab) return nullptr;
    eng::GameObject* parent = effectLayer ? effectLayer.get() : gameObject();
    eng::GameObject* icon = scene().instantiate(itemEffectPrelab, position, parent);
    if (auto* effect = icon->getComponent<ItemEffect>()) effect->setup(gameItem, num);
    return icon;
}

void UIControl::EffectAddItem(eng::Transform* target, PlayerManager::GameItem gameItem, int num, bool centerOfCamera)
{
    EffectAddItem(target, gameItem, num, kDefaultIcons, centerOfCamera);
}

// numOfEffect must be at least 1, because the icon with index 0 carries the whole reward. With num
// 50 and 6 icons, the first carries 50 and the other five 0, so the credit is 50 however many
// icons fly.
void UIControl::EffectAddItem(eng::Transform* target, PlayerManager::GameItem gameItem, int num, int numOfEffect,
                              bool centerOfCamera)
{
    AudioMasterManager::Shot("game-pickup");
    for (int i = 0; i < numOfEffect; ++i) {
        const eng::Vec3 spawn = target ? target->position() : cameraPosition();
        eng::GameObject* icon = spawnIcon(spawn, gameItem, i == 0 ? num : 0);
        if (!icon) {
            // Without an icon to carry it, the reward is credited at once rather than lost.
            if (i == 0 && num != 0)
                EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(),
                                           std::string(PlayerManager::gameItemName(gameItem)), num);
            continue;
        }
        // Two loops of 0.5 s, growing and shrinking back, take the same 1 s as the scatter move
        // below.
        eng::Tweens::scale(icon->transform(), 1.8f, 0.5f)->setLoops(2, eng::LoopType::Yoyo);
        // Icons always start at the spawn point; centerOfCamera only decides whether they scatter
        // around the camera or around that point, by up to 1.5 units on each axis.
        const eng::Vec3 base = centerOfCamera ? cameraPosition() : spawn;
        const float dx = eng::Random::range(-1.5f, 1.5f);
        const float dy = eng::Random::range(-1.5f, 1.5f);
        const eng::Ref<ItemEffect> effect = icon->getComponent<ItemEffect>();
        const eng::Ref<UIControl> self = this;
        // The flight to the HUD icon starts only once the scatter has ended. The HUD icon is
        // looked up at that moment, not when the effect began.
        eng::Tweens::move(icon->transform(), {base.x + dx, base.y + dy, 0.0f}, 1.0f)->onComplete([effect, self, gameItem] {
            if (effect && self) effect->setupTarget(self->flyTargetOf(gameItem));
        });
    }
}

void UIControl::EffectSubItem(eng::Transform* target, PlayerManager::GameItem gameItem)
{
    eng::GameObject* from = flyTargetOf(gameItem);
    // Both ends of the flight are needed, so a missing HUD icon or target means no effect. The
    // cost itself is not booked here.
    if (!from || !target) return;
    eng::GameObject* icon = spawnIcon(from->transform().position(), gameItem, 0);
    if (!icon) return;
    eng::Tweens::scale(icon->transform(), 2.0f, 0.3f)->setLoops(2, eng::LoopType::Yoyo);
    if (auto* effect = icon->getComponent<ItemEffect>()) effect->setupTarget(target->gameObject());
}

void UIControl::showLocation(const eng::Transform& target)
{
    // The marker is made at the first call and moved by later ones, so there is one at a time.
    if (!locationGO && locationPrelab) locationGO = scene().instantiate(locationPrelab, target.position());
    if (eng::GameObject* marker = locationGO.get()) marker->transform().setPosition(target.position());
}

void UIControl::removeLocation()
{
    if (eng::GameObject* marker = locationGO.get()) scene().destroy(marker);
    // Cleared at once, so the next showLocation makes a new marker instead of moving the one being
    // destroyed.
    locationGO.reset();
}

void UIControl::moveToBuildingDone(const eng::Transform& building)
{
    if (PlayerManager* player = PlayerManager::instane.get())
        if (DialogUpgrade* dialog = player->dialogUpgrade.get(); dialog && dialog->gameObject()->activeInHierarchy()) return;
    Funstion::centerBuildingTarget(building);
    // Started after the camera move was requested; panning stays off for 2 s.
    startRoutine(holdPanning(2.0f));
}

// The player's drag would fight the camera's move to the building.
eng::Routine UIControl::holdPanning(float seconds)
{
    eng::Camera* cam = cameraMain ? cameraMain.get() : eng::Camera::main();
    // Held as a Ref because the controller may be destroyed during the wait. Without a camera or
    // controller the routine just waits and ends.
    const eng::Ref<eng::CameraController2D> controller = cam ? cam->getComponent<eng::CameraController2D>() : nullptr;
    if (controller) controller->setPanEnabled(false);
    co_await eng::waitSeconds(seconds);
    if (controller) controller->setPanEnabled(true);
}

void UIControl::showDialogLevelup(BuildingBean::BUnlock bUnlock, int level)
{
    startRoutine(openDialogLevelup(std::move(bUnlock), level));
}

// The parameters are taken by value because the routine outlives the call that started it. While
// the tutorial runs it checks once a second, so the dialog may open up to about 1 s after the end.
eng::Routine UIControl::openDialogLevelup(BuildingBean::BUnlock bUnlock, int level)
{
    while (Tutorial::isTutorialRunning) co_await eng::waitSeconds(1.0);
    if (!dialogLevelUp) co_return;
    eng::GameObject* go = scene().instantiate(dialogLevelUp, gameObject());
    if (!go) co_return;
    if (auto* dialog = go->getComponent<DialogLevelUp>()) {
        // Set before init, so the unlock data is in place when init runs.
        dialog->bUnlock = std::move(bUnlock);
        dialog->init(level);
    }
    go->setName(DialogLevelUp::kName);
    // Beneath the offline dialog, so it shows when that one closes.
    if (OfflineManager::dialogOfflineShowing)
        if (eng::GameObject* offline = gameObject()->find("DialogOffline"))
            go->transform().setSiblingIndex(offline->transform().siblingIndex() - 1);
}
