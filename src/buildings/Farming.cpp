/*
 * Builds the farm's price and production tables and pays out its food. start() fills the tables,
 * then activeListLevel() copies the current level's food into valueSX, and an upgrade has it
 * copied again. After that update() asks whether a cycle is due and posts the food at once,
 * working out the tech bonus and the booster at that moment. A level change therefore pays nothing
 * new until activeListLevel() has run.
 */
#include "buildings/Farming.h"

#include "buildings/ResourceTables.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade Farming::priceAt(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 800}, {GameItem::electric, 1}, {GameItem::wood, 100}});
    // The price lists are running totals: a row adds its own step to the row before, so changing
    // one step moves the later prices too. back() is row k.
    const auto coin = RT::runningSum(k + 1, 800, [](int r) {
        const int b = RT::fours(r);
        return b * b * (r <= 2 ? 300 : (r <= 10 ? 1200 : (r <= 20 ? 3500 : 5000)));
    });
    // 100 in rows 1-5, then growing from there.
    const auto wood = RT::runningSum(k + 1, 100, [](int r) {
        const int b = RT::fours(r);
        return r <= 5 ? 0 : (r <= 9 ? 600 * b : (r <= 14 ? 1200 * b : 3700 * b));
    });
    // First asked at row 15 as 4000 + 2500b, then 2500b more each row.
    const auto woodboard =
        RT::runningSum(k + 1, 0, [](int r) { return r < 15 ? 0 : 2500 * RT::fours(r) + (r == 15 ? 4000 : 0); });
    const auto stone = RT::runningSum(k + 1, 0, RT::stoneStepFromRow14);
    // Counting from k - 1 puts the rise just after a round row: electric goes from 1 to 2 at row
    // 21, people at row 16. Wood ends with row 22 and bolts take over with 100 at row 23.
    const int j = k - 1;
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 20 + 1},
                                     {GameItem::people, j / 15 + 1},
                                     {GameItem::wood, k <= 22 ? wood.back() : 0},
                                     {GameItem::woodboard, woodboard.back()},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::bolt, k >= 23 ? 100 * (k - 22) : 0}});
}

int Farming::foodAt(int level, int u)
{
    int f = 0;
    // Whole division: levels 1 to 12 add u, levels 13 to 25 add u + 1, so level 14 gives 14u + 2.
    for (int L = 1; L <= level; ++L) f += u + L / 13;
    return f;
}

void Farming::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    // Row 0 is the unbuilt farm. It keeps the row index equal to the level, while times starts at
    // level 1 and is read at L - 1.
    bean.listUnlock.emplace_back(14.0f, 1, 1, std::vector<Items>{}, std::vector<Items>{{GameItem::food, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(14.0f, 0.2f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L) {
        const int f = foodAt(L, u);
        // Machines follow the food, not the level.
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], f / 5 + 1, 1, std::vector<Items>{},
                                     std::vector<Items>{{GameItem::food, f}});
    }
    // The last row: 10 food more than the row before it, a fixed amount.
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1, std::vector<Items>{},
                                 std::vector<Items>{{GameItem::food, foodAt(kMaxLevel - 1, u) + 10}});

    ProductionCycle::setListTime(*this, kMaxLevel, 6, 4);
}

void Farming::OnClick(int button) { BuildingParrent::OnClick(button); }

void Farming::start()
{
    initTables();
    activeListLevel();
}

int Farming::paidFood() const
{
    return valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech));
}

void Farming::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    if (!row) return;
    // Must come before paidFood(), which reads valueSX. The per-minute figure holds the tech bonus
    // but not the booster.
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    buildingBean->setValuePerMinus(paidFood());
}

void Farming::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void Farming::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2, ProductionCycle::techValue(kTimeTech));
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    ProductionCycle::post(gameObject(), GameItem::food, paidFood() * BtnBoost::boostActive);
}
