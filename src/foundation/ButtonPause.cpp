/*
 * Leaves the press to the settings dialog's own static opener.
 */
#include "foundation/ButtonPause.h"

#include "foundation/DialogSetting.h"

void ButtonPause::onClick() { DialogSetting::Show(); }
