/*
 * Runs one construction from taking the builder to raising the building's level. The start and end
 * times live in the save file, while travelTime_Second is the working copy that update lowers once
 * a second and that is read again from the save on a pause or a resumed construction. When it is
 * used up, complete raises the level, tells the listeners, deletes the saved times and removes the
 * countdown with its effect. Before a saved time is turned into seconds left, the clock is tested
 * for having gone back, as the remaining time depends on it.
 */
#include "economy/BuildingTimeUnlock.h"

#include "economy/EconomyLinks.h"
#include "economy/MissonPanel.h"
#include "economy/OfflineManager.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/DateTime.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {

// The amount is a change, not a total: a construction that takes its builder sends -1.
void raiseWorker(eng::GameObject* obj, int amount)
{
    EventManager::TriggerEvent(EventNames::updateItemUI, obj, std::string(PlayerManager::gameItemName(GameItem::worker)),
                               amount);
}

// Whether a finished construction of this kind counts for the mission shown.
bool countsForMission(GameItem missionItem, GameItem kind)
{
    // A house mission is also met by a finished iconhigh; every other mission needs exactly its
    // own kind.
    if (missionItem == GameItem::iconhouse) return kind == GameItem::iconhouse || kind == GameItem::iconhigh;
    return missionItem == kind;
}

} // namespace

std::string BuildingTimeUnlock::countdownText(double secondsLeft)
{
    const eng::TimeSpan span = eng::TimeSpan::fromSeconds(secondsLeft);
    // Hours come from the whole span, 3600000000 microseconds each, so 90061 seconds read as "25h
    // 1m 1s" and not as a day and an hour.
    const auto totalHours = static_cast<long long>(span.micros() / 3600000000LL);
    if (secondsLeft < 60.0) return std::to_string(span.seconds()) + "s";
    if (secondsLeft < 3600.0) return std::to_string(span.minutes()) + "m " + std::to_string(span.seconds()) + "s";
    return std::to_string(totalHours) + "h " + std::to_string(span.minutes()) + "m " + std::to_string(span.seconds()) +
           "s";
}

void BuildingTimeUnlock::awake()
{
    // The building is looked up once, on the direct parent, so the countdown has to be created
    // under the object that carries the bean. Without one, startBuilding does nothing and
    // continueBuilding removes the countdown.
    if (eng::GameObject* parent = gameObject()->parent()) buildingBean = parent->getComponent<BuildingBean>();
}

void BuildingTimeUnlock::startBuilding(int seconds, float effectScale)
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    raiseWorker(gameObject(), -1);
    if (!OfflineManager::dialogOfflineShowing && EconomyLinks::effectSubItem)
        EconomyLinks::effectSubItem(gameObject(), GameItem::worker);
    isActive = true;
    gameObject()->setActive(true);
    // Both saved times come from one reading of the clock, so their difference is exactly the
    // construction's length. continueBuilding relies on that difference for the range of the bar.
    const eng::DateTime now = eng::DateTime::now();
    eng::SaveFile::save(bean->buildingTimeStartKey(), now);
    eng::SaveFile::save(bean->buildingTimeEndKey(), now.addSeconds(seconds));
    travelTime_Second = seconds;
    setTitle();
    if (eng::Slider* bar = progress.get()) {
        bar->setRange(0.0f, static_cast<float>(seconds));
        bar->setValue(static_cast<float>(seconds));
    }
    startEffect(effectScale);
}

