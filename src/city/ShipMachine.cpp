/*
 * Runs the shipyard's cycle: play() refreshes the times and bonuses, starts the bar and lights the
 * step markers in a routine. Once the bar is done, onClick() sends a ship and calls play() again,
 * either by hand or from the check in update(). Marker changes go through restoreMarker(), which
 * keeps their sizes stable.
 */
#include "city/ShipMachine.h"

#include "economy/PlayerManager.h"

#include "platform/Time.h"
#include "platform/Tweens.h"

namespace {

using G = PlayerManager::GameItem;

} // namespace

// Each kind owns three consecutive rows, read by setTime() as t, t + 1 and t + 2: 25 to 27 for the
// sailboat yard.
int ShipMachine::firstTechRow(G icon)
{
    switch (icon) {
    case G::iconSailboatFactory: return 25;
    case G::iconTrawlerFactory: return 28;
    case G::iconCruieShipFactory: return 31;
    case G::iconCagoShipFactory: return 34;
    default: return -1;
    }
}

void ShipMachine::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < time) return;
    time = now + kAutoPeriod;
    idleUpdateUntil(time);
    // Without a marker, or with inputs not taken, the yard never collects by itself.
    if (isAuto && isDone && allowSubInput && nofi && inputsCovered()) onClick();
}

void ShipMachine::setTime()
{
    const BuildingBean* bean = buildingBean.get();
    if (!bean || bean->level < 0) return;
    const BuildingBean::BUnlock* row = currentRow();
    if (!row) return;
    maxTime = row->timeProduct;
    const int t = firstTechRow(bean->iconBuilding);
    if (t < 0) return;
    // A row time of 60 with a tech value of 5 gives a cycle of 55.
    maxTime = row->timeProduct - static_cast<float>(techRounded(t));
    addCarDuration = techRounded(t + 1);
    addValueIncome = techRounded(t + 2);
}

void ShipMachine::play()
{
    if (!isDone) return;
    setTime();
    startBar();
    // A run left over from the last cycle would light markers in the new one.
    if (steps_) stopRoutine(steps_);
    steps_ = 0;
    if (!listSep.empty()) steps_ = startRoutine(runSteps(maxTime));
}

eng::Routine ShipMachine::runSteps(float cycle)
{
    const std::size_t n = listSep.size();
    for (std::size_t k = 0; k < n; ++k) hideMarker(k);
    // A cycle of 60 with 4 markers lights them at 15, 30, 45 and 60 s.
    const double step = cycle > 0.0f ? cycle / static_cast<double>(n) : 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        co_await eng::waitSeconds(step);
        lightMarker(k);
    }
}

void ShipMachine::restoreMarker(std::size_t k)
{
    eng::GameObject* go = k < listSep.size() ? listSep[k].get() : nullptr;
    if (!go) return;
    if (restScale_.size() < listSep.size()) {
        for (std::size_t i = restScale_.size(); i < listSep.size(); ++i) {
            const eng::GameObject* m = listSep[i].get();
            // An empty entry still gets a scale, so indexes match listSep.
            restScale_.push_back(m ? m->transform().localScale() : eng::Vec3{1.0f, 1.0f, 1.0f});
        }
    }
    eng::Tweens::kill(&go->transform());
    go->transform().setLocalScale(restScale_[k]);
}

void ShipMachine::hideMarker(std::size_t k)
{
    restoreMarker(k);
    if (eng::GameObject* go = k < listSep.size() ? listSep[k].get() : nullptr) go->setActive(false);
}

void ShipMachine::lightMarker(std::size_t k)
{
    restoreMarker(k);
    eng::GameObject* go = k < listSep.size() ? listSep[k].get() : nullptr;
    if (!go) return;
    go->setActive(true);
    // Valid only after restoreMarker(), which fills restScale_ up to this index.
    const eng::Vec3 rest = restScale_[k];
    eng::Tweens::scale(go->transform(), rest * kPopScale, kPopSeconds)->setLoops(2, eng::LoopType::Yoyo);
}

void ShipMachine::onClick()
{
    if (!isDone) return;
    resetStall();
    postConsumption();
    const int skill = buildingBean ? buildingBean->levelOfSkill : 0;
    // Sent before play(), whose setTime() may change both bonuses.
    sendVehicle(true, addCarDuration + skill, addValueIncome + value);
    play();
}
