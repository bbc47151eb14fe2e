/*
 * Holds the function slots through which economy code reaches the HUD, sounds, effects and
 * dialogs, and gives them their default targets. Static initialisation runs reset() once, then
 * EconomyDialogs::link() fills the three upgrade-dialog and building-list slots. A later reset()
 * empties those again, so link() has to follow it.
 */
#include "economy/EconomyLinks.h"

#include "city/Wokerimg.h"
#include "economy/DialogSuperMarket.h"
#include "economy/DialogTechUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Pools.h"
#include "foundation/SettingLoad.h"
#include "foundation/Toast.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

// Lets a null object travel on as a null transform instead of being dereferenced.
eng::Transform* transformOf(eng::GameObject* go) { return go ? &go->transform() : nullptr; }

void showLocationOnHud(eng::GameObject* target)
{
    if (UIControl* hud = UIControl::instane.get(); hud && target) hud->showLocation(target->transform());
}

void effectSubItemOnHud(eng::GameObject* target, GameItem item)
{
    if (UIControl* hud = UIControl::instane.get()) hud->EffectSubItem(transformOf(target), item);
}

// Without a HUD root no icon flies, so the amount is credited at once: a returning builder
// or a reward is never lost.
void effectAddItemOnHud(eng::GameObject* from, GameItem item, int num, int icons, bool centred)
{
    // The HUD is looked up on each call, so the slots can be filled before one exists. With a HUD,
    // the whole amount is handed over and the return keeps it from being credited a second time
    // below.
    if (UIControl* hud = UIControl::instane.get()) {
        hud->EffectAddItem(transformOf(from), item, num, icons, centred);
        return;
    }
    // Only zero is dropped here; a negative amount would still be sent.
    if (num == 0) return;
    EventManager::TriggerEvent(EventNames::updateItemUI, from, std::string(PlayerManager::gameItemName(item)), num);
}

void moveToBuildingDoneOnHud(eng::GameObject* building)
{
    if (UIControl* hud = UIControl::instane.get(); hud && building) hud->moveToBuildingDone(building->transform());
}

void fireWorkFromPools(eng::Vec3 position)
{
    Pools* pools = Pools::instane.get();
    if (!pools || !pools->fireWork) return;
    pools->scene().instantiate(pools->fireWork, position);
}

} // namespace

std::function<void(eng::GameObject*)> EconomyLinks::showLocation;
std::function<bool()> EconomyLinks::isUpgradeDialogShown;
std::function<bool()> EconomyLinks::isBuildingListShown;
std::function<void(BuildingBean&)> EconomyLinks::openUpgradeDialog;
std::function<void(BuildingBean&)> EconomyLinks::openSuperMarket;
std::function<void(eng::GameObject*, GameItem)> EconomyLinks::effectSubItem;
std::function<void(eng::GameObject*, GameItem, int, int, bool)> EconomyLinks::effectAddItem;
std::function<void(eng::GameObject*)> EconomyLinks::moveToBuildingDone;
std::function<void(const std::string&, eng::Color)> EconomyLinks::toast;
std::function<void(const std::string&)> EconomyLinks::playSound;
std::function<void(eng::Vec3)> EconomyLinks::fireWork;
std::function<bool()> EconomyLinks::focusCameraAfterBuild;
std::function<void(eng::GameObject*)> EconomyLinks::playFigureWalk;
std::function<void()> EconomyLinks::hideTechUpgrade;
std::function<void()> EconomyLinks::hideSuperMarket;

namespace {
// Fills the links before main runs.
[[maybe_unused]] const bool kWired = [] {
    // Has to stay below the slot definitions: objects in one source file are initialised in order,
    // so the slots are constructed before they are assigned.
    EconomyLinks::reset();
    return true;
}();
} // namespace

void EconomyLinks::reset()
{
    showLocation = showLocationOnHud;
    // Set by the upgrade dialog and the building list once they exist in the scene.
    isUpgradeDialogShown = nullptr;
    isBuildingListShown = nullptr;
    openUpgradeDialog = nullptr;
    // Stays empty after a reset, like the three above; calling an empty std::function throws, so
    // callers must test it first.
    openSuperMarket = nullptr;
    effectSubItem = effectSubItemOnHud;
    effectAddItem = effectAddItemOnHud;
    moveToBuildingDone = moveToBuildingDoneOnHud;
    toast = [](const std::string& text, eng::Color color) { Toast::show(text, color); };
    playSound = [](const std::string& sound) { AudioMasterManager::Shot(sound); };
    fireWork = fireWorkFromPools;
    // Reads the setting at each call, so a changed setting counts without another reset.
    focusCameraAfterBuild = [] { return SettingLoad::setting_FocusCameraBuildDone; };
    playFigureWalk = [](eng::GameObject* figure) {
        // A null figure, or one without a Wokerimg, is skipped quietly.
        if (Wokerimg* walker = figure ? figure->getComponent<Wokerimg>() : nullptr) walker->PlayTween();
    };
    hideTechUpgrade = DialogTechUpgrade::HideAndRelease;
    hideSuperMarket = DialogSuperMarket::Hide;
}