void BuildingTimeUnlock::continueBuilding(float effectScale, bool atStart)
{
    BuildingBean* bean = buildingBean.get();
    // With nothing to continue, stopEffect also destroys this object, so a caller must not keep
    // using the countdown after this branch.
    if (!bean || !bean->isConstructionRunning()) {
        isActive = false;
        gameObject()->setActive(false);
        stopEffect();
        return;
    }
    if (atStart) raiseWorker(gameObject(), -1);
    // This has to come before the saved times are read below, because it may rewrite both. An
    // inactive countdown passes -1, as its travelTime_Second holds no count yet.
    reanchorIfClockWentBack(isActive ? travelTime_Second : -1.0);
    const eng::DateTime now = eng::DateTime::now();
    const eng::DateTime start = savedTime(bean->buildingTimeStartKey(), now);
    travelTime_Second = secondsLeftFromSave();
    if (eng::Slider* bar = progress.get()) {
        const eng::DateTime end = savedTime(bean->buildingTimeEndKey(), now);
        // The range is the full length and the value only what is left, so a 600 second
        // construction resumed with 150 seconds to go shows a quarter of the bar.
        bar->setRange(0.0f, static_cast<float>((end - start).totalSeconds()));
        bar->setValue(static_cast<float>(travelTime_Second));
    }
    isActive = true;
    gameObject()->setActive(true);
    startEffect(effectScale);
    setTitle();
}

// Moves the saved pair so that its length and the time left both survive. With a length of 600 and
// 200 known to be left, the start becomes 400 seconds before now and the end 200 seconds after it.
// A negative knownLeft means the time left is unknown, and the whole length is then run again.
void BuildingTimeUnlock::reanchorIfClockWentBack(double knownLeft)
{
    const eng::DateTime now = eng::DateTime::now();
    const eng::DateTime start = savedTime(buildingBean->buildingTimeStartKey(), now);
    if (now >= start) return;
    const eng::DateTime end = savedTime(buildingBean->buildingTimeEndKey(), now);
    // An end saved before its start counts as a length of 0, which also limits the time left to 0.
    const double length = std::max(0.0, (end - start).totalSeconds());
    const double left = knownLeft < 0.0 ? length : std::min(knownLeft, length);
    eng::SaveFile::save(buildingBean->buildingTimeStartKey(), now.addSeconds(left - length));
    eng::SaveFile::save(buildingBean->buildingTimeEndKey(), now.addSeconds(left));
}

eng::DateTime BuildingTimeUnlock::savedTime(const std::string& key, eng::DateTime now)
{
    static const eng::DateTime earliest = eng::DateTime::fromCivil(1, 1, 1);
    static const eng::DateTime latest = eng::DateTime::fromCivil(9999, 12, 31, 23, 59, 59);
    const eng::DateTime t = eng::SaveFile::load(key, now);
    if (t >= earliest && t <= latest) return t;
    eng::Log::warning("Saved time " + key + " is outside the calendar, using now");
    return now;
}

double BuildingTimeUnlock::secondsLeftFromSave() const
{
    const eng::DateTime now = eng::DateTime::now();
    const eng::DateTime end = savedTime(buildingBean->buildingTimeEndKey(), now);
    const double left = (end - now).totalSeconds();
    // A construction that ended while the game was away still counts down a few seconds and
    // finishes through update like any other. An end reached exactly now gives 0, not the overdue
    // time.
    return left < 0.0 ? kOverdueSeconds : left;
}

void BuildingTimeUnlock::setTitle()
{
    eng::Text* text = title.get();
    BuildingBean* bean = buildingBean.get();
    if (!text || !bean) return;
    const eng::Localization& words = eng::Localization::current();
    std::string name = words.text(bean->nameOfBuildingID);
    // "Lv." in English, the level's own abbreviation in the other languages.
    if (bean->level != 0)
        name += " " + words.text(WordIDs::LV) + "." + std::to_string(bean->level) + "/" + std::to_string(bean->highestLevel());
    text->setText(std::move(name));
}

void BuildingTimeUnlock::refreshDisplay()
{
    if (eng::Text* text = txt.get()) text->setText(countdownText(travelTime_Second));
    // The slide takes half a second, so it is over before the next one-second step starts another.
    if (eng::Slider* bar = progress.get()) eng::Tweens::sliderValue(*bar, static_cast<float>(travelTime_Second), 0.5f);
}

