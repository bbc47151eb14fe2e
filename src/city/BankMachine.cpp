/*
 * Runs the cycle of an income building: play sets the cycle's length and starts the bar, and
 * onClick sends a vehicle once the bar is done and then calls play again. With isAuto set, update
 * does the collecting. A boost takes over the same cycle with a short fixed length.
 */
#include "city/BankMachine.h"

#include "economy/PlayerManager.h"

#include "platform/Random.h"
#include "platform/Time.h"

namespace {

using G = PlayerManager::GameItem;

// Houses and high-rises draw each cycle anew, from 20 to 29 s.
float houseCycle() { return static_cast<float>(eng::Random::range(20, 30)); }

} // namespace

void BankMachine::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < time) return;
    time = now + kAutoPeriod;
    idleUpdateUntil(time);
    if (isAuto && isDone) onClick();
}

void BankMachine::setTime()
{
    const BuildingBean* bean = buildingBean.get();
    // During a boost the length must stay at kBoostCycle, so nothing is recalculated.
    if (isBooster || !bean || bean->level < 0) return;
    const BuildingBean::BUnlock* row = currentRow();
    const auto rowTime = [&] {
        // Without a row the previous length stays.
        if (row) maxTime = row->timeProduct;
    };
    switch (bean->iconBuilding) {
    case G::iconbank:
        rowTime();
        addCarDuration = techRounded(6);
        addValueIncome = techRounded(7);
        break;
    case G::iconhouse:
        maxTime = houseCycle();
        addCarDuration = 0;
        addValueIncome = techRounded(1);
        break;
    case G::iconhigh:
        maxTime = houseCycle();
        addCarDuration = 0;
        addValueIncome = techRounded(4);
        break;
    case G::iconsupermarket:
        rowTime();
        addCarDuration = techRounded(19);
        addValueIncome = techRounded(20);
        break;
    case G::iconschool:
        rowTime();
        addValueIncome = techRounded(17);
        break;
    default: rowTime(); break;
    }
}

void BankMachine::play()
{
    if (!isDone) return;
    setTime();
    startBar();
}

void BankMachine::onClick()
{
    if (!isDone) return;
    // Leaves before anything is consumed, so the machine stays done and a later call can try
    // again.
    if (allowSubInput && nofi && !inputsCovered()) return;
    resetStall();
    postConsumption();
    const int skill = buildingBean ? buildingBean->levelOfSkill : 0;
    sendVehicle(canCoin, addCarDuration + skill, addValueIncome + valueIncome);
    play();
}

void BankMachine::setTimeBoost()
{
    const BuildingBean* bean = buildingBean.get();
    if (isBooster || !bean || bean->level < 0) return;
    startRoutine(runBoost());
}

eng::Routine BankMachine::runBoost()
{
    // play returns at once unless isDone is set, so a cycle under way is cut short here. isBooster
    // has to be set before play, or setTime would replace the boost length.
    isDone = true;
    isBooster = true;
    maxTime = kBoostCycle;
    killBar();
    for (int i = 0; i < kBoostCycles; ++i) {
        play();
        // The extra 0.2 s lets the 2 s bar finish before the next play; six passes take about 13.2
        // s.
        co_await eng::waitSeconds(maxTime + 0.2f);
    }
    isBooster = false;
}
