/*
 * Builds the lumber camp's price and production tables, then pays wood and keeps the crew busy
 * from them. start fills the tables and loads the current level's row; activeListLevel copies that
 * row's wood into valueSX, which payCycle later pays. An upgrade runs the same refresh, so payout
 * and crew follow the level. update drives two separate deadlines, time for the crew and time2 for
 * the wood.
 */
#include "buildings/LumberFactory.h"

#include "buildings/ResourceTables.h"
#include "buildings/WorkerCrew.h"
#include "city/Tree.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"



namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade LumberFactory::priceAt(int k)
{
    // The first price is fixed; the formulas below start at k = 1.
    if (k <= 0) return BuildingTables::priceRow({{GameItem::coin, 1000}, {GameItem::electric, 1}});
    const auto coin = RT::runningSum(k + 1, 1000, [](int r) {
        const int i = r - 1;
        const int b = RT::fours(r);
        return b * b * (i < 5 ? 1000 : (i < 10 ? 2000 : (i < 20 ? 4000 : 6000)));
    });
    const auto food = RT::runningSum(k + 1, 0, RT::foodStepFromRow6);
    const auto stone = RT::runningSum(k + 1, 0, RT::stoneStepFromRow14);
    // The price steps count from 0 at k = 1: electric goes from 1 to 2 at k = 11 and people from 2
    // to 3 at k = 16. Happy and bolt stay 0 up to k = 22, then k = 23 asks 800 and 100, k = 24
    // 1600 and 200.
    const int i = k - 1;
    const bool late = i >= 22;
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, i / 10 + 1},
                                     {GameItem::people, i / 15 + 2},
                                     {GameItem::food, food.back()},
                                     {GameItem::happy, late ? 800 * (i - 21) : 0},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::bolt, late ? 100 * (i - 21) : 0}});
}

int LumberFactory::woodAt(int level, int u)
{
    int w = 0;
    // L / 14 is a whole-number division: with u = 5, level 13 gives 130, and level 14 adds 10 + 1
    // for 141.
    for (int L = 1; L <= level; ++L) w += 2 * u + L / 14;
    return w;
}

void LumberFactory::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    // Row 0 stands for level 0 and pays nothing, which keeps a row's index equal to its level.
    bean.listUnlock.emplace_back(15.0f, 1, 1, std::vector<Items>{}, std::vector<Items>{{GameItem::wood, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(15.0f, 0.2f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L) {
        const int w = woodAt(L, u);
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], w / 5 + 1, 1, std::vector<Items>{},
                                     std::vector<Items>{{GameItem::wood, w}});
    }
    // The last row: 10 wood more than the row before it, a fixed amount.
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1, std::vector<Items>{},
                                 std::vector<Items>{{GameItem::wood, woodAt(kMaxLevel - 1, u) + 10}});

    ProductionCycle::setListTime(*this, kMaxLevel, 6, 4);
}

void LumberFactory::OnClick(int button) { BuildingParrent::OnClick(button); }

void LumberFactory::start()
{
    // The tables must exist before activeListLevel looks up a row in them.
    initTables();
    activeListLevel();
}

eng::GameObject* LumberFactory::getRandomTree() const { return WorkerCrew::pickFree<Tree>(trees.get()); }

void LumberFactory::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    // Without a row, the old wood amount and crew stay as they are.
    if (!row) return;
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    WorkerCrew::hire(scene(), workers.get(), workerOutputPoint.get(), workerPrelab, row->machines, maxWorkerLimited,
                     [this] { return getRandomTree(); });
    buildingBean->setValuePerMinus(valueSX +
                                   BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech)));
}

void LumberFactory::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void LumberFactory::update()
{
    BuildingParrent::update();
    if (!buildingBean || buildingBean->level <= 0) return;
    // The re-targeting of a frame comes before its cycle.
    if (WorkerCrew::takeDue(time, kRetargetPeriod)) retarget();
    const bool due = ProductionCycle::dueRow(*this, time2, ProductionCycle::techValue(kTimeTech));
    // The next re-targeting or cycle, whichever comes first.
    idleUpdateUntil(std::min<double>(time, time2));
    if (due) payCycle();
}

void LumberFactory::retarget()
{
    WorkerCrew::retarget(workers.get(), [this] { return getRandomTree(); });
}

void LumberFactory::payCycle()
{
    // The booster multiplies the tech's bonus too: 10 wood with a bonus of 2 and a booster of 2
    // pays 24.
    const int amount = valueSX + BuildingTables::incomeBonus(ProductionCycle::techValue(kIncomeTech));
    ProductionCycle::post(gameObject(), GameItem::wood, amount * BtnBoost::boostActive);
}
