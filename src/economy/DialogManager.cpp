#include "economy/DialogManager.h"

#include "economy/ItemManager.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Button.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

void DialogManager::show(BuildingBean& bean, std::function<void()> actionYes)
{
    gameObject()->setActive(true);
    transform().setAsLastSibling();
    bean_ = &bean;
    actionYes_ = std::move(actionYes);
    eng::GameObject* parent = grid.get();
    const PlayerManager* player = PlayerManager::instane.get();
    if (!parent || !player || !itemPrelab) return;
    Funstion::RemoveAllChild(parent->transform());
    for (const PlayerManager::Manager& row : player->listManager) {
        eng::GameObject* go = scene().instantiate(itemPrelab, parent);
        if (!go) continue;
        if (auto* item = go->getComponent<ItemManager>()) item->setup(bean, &row, nullptr);
        if (auto* button = go->getComponent<eng::Button>())
            button->onClick().addListener([this, id = row.id] { onPick(id); });
    }
}

void DialogManager::onPick(int managerId)
{
    BuildingBean* bean = bean_.get();
    if (!bean) return;
    eng::SaveFile::save(bean->managerKey(), managerId);
    bean->managerID = managerId;
    // Closing the picker ends its routines, so a second pick inside the delay rides on the
    // first: the refresh that follows reads the record, which holds the later pick.
    if (pickPending_) return;
    pickPending_ = true;
    startRoutine(closeAfterPick());
}

eng::Routine DialogManager::closeAfterPick()
{
    co_await eng::waitSeconds(kPickSeconds);
    pickPending_ = false;
    if (actionYes_) actionYes_();
    onClose();
}

void DialogManager::onClose()
{
    pickPending_ = false;
    Funstion::DialogClose();
    gameObject()->setActive(false);
}

void DialogManager::start() { SettingLoad::isShowingDialogConfirm = true; }
