/*
 * Lists the catalogue's managers and assigns the picked one to the building given to show. A pick
 * is saved and set on the building at once, while the caller's callback and the close follow after
 * a short wait in a routine that normally runs on the player state.
 */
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
    // The picker is reused, so the rows of the previous showing go first; their buttons would
    // otherwise stand beside the new ones.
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
    eng::Component* host = PlayerManager::instane.get();
    // Without an active player state to carry the routine, the picker runs it itself.
    if (!host || !host->isActiveAndEnabled()) host = this;
    host->startRoutine(followUpPick(this, actionYes_));
}

eng::Routine DialogManager::followUpPick(eng::Ref<DialogManager> picker, std::function<void()> actionYes)
{
    co_await eng::waitSeconds(kPickSeconds);
    // The callback is the routine's own copy, so it runs even if the picker is gone by now; only
    // the close needs the picker.
    if (actionYes) actionYes();
    if (DialogManager* p = picker.get()) p->onClose();
}

void DialogManager::onClose()
{
    Funstion::DialogClose();
    gameObject()->setActive(false);
}

void DialogManager::start() { SettingLoad::isShowingDialogConfirm = true; }
