/*
 * Opens the map through DialogHost, raises the shared modal flag in start and lowers it in
 * onClose.
 */
#include "foundation/DialogMap.h"

#include "foundation/DialogHost.h"
#include "foundation/SettingLoad.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void DialogMap::ShowDialog() { DialogHost::open(kName, kTemplatePath); }

void DialogMap::start() { SettingLoad::isShowingDialogConfirm = true; }

void DialogMap::onClose()
{
    // A repeated close must not lower the flag, which another dialog may have raised meanwhile.
    if (gameObject()->isDestroying()) return;
    SettingLoad::isShowingDialogConfirm = false;
    scene().destroy(gameObject());
}

void DialogMap::onApplicationPause(bool) { onClose(); }
