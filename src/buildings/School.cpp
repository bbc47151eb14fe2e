/*
 * Runs the school's food-for-coin cycle and keeps its model and income-car machine in step with
 * the level. start readies the tables, then activeListLevel sets valueSX, the model and the income
 * figure, and activeMachine gives the row's coin to the machine. update starts a routine for a due
 * row whose food check passes, and that routine pays from valueSX. An upgrade saves the level
 * first and then goes through the same two refreshes.
 */
#include "buildings/School.h"

#include "buildings/ResourceTables.h"
#include "city/BankMachine.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"
#include "foundation/Funstion.h"
#include "foundation/Nofi.h"
#include "economy/BuildingUnlockControl.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade School::priceAt(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 20000},
                                         {GameItem::electric, 1},
                                         {GameItem::food, 8000},
                                         {GameItem::woodboard, 8000}});
    // Coin does carry row 0's 20000: row 1 comes to 28000, and row 5, in group 2, adds 8000 x 4 =
    // 32000 to reach 84000.
    const auto coin = RT::runningSum(k + 1, 20000, [](int r) { return 8000 * RT::fours(r) * RT::fours(r); });
    // Row 0's amounts are not carried: these sums start from nothing before row 1.
    const auto sumOf = [k](int per) { return RT::runningSum(k + 1, 0, [per](int r) { return per * RT::fours(r); }).back(); };
    const int j = k - 1;
    // At row 5 the groups add up to 1 + 1 + 1 + 1 + 2 = 6, so food is 12000, boards 6000 and stone
    // 4800. Gold is not summed: 200 x 2 = 400.
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 7 + 1},
                                     {GameItem::people, j / 10 + 2},
                                     {GameItem::food, sumOf(2000)},
                                     {GameItem::woodboard, sumOf(1000)},
                                     {GameItem::stone, sumOf(800)},
                                     {GameItem::gold, 200 * RT::fours(k)}});
}

void School::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);
    ProductionCycle::appendFoodForCoinRows(bean, kMaxLevel, 30.0f, 0.3f, 5, 5, 20, true);
    ProductionCycle::setListTime(*this, kMaxLevel, 15, 5);
}

void School::OnClick(int button) { BuildingParrent::OnClick(button); }

void School::start()
{
    initTables();
    activeListLevel();
    activeMachine();
}

void School::activeListLevel()
{
    if (!ProductionCycle::refreshBuilt(*this)) return;
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    valueSX = row ? ProductionCycle::numberAt(row->listOutput, kCoinOut) : 0;
    // The integer division gives 0 for levels 1 and 2 and 1 for levels 3 to 5, so the model index
    // moves only every third level.
    ProductionCycle::swapModel(*this, buildingGO, listUnlockByLevelPrelab, level() / kModelStep);
    buildingBean->setValuePerMinus(valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech)));
}

void School::activeMachine()
{
    BankMachine* machine = bankMachine.get();
    if (!machine) return;
    if (level() <= 0) {
        machine->gameObject()->setActive(false);
        return;
    }
    machine->gameObject()->setActive(true);
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    machine->valueIncome = row ? ProductionCycle::numberAt(row->listOutput, kCoinOut) : 0;
    machine->isAuto = true;
    // The food is the school's own cycle's: the machine's cars consume nothing.
    machine->allowSubInput = false;
    // The income and both flags are set before the machine is started, so that this start already
    // works with them.
    machine->onClick();
    machine->play();
}

void School::ChangeManager(eng::GameObject*, std::string, int) { activeMachine(); }

void School::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    activeListLevel();
    // This has to follow activeListLevel, which swaps the model; run earlier, the effect would go
    // to the model being replaced.
    if (eng::GameObject* model = buildingGO.get()) Funstion::EffectBuilingUpgrade(model->transform());
    activeMachine();
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void School::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    if (ProductionCycle::checkInputs(nofi.get(), row->listInput)) startRoutine(runUpdateItem(row->listInput));
}

// The routine owns its list of inputs, so it does not lean on the table row while it waits.
eng::Routine School::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    ProductionCycle::post(gameObject(), GameItem::coin, valueSX);
}
