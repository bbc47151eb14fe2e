/*
 * Tells the player in a red toast that a write of the save file or the preferences failed. As a
 * module added by runRealTime, it compares the store's failure count with the last one it
 * reported, and textFor chooses the wording.
 */
#include "SaveErrorNotice.h"

#include "foundation/Toast.h"
#include "foundation/WordIDs.h"

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/SaveStore.h"

#include <cerrno>

std::string SaveErrorNotice::textFor(int errnoValue, bool prefsOnly)
{
    const eng::Localization& texts = eng::Localization::current();
    switch (errnoValue) {
    // A full disk and a used-up quota get the same message.
    case ENOSPC:
    case EDQUOT: return texts.text(prefsOnly ? WordIDs::PrefsFailedDiskFull : WordIDs::SaveFailedDiskFull);
    case EROFS: return texts.text(prefsOnly ? WordIDs::PrefsFailedReadOnly : WordIDs::SaveFailedReadOnly);
    case EACCES:
    case EPERM: return texts.text(prefsOnly ? WordIDs::PrefsFailedPermission : WordIDs::SaveFailedPermission);
    // Other errors name their reason; the WriteError is made only for that text, so its file stays
    // empty.
    default:
        return texts.format(prefsOnly ? WordIDs::PrefsFailedOther : WordIDs::SaveFailedOther,
                            {eng::KeyValueStore::WriteError{"", errnoValue}.reason()});
    }
}

void SaveErrorNotice::endFrame()
{
    const eng::SaveStore& saves = engine_.saves();
    // An unchanged count means nothing new to report, so one failure does not bring a toast every
    // frame.
    if (saves.writeFailures() == shown_ || !saves.writeError()) return;
    shown_ = saves.writeFailures();
    // The save file's failure comes first; when only the preferences failed the game is kept.
    Toast::show(textFor(saves.writeError()->code, !saves.saveFileFailed()), Toast::red);
}
