/*
 * Shows the player's diamonds in the shop while the HUD's own counter is hidden. start sets the
 * modal flag, hides that counter and writes the first figure; item events then rewrite it while
 * the component is enabled, and onClose undoes the flag and the hiding before the object is
 * destroyed.
 */
#include "economy/DialogShop.h"

#include "economy/PlayerManager.h"
#include "foundation/DialogHost.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

void showHudDiamonds(bool shown)
{
    if (UIControl* hud = UIControl::instane.get())
        if (eng::GameObject* zone = hud->diamondZone.get()) zone->setActive(shown);
}

} // namespace

int DialogShop::scaledAmount(int value, int hallLevel)
{
    // Integer division cuts only the second term: value 45 at level 3 gives 135 + 4050 / 100 = 135
    // + 40 = 175. The product is formed before the division, so value * hallLevel * hallLevel * 10
    // has to fit in an int.
    return value * hallLevel + (value * hallLevel * hallLevel * 10) / 100;
}

void DialogShop::ShowDialog() { DialogHost::open(kName, kTemplatePath); }

void DialogShop::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    showHudDiamonds(false);
    refreshDiamonds();
}

// Heard after the diamond counter has applied the change: the stock shown is the new one.
void DialogShop::onEnable() { EventManager::StartListening(EventNames::updateItemUI, this, &DialogShop::onItemChanged); }

void DialogShop::onDisable() { EventManager::StopListening(EventNames::updateItemUI, this, &DialogShop::onItemChanged); }

void DialogShop::onItemChanged(eng::GameObject*, std::string param, int)
{
    if (param == PlayerManager::gameItemName(PlayerManager::GameItem::diamond)) refreshDiamonds();
}

void DialogShop::refreshDiamonds()
{
    if (eng::Text* text = diamondTxt.get()) text->setText(std::to_string(PlayerManager::diamond));
}

void DialogShop::onClose()
{
    // A second call would clear the modal flag again, perhaps under another dialog that has set it
    // meanwhile.
    if (closed_) return;
    closed_ = true;
    SettingLoad::isShowingDialogConfirm = false;
    showHudDiamonds(true);
    scene().destroy(gameObject());
}

void DialogShop::onCloseStatic()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* shop = hud ? hud->gameObject()->find(kName) : nullptr;
    if (DialogShop* dialog = shop ? shop->getComponent<DialogShop>() : nullptr) dialog->onClose();
}
