/*
 * Polls from second 10 after the scene loads until the screen is free and electricUse is 0, then
 * starts the hint routine and disables itself, which ends the polling. The routine waits, shows
 * the message, centres the view on this building and marks it for five seconds.
 */
#include "foundation/PowerPlantCheck.h"

#include "economy/EconomyLinks.h"
#include "economy/OfflineManager.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/DialogHost.h"
#include "foundation/DialogNotEnough.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

#include <cmath>

bool PowerPlantCheck::canShowHint()
{
    if (EconomyLinks::isUpgradeDialogShown && EconomyLinks::isUpgradeDialogShown()) return false;
    if (OfflineManager::dialogOfflineShowing) return false;
    if (DialogHost::isOpen("DialogLevelUp") || DialogHost::isOpen("DialogTuorNew")) return false;
    return !SettingLoad::isModalShowing() && !Tutorial::isTutorialRunning && PlayerManager::electricUse == 0;
}

void PowerPlantCheck::start()
{
    checkcount = eng::Prefs::getInt(kPrefKey, 0);
    if (checkcount == kMaxHints) setEnabled(false);
}

void PowerPlantCheck::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) return;
    // Counts from the current second, so late frames are not made up for: a check at 10.02 sets
    // 15, one at 23.7 sets 28.
    time = static_cast<int>(std::floor(now)) + kPeriodSeconds;
    if (!canShowHint()) return;
    // Counted before the routine's six-second wait, so a hint cut off by the scene ending still
    // uses up one showing.
    eng::Prefs::setInt(kPrefKey, checkcount + 1);
    startRoutine(showHint());
    setEnabled(false);
}

eng::Routine PowerPlantCheck::showHint()
{
    co_await eng::waitSeconds(6.0f);
    DialogNotEnough::Show(eng::Localization::current().text(WordIDs::NotEnoughElectrix));
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
    Funstion::centerBuildingTarget(transform());
    if (UIControl* hud = UIControl::instane.get()) hud->showLocation(transform());
    co_await eng::waitSeconds(5.0f);
    // The HUD is looked up again because it may have gone during the wait.
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
}
