/*
 * Gives the yards their common tables and drives their ship machine. initList builds the cycle
 * rows from spec(), and priceFromRuns lets a yard describe its prices as runs of rows. start
 * collects the model parts and the ship lifetime before activeListLevel refreshes the level and
 * activeMachine sets up the machine. An upgrade hands on the same two refreshes, while a manager
 * change needs only the second.
 */
#include "buildings/Shipyard.h"

#include "city/ShipMachine.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/MachineOwner.h"
#include "economy/ProductionCycle.h"

#include <array>

namespace {

using G = GameItem;
using Items = BuildingBean::Items;

// The order must match base and step in Run, which are read with the same index.
constexpr std::array<G, 9> kPriceColumns = {G::coin,      G::electric, G::people, G::food, G::wood,
                                            G::woodboard, G::stone,    G::bolt,   G::gold};

} // namespace

BuildingBean::BUpgrade Shipyard::priceFromRuns(const Run* runs, int count, int k)
{
    for (int r = 0; r < count; ++r) {
        const Run& run = runs[r];
        // Both ends belong to the run. In the sailboat table row 8 falls in 6-10, two steps in, so
        // its coin is 17500 + 2 x 10000 = 37500.
        if (k < run.firstRow || k > run.lastRow) continue;
        std::vector<Items> items;
        for (std::size_t c = 0; c < kPriceColumns.size(); ++c)
            items.emplace_back(kPriceColumns[c], run.base[c] + run.step[c] * (k - run.firstRow));
        return BuildingTables::priceRow(std::move(items));
    }
    // A row that no run covers gets an empty price.
    return {};
}

int Shipyard::level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }

void Shipyard::initList()
{
    if (!buildingBean) return;
    const Spec& s = spec();
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, s.price);
    const int u = BuildingTables::baseUnit();
    bean.listUnlock.emplace_back(s.firstTime, 1, 1, std::vector<Items>{{s.input, 0}},
                                 std::vector<Items>{{G::ship, 0}, {G::coin, 0}});
    // Rows 1 .. 51, the last by the same rule.
    const std::vector<float> times = BuildingTables::cycleTimes(s.firstTime, s.timeStep, kMaxLevel);
    // Ship stays at output 0 and coin at output 1, the index that activeListLevel and
    // activeMachine pass to MachineOwner.
    for (int L = 1; L <= kMaxLevel; ++L)
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 6), 1,
                                     std::vector<Items>{{s.input, -s.inputPerLevel * u * L}},
                                     std::vector<Items>{{G::ship, 1}, {G::coin, s.coinPerLevel * u * L}});
    ProductionCycle::setListTime(*this, kMaxLevel, s.buildStart, 5);
}

void Shipyard::OnClick(int button) { BuildingParrent::OnClick(button); }

void Shipyard::start()
{
    initTables();
    listUnlockByLevel.clear();
    if (eng::GameObject* list = buidlingList.get())
        for (int i = 0; i < list->childCount(); ++i) listUnlockByLevel.emplace_back(list->child(i));
    // Taken before activeMachine overwrites levelOfSkill; read afterwards, it would already hold
    // the level's share, which would then be added twice.
    if (buildingBean) levelOfSkillStore = buildingBean->levelOfSkill;
    activeListLevel();
    activeMachine();
}

void Shipyard::activeListLevel()
{
    if (!ProductionCycle::refreshRow(*this, kPartStep)) return;
    buildingBean->setValuePerMinus(MachineOwner::incomeFigure(*buildingBean, 1, spec().incomeTechRow));
}

void Shipyard::activeMachine()
{
    ShipMachine* machine = shipMachine.get();
    if (!machine || !buildingBean) return;
    if (level() <= 0) {
        machine->gameObject()->setActive(false);
        return;
    }
    machine->gameObject()->setActive(true);
    // Worked out from the stored value, so repeated calls do not pile up: 20 stored gives 30 at
    // level 5 however often this runs.
    buildingBean->levelOfSkill = levelOfSkillStore + kSkillPerLevel * level();
    // Set ahead of the early return below, so a machine left waiting still has the new level's
    // coin.
    machine->value = MachineOwner::outputOfLevel(*buildingBean, 1);
    machine->isAuto = true;
    machine->allowSubInput = true;
    // The collect takes the level's input without testing the stock: the machine's own check
    // runs first, and with an input short nothing is sent and the full bar waits (the auto
    // run retries every second with the shortage marker up).
    if (machine->isDone && !machine->inputsCovered()) return;
    machine->onClick();
    machine->play();
}

void Shipyard::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] {
        activeListLevel();
        activeMachine();
    }, kPartStep);
}

void Shipyard::ChangeManager(eng::GameObject*, std::string, int) { activeMachine(); }
