/*
 * Shows the coin stock and applies the changes sent by the coin event while enabled. The stock
 * itself is the shared PlayerManager::coin, so each enabled instance that hears an event adds its
 * amount to the same value before redrawing.
 */
#include "economy/CoinZone.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/Animator.h"

std::string CoinZone::groupedText(int coin)
{
    const std::string digits = std::to_string(coin);
    if (coin < 1000) return digits;
    // Built forward rather than by insert(), which GCC 12 at -O2 flags with a false -Wrestrict.
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A dot goes in where the digits left are a multiple of three: 12345 gets it before the 3.
        // The test for i > 0 keeps 123456 from starting with one.
        if (i > 0 && (n - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

void CoinZone::start() { fill(); }

void CoinZone::onEnable() { EventManager::StartListening(EventNames::updateCoinUI, this, &CoinZone::updateCoinUI); }

void CoinZone::onDisable() { EventManager::StopListening(EventNames::updateCoinUI, this, &CoinZone::updateCoinUI); }

void CoinZone::updateCoinUI(eng::GameObject*, std::string, int param2)
{
    PlayerManager::coin = ItemZone::addSaturated(PlayerManager::coin, param2);
    fill();
}

void CoinZone::fill()
{
    if (eng::Image* image = coinImage.get())
        if (auto* animator = image->getComponent<eng::Animator>()) animator->play(ItemZone::kCoinAdd);
    if (eng::Text* text = coinText.get()) text->setText(groupedText(PlayerManager::coin));
}
