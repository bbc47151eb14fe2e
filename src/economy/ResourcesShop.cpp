/*
 * Scales a pack's amount by the hall level when its row starts, then on a tap sells that amount if
 * the diamonds cover the price.
 */
#include "economy/ResourcesShop.h"

#include "economy/DialogShop.h"
#include "economy/EconomyLinks.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"

#include <string>

void ResourcesShop::start()
{
    // Overwrites the base amount, so running this twice would scale a value already scaled.
    value = DialogShop::scaledAmount(value, PlayerManager::hallLevel);
    if (eng::Text* text = txt.get()) text->setText("x" + std::to_string(value));
    if (eng::Text* text = txtBtn.get()) text->setText(std::to_string(diamond));
}

void ResourcesShop::onClick()
{
    // A stock equal to the price is enough.
    if (PlayerManager::getItemValueById(PlayerManager::GameItem::diamond) < diamond) {
        if (EconomyLinks::toast) EconomyLinks::toast(eng::Localization::current().textOr(WordIDs::NotEnoughDiamond, kNotEnoughDiamond), EconomyLinks::kRed);
        return;
    }
    if (EconomyLinks::effectAddItem) EconomyLinks::effectAddItem(nullptr, gameItem, value, UIControl::kDefaultIcons, false);
    // The price goes out as a negative change, under the diamond item's name.
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(),
                               std::string(PlayerManager::gameItemName(PlayerManager::GameItem::diamond)), -diamond);
}
