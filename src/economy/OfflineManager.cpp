#include "economy/OfflineManager.h"

#include "economy/DialogOffline.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"

#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

void OfflineManager::awake() { dialogOfflineShowing = false; }

void OfflineManager::onApplicationPause(bool paused)
{
    // The first-run tutorial plays on without interruptions: no absence is noted or paid.
    if (Tutorial::isTutorialRunning) return;
    if (paused) {
        eng::SaveFile::save(kOfflineTimeKey, eng::DateTime::now());
        return;
    }
    if (eng::SaveFile::keyExists(kOfflineTimeKey)) showDialog();
    else PlayerManager::activeItemMisson = true;
}

void OfflineManager::showDialog()
{
    const eng::DateTime now = eng::DateTime::now();
    const double away = (now - eng::SaveFile::load(kOfflineTimeKey, now)).totalSeconds();
    // A clock set back gives a negative absence, which is no absence.
    if (away > kThresholdSeconds) startRoutine(loadingStage(away));
    else PlayerManager::activeItemMisson = true;
    eng::SaveFile::deleteKey(kOfflineTimeKey);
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
        dialog->init();
    }
}
