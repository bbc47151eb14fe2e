#include "SaveErrorNotice.h"

#include "foundation/Toast.h"
#include "foundation/WordIDs.h"

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/SaveStore.h"

#include <cerrno>

std::string SaveErrorNotice::textFor(int errnoValue)
{
    const eng::Localization& texts = eng::Localization::current();
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT: return texts.text(WordIDs::SaveFailedDiskFull);
    case EROFS: return texts.text(WordIDs::SaveFailedReadOnly);
    case EACCES:
    case EPERM: return texts.text(WordIDs::SaveFailedPermission);
    default: return texts.format(WordIDs::SaveFailedOther, {eng::KeyValueStore::WriteError{"", errnoValue}.reason()});
    }
}

void SaveErrorNotice::endFrame()
{
    const eng::SaveStore& saves = engine_.saves();
    if (saves.writeFailures() == shown_ || !saves.writeError()) return;
    shown_ = saves.writeFailures();
    Toast::show(textFor(saves.writeError()->code), Toast::red);
}
