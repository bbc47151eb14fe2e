/*
 * Runs a farm slot from locked to open, growing, grown and empty again, with the save file as the
 * lasting record. The saved target time decides whether the slot holds a sheep; timetarget and
 * travelTime_Second mirror it in memory, and update() counts down to the collect button. add()
 * takes a sheep from stock and writes the target, collect() pays and clears it. onEnable() and the
 * two time events read the target again, so the countdown follows the clock and not the ticks
 * alone. Other code hears of changes through EventManager.
 */
#include "foundation/ItemSheepFarm.h"

#include "foundation/CommonFarming.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Toast.h"

#include "platform/Animator.h"
#include "platform/DateTime.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"

#include <cmath>
#include <cstdio>

namespace {
const std::string kFile = CommonFarming::FILECOMMON;
} // namespace

// The object's name tells slots apart. calculatorTime() looks for the names "0" to "15", so a slot
// named otherwise is not counted there.
std::string ItemSheepFarm::slotKey(const char* prefix) const { return prefix + gameObject()->name(); }

void ItemSheepFarm::setShown(const eng::Ref<eng::GameObject>& go, bool shown)
{
    if (go) go->setActive(shown);
}

double ItemSheepFarm::secondsUntil(const std::string& target)
{
    // Times are kept as UTC instants in a fixed form, so neither the locale nor the time zone
    // can change what they mean; anything else (a damaged or foreign text) reads as grown.
    eng::DateTime at;
    if (!eng::DateTime::parseIsoUtc(target, at)) return -1.0;
    return (at - eng::DateTime::utcNow()).totalSeconds();
}

std::string ItemSheepFarm::formatRemaining(double seconds)
{
    const eng::TimeSpan span = eng::TimeSpan::fromSeconds(seconds);
    char buf[48];
    // 3700 s reads "1h 1m"; exactly 3600 s still takes the second form and reads "60m 0s".
    if (seconds > 3600.0)
        std::snprintf(buf, sizeof buf, "%dh %dm", static_cast<int>(span.totalHours()), span.minutes());
    else
        std::snprintf(buf, sizeof buf, "%dm %ds", static_cast<int>(span.totalMinutes()), span.seconds());
    return buf;
}

void ItemSheepFarm::onEnable()
{
    EventManager::StartListening(EventNames::UpdateTime, this, &ItemSheepFarm::UpdateTime);
    EventManager::StartListening(EventNames::UpdateTargetTime, this, &ItemSheepFarm::UpdateTargetTime);
    timetarget = eng::SaveFile::load(slotKey(kTimeTargetKey), CommonFarming::kNull, kFile);
    if (timetarget == CommonFarming::kNull) {
        setShown(btnTime, false);
        return;
    }
    // A sheep that finished while the slot was disabled gives a negative value here and goes
    // straight to the collect button.
    travelTime_Second = secondsUntil(timetarget);
    const bool growing = travelTime_Second >= 0.0;
    setShown(btnCollect, !growing);
    setShown(btnTime, growing);
    makeSheepImage();
}

void ItemSheepFarm::onDisable()
{
    EventManager::StopListening(EventNames::UpdateTime, this, &ItemSheepFarm::UpdateTime);
    EventManager::StopListening(EventNames::UpdateTargetTime, this, &ItemSheepFarm::UpdateTargetTime);
}

void ItemSheepFarm::start()
{
    // The field's own value is the default, so a slot never bought keeps the state it was set up
    // with.
    locked = eng::SaveFile::load(key + gameObject()->name() + "Lock", locked, kFile);
    // Slots open in a chain: the next one stays hidden until this one is bought.
    setShown(NextSlot, !locked);
    if (textCoinUnlock && locked) textCoinUnlock->setText(std::to_string(unlockPrice));
    if (bgImage) bgImage->setColor(locked ? colorLocker : colorNormal);
    setShown(CoinPanel, locked);
    setShown(btnLock, locked);
    // Every open slot shows its add button, one with a sheep too (a tap on it then only
    // wakes the sheep).
    setShown(btnAdd, !locked);
}

void ItemSheepFarm::makeSheepImage()
{
    // Both onEnable() and the delayed sheepLater() come here; the check keeps a second sheep from
    // being stacked on the first.
    if (sheepImage || !SheepImagePrelad) return;
    eng::GameObject* sheep = scene().instantiate(SheepImagePrelad, gameObject());
    if (!sheep) return;
    sheep->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // Under the slot's buttons, so the collect and countdown buttons stay on top.
    sheep->transform().setAsFirstSibling();
    sheepImage = sheep;
}

void ItemSheepFarm::onClick()
{
    if (sheepImage)
        if (auto* animator = sheepImage->getComponent<eng::Animator>()) animator->play("wake");
    if (locked)
        unlock();
    else
        add();
}

void ItemSheepFarm::unlock()
{
    const double coin = eng::SaveFile::load(CommonFarming::KEY_COIN, 0.0, kFile);
    if (coin < unlockPrice) {
        Toast::show("Not enough coin", Toast::white);
        return;
    }
    locked = false;
    if (bgImage) bgImage->setColor(colorNormal);
    eng::SaveFile::save(CommonFarming::KEY_COIN, coin - unlockPrice, kFile);
    eng::SaveFile::save(key + gameObject()->name() + "Lock", false, kFile);
    EventManager::TriggerEvent(EventNames::ZoneCoinUpdate, gameObject(), "", 0);
    setShown(CoinPanel, false);
    setShown(btnLock, false);
    setShown(btnAdd, true);
    if (NextSlot) {
        NextSlot->setActive(true);
        eng::Transform& next = NextSlot->transform();
        // Read before shrinking, since the tween has to end at the slot's own size.
        const eng::Vec3 own = next.localScale();
        next.setLocalScale(own * 0.5f);
        eng::Tweens::scale(next, own, 0.8f)->setEase(eng::Ease::OutExpo);
    }
}

