/*
 * Polls the pointer over the plane's collider and turns each tap into a reward, a floating text,
 * an animation and a timed modal hold. The hold is registered under this object, so the timer, the
 * end of the flight and destruction all release it through releaseHold().
 */
#include "city/PlaneSky.h"

#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"

// Of the 20 draws, 4 give food, 4 wood, 1 wood boards and the other 11 coin. At hall level 2 that
// is 6, 6, 2 or 20.
PlaneSky::Reward PlaneSky::rewardFor(int r, int hallLevel)
{
    if (r >= 0 && r <= 3) return {GameItem::food, 3 * hallLevel};
    if (r >= 4 && r <= 7) return {GameItem::wood, 3 * hallLevel};
    if (r == 8) return {GameItem::woodboard, hallLevel};
    return {GameItem::coin, 10 * hallLevel};
}

void PlaneSky::awake()
{
    if (!anim) anim = getComponent<eng::Animator>();
    clickCheck.clickEvent = [this](int button) { OnClick(button); };
}

void PlaneSky::update()
{
    if (auto* collider = getComponent<eng::Collider2D>()) clickCheck.pollPointer(*collider);
}

void PlaneSky::OnClick(int)
{
    const Reward reward = rewardFor(eng::Random::range(0, kRewardDraws), PlayerManager::hallLevel);
    if (UIControl* hud = UIControl::instane.get()) hud->EffectAddItem(&transform(), reward.item, reward.amount, 1, false);
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, gameObject(), Funstion::getDau(reward.amount),
                               static_cast<int>(reward.item));
    if (eng::Animator* a = anim.get()) a->play(kTouchState);
    // A hold of the plane's own, never the dialogs' flag: a dialog open under the plane stays
    // modal when the hold ends.
    holding_ = true;
    SettingLoad::holdModal(this);
    // Drops the release still pending from an earlier tap, which would end the new hold early:
    // taps at 0 s and 2 s hold until 5 s.
    stopAllRoutines();
    startRoutine(releaseHoldAfter(kHoldSeconds));
}

eng::Routine PlaneSky::releaseHoldAfter(float seconds)
{
    co_await eng::waitSeconds(seconds);
    releaseHold();
}

void PlaneSky::releaseHold()
{
    holding_ = false;
    SettingLoad::releaseModal(this);
}

void PlaneSky::endFlight()
{
    releaseHold();
    scene().destroy(gameObject());
}

// Covers a plane destroyed in another way than through endFlight().
void PlaneSky::onDestroy() { releaseHold(); }