void BuildingTimeUnlock::update()
{
    if (!isActive) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) return;
    // The next step falls on the next whole second: at 12.3 the following one is due at 13. Frames
    // before that return above.
    time = static_cast<int>(std::floor(now)) + 1;
    if (travelTime_Second > 0.0) {
        travelTime_Second -= 1.0;
        // Completion waits for a later step than the one that reaches zero, so the last value is
        // displayed first. While the offline dialog shows, the finished construction stays and is
        // tried again each second.
        refreshDisplay();
    } else if (!OfflineManager::dialogOfflineShowing) {
        complete();
    }
}

void BuildingTimeUnlock::onApplicationPause(bool)
{
    BuildingBean* bean = buildingBean.get();
    if (!bean || !bean->isConstructionRunning()) return;
    // The argument is ignored, so pausing and returning both read the time left from the saved
    // end. That brings in the time that passed while update did not run.
    reanchorIfClockWentBack(isActive ? travelTime_Second : -1.0);
    travelTime_Second = secondsLeftFromSave();
    refreshDisplay();
}

void BuildingTimeUnlock::complete()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    if (EconomyLinks::playSound) EconomyLinks::playSound("buildingdone2");
    bean->level += 1;
    if (EconomyLinks::effectAddItem) EconomyLinks::effectAddItem(gameObject(), GameItem::worker, 1, 1, false);
    // A kind without a table yet keeps its level rather than falling back to 0.
    if (!bean->listUpgrade.empty() && bean->level >= bean->highestLevel()) bean->level = bean->highestLevel();
    // A listener may destroy this countdown or its building during the event. Both references are
    // tested afterwards, before the raw bean pointer or any member is used again.
    eng::Ref<BuildingTimeUnlock> self = this;
    EventManager::TriggerEvent(EventNames::buildingUpgraded(bean->idBuilding), gameObject(), "", 0);
    if (!self || !buildingBean) return;
    if (EconomyLinks::fireWork) EconomyLinks::fireWork(transform().position());
    eng::SaveFile::deleteKey(bean->buildingTimeStartKey());
    eng::SaveFile::deleteKey(bean->buildingTimeEndKey());
    if (EconomyLinks::toast) {
        const std::string name = eng::Localization::current().text(bean->nameOfBuildingID);
        EconomyLinks::toast(eng::Localization::current().format(WordIDs::UpgradeComplete, {name}), EconomyLinks::kGreen);
    }
    isActive = false;
    const bool focus = EconomyLinks::focusCameraAfterBuild && EconomyLinks::focusCameraAfterBuild();
    if (focus && !Tutorial::isTutorialRunning && EconomyLinks::moveToBuildingDone)
        EconomyLinks::moveToBuildingDone(bean->gameObject());
    stopEffect();
    if (MissonPanel::currentMission && countsForMission(MissonPanel::currentMission->item, bean->iconBuilding))
        EventManager::TriggerEvent(EventNames::Misson, gameObject(), "", 1);
}

void BuildingTimeUnlock::startEffect(float effectScale)
{
    // One effect exists at a time, so resuming an active construction after a pause does not stack
    // a second one.
    if (buildEffect || !buildEffectPrelab) return;
    eng::Vec3 at = transform().position();
    at.y -= 1.0f;
    at.z = 0.0f;
    // The effect is placed in the scene by position and not under this object, which is why
    // stopEffect has to destroy it separately and can let it outlast the countdown.
    eng::GameObject* effect = scene().instantiate(buildEffectPrelab, at);
    if (!effect) return;
    const float s = effectScale + 0.3f;
    effect->transform().setLocalScale({s, s, s});
    buildEffect = effect;
}

void BuildingTimeUnlock::stopEffect()
{
    // The dust stops and goes once its last particles have faded, so no effect outlives its
    // construction.
    if (eng::GameObject* effect = buildEffect.get()) {
        if (auto* dust = effect->getComponentInChildren<eng::ParticleEmitter>()) dust->stop();
        scene().destroy(effect, kEffectFadeSeconds);
    }
    // The countdown is removed whether or not there was an effect to stop.
    scene().destroy(gameObject());
}