void ItemSheepFarm::add()
{
    // The target stays saved until collect(), so a grown sheep still occupies the slot and a tap
    // on it takes nothing from stock.
    if (eng::SaveFile::load(slotKey(kTimeTargetKey), CommonFarming::kNull, kFile) != CommonFarming::kNull) return;
    const int sheep = eng::SaveFile::load(CommonFarming::KEY_SHEEP, 0, kFile);
    if (sheep <= 0) {
        Toast::show("There are no sheep", Toast::white);
        return;
    }
    eng::SaveFile::save(CommonFarming::KEY_SHEEP, sheep - 1, kFile);
    eng::SaveFile::save(slotKey(kProgressKey), true, kFile);
    setShown(btnTime, true);
    setShown(btnAdd, false);

    const eng::DateTime now = eng::DateTime::utcNow();
    // Must come before this slot's target is saved: calculatorTime() counts slots that have both
    // keys, and this one's progress mark is already set, so it would count itself.
    const eng::DateTime target = now.addSeconds(calculatorTime());
    travelTime_Second = (target - now).totalSeconds();
    timetarget = target.toIsoUtcString();
    eng::SaveFile::save(slotKey(kTimeTargetKey), timetarget, kFile);

    EventManager::TriggerEvent(EventNames::ZoneSheepUIReload, gameObject(), "", 0);
    EventManager::TriggerEvent(EventNames::AddSheep, gameObject(), "", 0);
    startRoutine(sheepLater());
}

eng::Routine ItemSheepFarm::sheepLater()
{
    co_await eng::waitSeconds(1.3);
    makeSheepImage();
}

int ItemSheepFarm::calculatorTime() const
{
    int growing = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string s = std::to_string(i);
        // Both keys are needed: update() clears the progress mark when it brings up the collect
        // button, while the target remains until collection.
        if (eng::SaveFile::load(kTimeTargetKey + s, CommonFarming::kNull, kFile) != CommonFarming::kNull &&
            eng::SaveFile::load(kProgressKey + s, false, kFile))
            ++growing;
    }
    // With two sheep growing, the new one takes 3600 * 3 = 10800 s, which is three hours.
    return 3600 * (growing + 1);
}

void ItemSheepFarm::update()
{
    if (timetarget == CommonFarming::kNull) {
        setShown(btnTime, false);
        return;
    }
    if (travelTime_Second < 0.0) {
        // With the button already up there is nothing left to do, which keeps the progress save
        // from running every frame.
        if (btnCollect && btnCollect->activeSelf()) return;
        setShown(btnCollect, true);
        setShown(btnTime, false);
        eng::SaveFile::save(slotKey(kProgressKey), false, kFile);
        return;
    }
    const float now = eng::Time::timeSinceLevelLoad();
    // At most one tick per whole second: at 7.3 s the next is set for 8. time starts at 0, so the
    // first comes at once.
    if (now < static_cast<float>(time)) return;
    time = static_cast<int>(now) + 1;
    travelTime_Second -= 1.0;
    if (btnTimeText) btnTimeText->setText(formatRemaining(travelTime_Second));
}

void ItemSheepFarm::collect()
{
    const double coin = eng::SaveFile::load(CommonFarming::KEY_COIN, 0.0, kFile);
    eng::SaveFile::save(CommonFarming::KEY_COIN, coin + CommonFarming::COIN_SHEEP_COLLECT, kFile);
    eng::SaveFile::save(slotKey(kTimeTargetKey), CommonFarming::kNull, kFile);
    travelTime_Second = -1.0;
    // Puts update() on its empty-slot branch; otherwise the negative time would bring the collect
    // button back.
    timetarget = CommonFarming::kNull;
    setShown(btnAdd, true);
    setShown(btnTime, false);
    setShown(btnCollect, false);
    if (sheepImage) scene().destroy(sheepImage.get());
    sheepImage = {};
    EventManager::TriggerEvent(EventNames::StartCoinCollectEffect, gameObject(), "CoinTargetDialogFrame",
                               CommonFarming::COIN_SHEEP_COLLECT);
    startRoutine(coinUpdateLater());
}

eng::Routine ItemSheepFarm::coinUpdateLater()
{
    co_await eng::waitSeconds(0.6);
    EventManager::TriggerEvent(EventNames::ZoneCoinUpdate, gameObject(), "", 0);
}

void ItemSheepFarm::UpdateTime(eng::GameObject*, std::string param, int)
{
    if (param != "loaded") return;
    timetarget = eng::SaveFile::load(slotKey(kTimeTargetKey), CommonFarming::kNull, kFile);
    if (timetarget == CommonFarming::kNull) {
        setShown(btnTime, false);
        return;
    }
    travelTime_Second = secondsUntil(timetarget);
}

void ItemSheepFarm::UpdateTargetTime(eng::GameObject*, std::string, int)
{
    const std::string saved = eng::SaveFile::load(slotKey(kTimeTargetKey), CommonFarming::kNull, kFile);
    if (saved == CommonFarming::kNull) return;
    eng::DateTime at;
    if (!eng::DateTime::parseIsoUtc(saved, at)) {
        travelTime_Second = -1.0;
        return;
    }
    // Ten minutes sooner: 25 minutes left become 15, while 4 left become minus 6 and the sheep
    // counts as grown. The new target is saved, so a later reload keeps the cut.
    timetarget = at.addSeconds(-600.0).toIsoUtcString();
    eng::SaveFile::save(slotKey(kTimeTargetKey), timetarget, kFile);
    travelTime_Second = secondsUntil(timetarget);
}
