/*
 * Shows a reward's picture and amount and grants it when the player claims. ShowDialog opens the
 * dialog and passes the reward to setup, which stores it for OnClick to use later. A shared flag
 * in SettingLoad is raised in start and lowered in onClose, so every way out of the dialog has to
 * go through onClose.
 */
#include "city/DialogVideoItemRewand.h"

#include "city/SceneTimer.h"
#include "economy/PlayerManager.h"
#include "foundation/DialogHost.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Scene.h"

DialogVideoItemRewand* DialogVideoItemRewand::ShowDialog(GameItem currentItem, float currentValue)
{
    DialogVideoItemRewand* dialog = DialogHost::open<DialogVideoItemRewand>(kName, kTemplatePath);
    if (dialog) dialog->setup(currentItem, currentValue);
    return dialog;
}

const eng::Sprite* DialogVideoItemRewand::itemSprite(GameItem item)
{
    const PlayerManager* player = PlayerManager::instane.get();
    const auto index = static_cast<std::size_t>(item);
    // The result points into the player's own list, so it holds only while that list is not
    // resized. An item beyond the list's end gives null, and setup then leaves the icon as it was.
    return player && index < player->ListGameItemSprite.size() ? &player->ListGameItemSprite[index] : nullptr;
}

void DialogVideoItemRewand::setup(GameItem item, float value)
{
    currentItem = item;
    currentValue = value;
    if (eng::Image* i = icon.get(); i && itemSprite(item)) i->setSprite(itemSprite(item));
    if (eng::Text* t = txt.get()) t->setText("+" + Funstion::formatGeneral(value));
}

void DialogVideoItemRewand::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    if (eng::GameObject* go = iconVideoButton.get()) go->setActive(false);
}

void DialogVideoItemRewand::OnClick()
{
    if (UIControl* hud = UIControl::instane.get())
        hud->EffectAddItem(nullptr, currentItem, SceneTimer::roundHalfEven(currentValue), kClaimIcons, false);
    onClose();
}

void DialogVideoItemRewand::onClose()
{
    SettingLoad::isShowingDialogConfirm = false;
    scene().destroy(gameObject());
}
