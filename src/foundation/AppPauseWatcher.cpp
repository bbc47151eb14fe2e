#include "foundation/AppPauseWatcher.h"

#include "foundation/DialogPause.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"

#include "economy/OfflineManager.h"
#include "economy/Tutorial.h"

#include "platform/Input.h"

bool AppPauseWatcher::isPlaying()
{
    return !SettingLoad::isModalShowing() && !OfflineManager::dialogOfflineShowing && !Tutorial::isTutorialRunning &&
           !DialogPause::isOpen();
}

void AppPauseWatcher::update()
{
    // Only a frame with a key going down has anything for it.
    idleUpdateUntilWoken();
    // The back key resumes from the pause dialog the player sees, as a desktop game does.
    if (eng::Input::backKeyDown() && DialogPause::isOnTop()) startRoutine(resumeAfterBackKey());
    if (!eng::Input::getKeyDown(eng::KeyCode::P) && !eng::Input::getKeyDown(eng::KeyCode::Pause)) return;
    // The key closes the pause dialog only where the player sees it: under the settings or the
    // rank list it waits, and over them no second one opens.
    if (DialogPause::isOpen()) {
        if (DialogPause::isOnTop()) EventManager::TriggerEvent(EventNames::DialogPause_Destroy, nullptr, "", 0);
    } else if (isPlaying()) {
        DialogPause::Show();
    }
}

void AppPauseWatcher::onApplicationFocus(bool focused)
{
    if (!focused && isPlaying()) DialogPause::Show();
}

void AppPauseWatcher::onApplicationPause(bool paused)
{
    // The resume that every scene load sends is no return from anywhere.
    if (paused) {
        wasAway_ = true;
        return;
    }
    if (!wasAway_) return;
    wasAway_ = false;
    startRoutine(openAfterReturn());
}

eng::Routine AppPauseWatcher::resumeAfterBackKey()
{
    // Closed in the key's own frame, the dialog would hand the modal flag back before the
    // town's back-key handlers ran, and they would take the same key as an ask to exit.
    co_await eng::nextFrame();
    if (DialogPause::isOnTop()) EventManager::TriggerEvent(EventNames::DialogPause_Destroy, nullptr, "", 0);
}

eng::Routine AppPauseWatcher::openAfterReturn()
{
    co_await eng::nextFrame();
    if (isPlaying()) DialogPause::Show();
}
