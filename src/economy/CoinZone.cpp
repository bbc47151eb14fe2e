#include "economy/CoinZone.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/Animator.h"

std::string CoinZone::groupedText(int coin)
{
    std::string digits = std::to_string(coin);
    if (coin < 1000) return digits;
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return digits;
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
