#include "economy/DialogRandomItem.h"

#include "economy/DialogShop.h"
#include "economy/EconomyLinks.h"
#include "economy/FreeShop.h"
#include "foundation/DialogHost.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/UIControl.h"

#include "platform/Button.h"
#include "platform/Ease.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

#include <cmath>

namespace {

using Item = PlayerManager::GameItem;

// The seven outcomes: the item and its base value, a multiple of a draw from [lo, hi).
struct Outcome {
    Item item;
    int unit;
    int lo;
    int hi;
};
constexpr Outcome kOutcomeTable[DialogRandomItem::kOutcomes] = {
    {Item::coin, 100, 45, 50},     {Item::happy, 10, 30, 40}, {Item::food, 10, 45, 55},
    {Item::wood, 10, 50, 60},      {Item::woodboard, 10, 35, 45}, {Item::stone, 10, 25, 35},
    {Item::coin, 100, 40, 50},
};

} // namespace

void DialogRandomItem::Show() { DialogHost::open(kName, kTemplatePath); }

void DialogRandomItem::start() { startRoutine(spin()); }

eng::Routine DialogRandomItem::spin()
{
    co_await eng::waitRealSeconds(kFirstStep);
    double step = kFirstStep;
    for (int k = 1; k <= kDraws; ++k) {
        if (k > 1) {
            step += kStepGrowth;
            co_await eng::waitRealSeconds(step);
        }
        draw();
    }
    co_await eng::waitRealSeconds(kSettleSeconds);
    if (eng::GameObject* panel = ItemPanel.get())
        eng::Tweens::scale(panel->transform(), 1.2f, 1.0f)->setEase(eng::Ease::InBounce).setRealTime();
    if (eng::GameObject* claimPanel = panel2.get()) claimPanel->setActive(true);
}

void DialogRandomItem::draw()
{
    const Outcome& outcome = kOutcomeTable[eng::Random::range(0, kOutcomes)];
    getValue(outcome.unit * eng::Random::range(outcome.lo, outcome.hi), outcome.item);
    if (eng::Image* image = icon.get()) {
        const PlayerManager* player = PlayerManager::instane.get();
        const auto index = static_cast<std::size_t>(currentItem);
        if (player && index < player->ListGameItemSprite.size()) image->setSprite(&player->ListGameItemSprite[index]);
    }
    if (eng::Text* text = txt.get()) text->setText("x" + Funstion::formatGeneral(currentValue));
    if (eng::GameObject* panel = ItemPanel.get()) {
        eng::Tweens::kill(&panel->transform());
        panel->transform().setLocalScale(1.0f);
        eng::Tweens::shakeScale(panel->transform(), 0.1f, 0.2f, 1, 10.0f, true)->setRealTime();
    }
    if (EconomyLinks::playSound) EconomyLinks::playSound("Spinning Wheel");
}

void DialogRandomItem::getValue(int value, PlayerManager::GameItem item)
{
    currentItem = static_cast<int>(item);
    currentValue = static_cast<float>(2 * DialogShop::scaledAmount(value, PlayerManager::hallLevel));
}

// The rewards once sat behind a video; both claims now pay at once.
void DialogRandomItem::onX3Click() { claim(3); }

void DialogRandomItem::onX1Click() { claim(1); }

// One claim per spin: the first one takes every claim button with it.
void DialogRandomItem::claim(int times)
{
    if (claimed_) return;
    claimed_ = true;
    if (eng::GameObject* close = btnClose.get()) close->setActive(false);
    if (eng::GameObject* close = btnClose2.get()) close->setActive(false);
    if (eng::GameObject* claimPanel = panel2.get())
        for (eng::Button* button : claimPanel->getComponentsInChildren<eng::Button>(true)) button->setInteractable(false);
    startRoutine(pay(times));
}

eng::Routine DialogRandomItem::pay(int times)
{
    co_await eng::waitSeconds(kPaySeconds);
    const auto item = static_cast<Item>(currentItem);
    const int amount = static_cast<int>(std::nearbyint(currentValue * static_cast<float>(times)));
    if (EconomyLinks::effectAddItem) EconomyLinks::effectAddItem(nullptr, item, amount, UIControl::kDefaultIcons, false);
    // The wait is saved here, not only by the shop's entry: with the shop closed meanwhile
    // nobody else would hear the claim, and the spin would stay free.
    FreeShop::saveNextFreeSpin();
    // The prize goes to the save file with the next free spin's time.
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();
    EventManager::TriggerEvent(EventNames::FreeShopClaim, gameObject(), "", 0);
    scene().destroy(gameObject());
}

void DialogRandomItem::onCloseClick()
{
    if (claimed_) return;
    scene().destroy(gameObject());
}
