#include "economy/OfflineManager.h"

#include "economy/DialogOffline.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"

#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

#include <algorithm>

void OfflineManager::awake()
{
    dialogOfflineShowing = false;
    unpaidSeconds_ = 0.0;
}

void OfflineManager::onApplicationPause(bool paused)
{
    // The first-run tutorial plays on without interruptions: no absence is noted or paid.
    if (Tutorial::isTutorialRunning) return;
    if (paused) {
        keepUnpaidMoment();
        return;
    }
    if (eng::SaveFile::keyExists(kOfflineTimeKey)) showDialog();
    else PlayerManager::activeItemMisson = true;
}

void OfflineManager::keepUnpaidMoment()
{
    eng::SaveFile::save(kOfflineTimeKey, eng::DateTime::now().addSeconds(-unpaidSeconds_));
}

void OfflineManager::showDialog()
{
    const eng::DateTime now = eng::DateTime::now();
    // Only the time after what is already offered and unpaid is new.
    const double away = (now - eng::SaveFile::load(kOfflineTimeKey, now)).totalSeconds() - unpaidSeconds_;
    // A clock set back gives a negative absence, which is no absence.
    if (away > kThresholdSeconds) {
        unpaidSeconds_ += away;
        startRoutine(loadingStage(away));
    } else if (unpaidSeconds_ <= 0.0) {
        PlayerManager::activeItemMisson = true;
    }
    if (unpaidSeconds_ > 0.0) keepUnpaidMoment();
    else eng::SaveFile::deleteKey(kOfflineTimeKey);
}

void OfflineManager::offerPaid(double away)
{
    unpaidSeconds_ = std::max(0.0, unpaidSeconds_ - away);
    if (unpaidSeconds_ > 0.0) keepUnpaidMoment();
    else eng::SaveFile::deleteKey(kOfflineTimeKey);
}

eng::Routine OfflineManager::loadingStage(double away)
{
    dialogOfflineShowing = true;
    eng::GameObject* hud = gameObject();
    eng::Ref<eng::GameObject> loading = dialogLoadingPrelab ? scene().instantiate(dialogLoadingPrelab, hud) : nullptr;
    co_await eng::waitSeconds(kLoadingSeconds);
    if (eng::GameObject* panel = loading.get()) scene().destroy(panel);
    // Without a dialog to show nothing may stay held back.
    if (!dialogOfflinePrelab) {
        dialogOfflineShowing = false;
        co_return;
    }
    eng::GameObject* go = scene().instantiate(dialogOfflinePrelab, gameObject());
    go->setName(kDialogName);
    if (auto* dialog = go->getComponent<DialogOffline>()) {
        dialog->travelTime_Second = away;
        dialog->awayOffered = away;
        dialog->init();
    }
}
