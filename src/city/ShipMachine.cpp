#include "city/ShipMachine.h"

#include "economy/PlayerManager.h"

#include "platform/Time.h"

namespace {

using G = PlayerManager::GameItem;

} // namespace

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
    if (now < time) return;
    time = now + kAutoPeriod;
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
    maxTime = row->timeProduct - static_cast<float>(techRounded(t));
    addCarDuration = techRounded(t + 1);
    addValueIncome = techRounded(t + 2);
}

void ShipMachine::play()
{
    if (!isDone) return;
    setTime();
    startBar();
    if (steps_) stopRoutine(steps_);
    steps_ = 0;
    if (!listSep.empty()) steps_ = startRoutine(runSteps(maxTime));
}

eng::Routine ShipMachine::runSteps(float cycle)
{
    for (const auto& marker : listSep)
        if (eng::GameObject* go = marker.get()) go->setActive(false);
    const std::size_t n = listSep.size();
    const double step = cycle > 0.0f ? cycle / static_cast<double>(n) : 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        co_await eng::waitSeconds(step);
        if (eng::GameObject* go = listSep[k].get()) go->setActive(true);
    }
}

void ShipMachine::onClick()
{
    if (!isDone) return;
    resetStall();
    postConsumption();
    const int skill = buildingBean ? buildingBean->levelOfSkill : 0;
    sendVehicle(true, addCarDuration + skill, addValueIncome + value);
    play();
}
