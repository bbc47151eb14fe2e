#include "economy/EconomyLinks.h"

#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

namespace {

// Until the HUD's flying icons are wired, an amount is credited at once, so a returning
// builder or a reward is never lost.
void creditAtOnce(eng::GameObject* from, GameItem item, int num, int, bool)
{
    if (num == 0) return;
    EventManager::TriggerEvent(EventNames::updateItemUI, from, std::string(PlayerManager::gameItemName(item)), num);
}

} // namespace

std::function<void(eng::GameObject*)> EconomyLinks::showLocation;
std::function<bool()> EconomyLinks::isUpgradeDialogShown;
std::function<bool()> EconomyLinks::isBuildingListShown;
std::function<void(BuildingBean&)> EconomyLinks::openUpgradeDialog;
std::function<void(BuildingBean&)> EconomyLinks::openSuperMarket;
std::function<void(eng::GameObject*, GameItem)> EconomyLinks::effectSubItem;
std::function<void(eng::GameObject*, GameItem, int, int, bool)> EconomyLinks::effectAddItem = creditAtOnce;
std::function<void(eng::GameObject*)> EconomyLinks::moveToBuildingDone;
std::function<void(const std::string&, eng::Color)> EconomyLinks::toast;
std::function<void(const std::string&)> EconomyLinks::playSound;
std::function<void(eng::Vec3)> EconomyLinks::fireWork;
std::function<bool()> EconomyLinks::focusCameraAfterBuild = [] { return true; };
std::function<void(eng::GameObject*)> EconomyLinks::playFigureWalk;
std::function<void(eng::GameObject*)> EconomyLinks::playCoinAdd;

void EconomyLinks::reset()
{
    showLocation = nullptr;
    isUpgradeDialogShown = nullptr;
    isBuildingListShown = nullptr;
    openUpgradeDialog = nullptr;
    openSuperMarket = nullptr;
    effectSubItem = nullptr;
    effectAddItem = creditAtOnce;
    moveToBuildingDone = nullptr;
    toast = nullptr;
    playSound = nullptr;
    fireWork = nullptr;
    focusCameraAfterBuild = [] { return true; };
    playFigureWalk = nullptr;
    playCoinAdd = nullptr;
}
