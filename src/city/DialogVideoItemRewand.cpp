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

void DialogVideoItemRewand::setup(GameItem item, float value)
{
    currentItem = item;
    currentValue = value;
    if (eng::Image* i = icon.get()) {
        const PlayerManager* player = PlayerManager::instane.get();
        const auto index = static_cast<std::size_t>(item);
        if (player && index < player->ListGameItemSprite.size()) i->setSprite(&player->ListGameItemSprite[index]);
    }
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
