/*
 * Prices the mill's levels, builds its cycle rows and runs the cycle that trades wood and coin for
 * boards. start readies the tables before activeListLevel picks the current row and keeps its
 * boards in valueSX. update waits for a due row, checks the stock and starts a routine that posts
 * the inputs and then the boards. An upgrade hands on activeListLevel as its refresh, and
 * paidBoards adds the tech bonus both for the shown figure and for the payment.
 */
#include "buildings/SawHill.h"

#include "buildings/ResourceTables.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"
#include "foundation/Nofi.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade SawHill::priceAt(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 5000},
                                         {GameItem::electric, 1},
                                         {GameItem::people, 1},
                                         {GameItem::food, 2000},
                                         {GameItem::wood, 2000}});
    const auto coin = RT::runningSum(k + 1, 5000, [](int r) {
        // The squared group outgrows the drop in the factor: row 10 adds 2 x 2 x 8000 = 32000 and
        // row 11 adds 3 x 3 x 6000 = 54000.
        const int a = RT::fives(r);
        return a * a * (r <= 10 ? 8000 : (r <= 20 ? 6000 : 12000));
    });
    // Food, wood and stone start from 0, so row 0's own amounts are not carried on: row 1 asks
    // 4000 food, not 6000.
    const auto food = RT::runningSum(k + 1, 0, [](int r) {
        const int e = r <= 7 ? 0 : (r <= 9 ? 800 : (r <= 22 ? 4800 : 12800));
        return 4000 * RT::fives(r) + e;
    });
    const auto wood = RT::runningSum(k + 1, 0, [](int r) { return 4000 * RT::fives(r) + (r >= 8 ? 400 : 0); });
    const auto stone = RT::runningSum(k + 1, 0, RT::stoneStepFromRow10);
    const int j = k - 1;
    // From row 23 the mill asks bolts where it asked wood.
    const bool late = k >= 23;
    // From row 23 the bolts are a plain product, not a sum: 400 at row 23, 800 at row 24.
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 12 + 2},
                                     {GameItem::people, j / 8 + 2},
                                     {GameItem::food, food.back()},
                                     late ? Items{GameItem::bolt, 400 * (k - 22)} : Items{GameItem::wood, wood.back()},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::gold, late ? 300 : 0}});
}

int SawHill::boardsAt(int level, int u)
{
    int w = 0;
    // The integer division adds nothing before level 12, so level 12 gives 12u + 1 boards and
    // level 13 gives 13u + 2.
    for (int L = 1; L <= level; ++L) w += u + L / 12;
    return w;
}

void SawHill::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    bean.listUnlock.emplace_back(13.0f, 1, 1, std::vector<Items>{{GameItem::wood, 0}, {GameItem::coin, 0}},
                                 std::vector<Items>{{GameItem::woodboard, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(13.0f, 0.1f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L) {
        // w goes in negative as wood and positive as boards, because runUpdateItem posts the input
        // numbers as they stand.
        const int w = boardsAt(L, u);
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 6), 1,
                                     std::vector<Items>{{GameItem::wood, -w}, {GameItem::coin, -20 * u * L}},
                                     std::vector<Items>{{GameItem::woodboard, w}});
    }
    // The last row keeps the boards of the row before it; its coin is the rule's at 52.
    const int last = boardsAt(kMaxLevel - 1, u);
    // The boards come to 50u + 84, the sum for level 50, while the coin is 20u x 52 = 1040u.
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1,
                                 std::vector<Items>{{GameItem::wood, -last}, {GameItem::coin, -20 * u * (kMaxLevel + 1)}},
                                 std::vector<Items>{{GameItem::woodboard, last}});

    ProductionCycle::setListTime(*this, kMaxLevel, 25, 6);
}

void SawHill::OnClick(int button) { BuildingParrent::OnClick(button); }

void SawHill::start()
{
    initTables();
    activeListLevel();
}

int SawHill::paidBoards() const
{
    return valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech));
}

void SawHill::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    // Without a row valueSX keeps its earlier amount.
    if (!row) return;
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    buildingBean->setValuePerMinus(paidBoards());
}

void SawHill::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void SawHill::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2, ProductionCycle::techValue(kTimeTech));
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    // When the check fails the routine is not started, so this cycle neither takes nor pays.
    if (ProductionCycle::checkInputs(nofi.get(), row->listInput)) startRoutine(runUpdateItem(row->listInput));
}

// The inputs come by value so that the routine holds its own list across the waits, whatever
// happens to the table row meanwhile.
eng::Routine SawHill::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    ProductionCycle::post(gameObject(), GameItem::woodboard, paidBoards() * BtnBoost::boostActive);
}
