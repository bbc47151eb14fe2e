/*
 * Builds the hotel's tables and runs its food-for-coin cycle. start() fills the tables before
 * activeListLevel() reads the level's coin into valueSX and swaps the model. When a cycle is due
 * and its inputs pass the check, update() starts runUpdateItem(), which takes the food and pays
 * the coin after a pause. Unlike the farm, the hotel applies no booster and passes no time tech to
 * the cycle.
 */
#include "buildings/Hotel.h"

#include "buildings/ResourceTables.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ProductionCycle.h"
#include "foundation/Funstion.h"
#include "foundation/Nofi.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade Hotel::priceAt(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 50000},
                                         {GameItem::electric, 1},
                                         {GameItem::people, 2},
                                         {GameItem::woodboard, 5000},
                                         {GameItem::gold, 50}});
    const auto coin = RT::runningSum(k + 1, 50000, [](int r) { return 3000 * RT::fours(r) * RT::fours(r); });
    // Row k of a price that starts from 0 and grows by per times fours(r) in each row.
    const auto sumOf = [k](int per) { return RT::runningSum(k + 1, 0, [per](int r) { return per * RT::fours(r); }).back(); };
    // Electric rises every five rows (2 at row 6) and people every ten (3 at row 11).
    const int j = k - 1;
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 5 + 1},
                                     {GameItem::people, j / 10 + 2},
                                     {GameItem::food, sumOf(600)},
                                     {GameItem::woodboard, sumOf(500)},
                                     {GameItem::stone, sumOf(300)},
                                     {GameItem::gold, 100 * k}});
}

void Hotel::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);
    ProductionCycle::appendFoodForCoinRows(bean, kMaxLevel, 30.0f, 0.2f, 4, 1, 6, false);
    ProductionCycle::setListTime(*this, kMaxLevel, 20, 5);
}

void Hotel::OnClick(int button) { BuildingParrent::OnClick(button); }

void Hotel::start()
{
    initTables();
    activeListLevel();
}

void Hotel::activeListLevel()
{
    if (!ProductionCycle::refreshBuilt(*this)) return;
    checkPeople();
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    valueSX = row ? ProductionCycle::numberAt(row->listOutput, 0) : 0;
    // Whole division: levels 1 and 2 ask for model 0, levels 3 to 5 for model 1.
    ProductionCycle::swapModel(*this, buildingGO, listUnlockByLevelPrelab, buildingBean->level / kModelStep);
    // The income figure leaves the tech bonus out.
    buildingBean->setValuePerMinus(valueSX);
}

void Hotel::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    activeListLevel();
    // Runs after activeListLevel(), which may have replaced buildingGO; taken earlier, the effect
    // would land on the old model.
    if (eng::GameObject* model = buildingGO.get()) Funstion::EffectBuilingUpgrade(model->transform());
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void Hotel::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    if (ProductionCycle::checkInputs(nofi.get(), row->listInput)) startRoutine(runUpdateItem(row->listInput));
}

// The inputs come by value because the routine outlives the update() call that started it and must
// not lean on the table row across its waits.
eng::Routine Hotel::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    // valueSX and the tech are read after the waits, so an upgrade in between already counts for
    // this payment.
    ProductionCycle::post(gameObject(), GameItem::coin,
                          valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech)));
}
