/*
 * Swaps the manager figure beside a building and reads income amounts from the building's current
 * level row. The caller owns the figure reference and passes it in again each time, which is how
 * the previous figure is found and destroyed.
 */
#include "economy/MachineOwner.h"

#include "economy/BuildingTables.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"

#include "platform/Scene.h"

void MachineOwner::placeManager(eng::Scene& scene, const BuildingBean& bean, eng::Ref<eng::GameObject>& figure,
                                const eng::GameObject* place)
{
    if (eng::GameObject* old = figure.get()) scene.destroy(old);
    figure = nullptr;
    if (bean.managerID < 0) return;
    const PlayerManager::Manager* record = PlayerManager::getManagerById(bean.managerID);
    // By now the old figure is gone and the reference is null, so an unknown id or a record
    // without a figure leaves the place empty.
    if (!record || !record->people) return;
    const eng::Vec3 at = place ? place->transform().position() : bean.transform().position();
    figure = scene.instantiate(record->people, at);
}

int MachineOwner::outputOfLevel(const BuildingBean& bean, std::size_t index)
{
    const BuildingBean::BUnlock* row = bean.currentRow();
    return row ? ProductionCycle::numberAt(row->listOutput, index) : 0;
}

int MachineOwner::incomeFigure(const BuildingBean& bean, std::size_t coinEntry, int techRow)
{
    return outputOfLevel(bean, coinEntry) + BuildingTables::incomeBonus(ProductionCycle::techValue(techRow));
}
