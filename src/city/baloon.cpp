/*
 * Decides what a balloon carries, shows it, and opens the claim dialog on a tap. Item and amount
 * are fixed once in start, so a later change of the hall level does not alter a balloon already
 * flying. update polls the pointer through clickCheck, which calls OnClick; a successful claim
 * starts the timed removal.
 */
#include "city/baloon.h"

#include "city/DialogVideoItemRewand.h"
#include "city/SceneTimer.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

#include <string>

GameItem baloon::pickItem()
{
    const int h = PlayerManager::hallLevel;
    if (h < 4) return GameItem::coin;
    if (h <= 7) {
        // At level 5 the mark is 3000: food below it comes first, then wood below it, and only
        // with both stocked does chance decide.
        const int t = 1000 * h - 2000;
        if (PlayerManager::food < t) return GameItem::food;
        if (PlayerManager::wood < t) return GameItem::wood;
        switch (eng::Random::range(0, 3)) {
        case 0: return GameItem::food;
        case 1: return GameItem::wood;
        default: return GameItem::coin;
        }
    }
    switch (eng::Random::range(0, 5)) {
    case 0: return GameItem::food;
    case 1: return GameItem::wood;
    case 2: return GameItem::woodboard;
    case 3: return GameItem::stone;
    default: return GameItem::coin;
    }
}

float baloon::rewardValue(GameItem item, int hallLevel)
{
    const float h = static_cast<float>(hallLevel);
    const float factor = item == GameItem::coin ? 4.0f : 2.0f;
    // At level 5 the level part is 5 * 30 = 150, so the item's base value is multiplied by 300, or
    // by 600 for coins.
    return PlayerManager::getRewardValue(item) * h * (2.0f * h + 20.0f) * factor;
}

void baloon::awake() { clickCheck.clickEvent = [this](int) { OnClick(); }; }

void baloon::start()
{
    currentItem = pickItem();
    currentValue = rewardValue(currentItem, PlayerManager::hallLevel);
    if (eng::Image* i = icon.get(); i && DialogVideoItemRewand::itemSprite(currentItem))
        i->setSprite(DialogVideoItemRewand::itemSprite(currentItem));
    if (eng::Text* t = txt.get()) t->setText("+" + Funstion::ChangeNumber2(SceneTimer::roundHalfEven(currentValue)));
}

void baloon::update()
{
    if (auto* collider = getComponent<eng::Collider2D>()) clickCheck.pollPointer(*collider);
}

bool baloon::canOpenClaim()
{
    if (!Tutorial::isCanShowUprade || SettingLoad::isModalShowing()) return false;
    const PlayerManager* player = PlayerManager::instane.get();
    const DialogUpgrade* upgrade = player ? player->dialogUpgrade.get() : nullptr;
    return !(upgrade && upgrade->gameObject()->activeInHierarchy());
}

void baloon::OnClick()
{
    // One claim per balloon: once its dialog has opened, later taps pay nothing more.
    if (claimed_ || !canOpenClaim()) return;
    // A dialog that does not open leaves claimed_ unset, so the balloon can be tapped again.
    if (!DialogVideoItemRewand::ShowDialog(currentItem, currentValue)) return;
    claimed_ = true;
    startRoutine(destroyAfter(kStaySeconds));
}

eng::Routine baloon::destroyAfter(float seconds)
{
    co_await eng::waitSeconds(seconds);
    scene().destroy(gameObject());
}
