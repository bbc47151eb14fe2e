/*
 * Runs the bolt factory's cycle and builds its price and production tables. The tables give the
 * row of the current level, whose bolts are kept in valueSX; update waits for the cycle to fall
 * due, checks the inputs and starts a routine that takes them and pays the bolts. The tables must
 * be filled before the first refresh, and each upgrade passes the refresh along so valueSX follows
 * the level.
 */
#include "buildings/BoltFactory.h"

#include "buildings/ResourceTables.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"
#include "foundation/Nofi.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

} // namespace

BuildingBean::BUpgrade BoltFactory::priceAt(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 5000},
                                         {GameItem::electric, 2},
                                         {GameItem::people, 2},
                                         {GameItem::food, 2000},
                                         {GameItem::wood, 2000}});
    // The sums are built anew for each k and just the last element is used, so raising the step of
    // one row also raises the prices after it. The coin step grows fast: a = 1 adds 5000, a = 2
    // adds 24000.
    const auto coin = RT::runningSum(k + 1, 5000, [](int r) {
        const int a = RT::fives(r);
        return a * a * (1000 * a + 4000);
    });
    const auto food = RT::runningSum(k + 1, 0, [](int r) {
        const int e = r <= 7 ? 0 : (r <= 9 ? 500 : (r <= 22 ? 4500 : 12500));
        return 2000 * RT::fives(r) + e;
    });
    const auto wood = RT::runningSum(k + 1, 0, [](int r) { return 2000 * RT::fives(r) + (r >= 8 ? 300 : 0); });
    const auto stone = RT::runningSum(k + 1, 0, RT::stoneStepFromRow10);
    // Integer division holds these flat for a while: electric goes from 2 to 3 at k = 13, people
    // from 2 to 3 at k = 9.
    const int j = k - 1;
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, j / 12 + 2},
                                     {GameItem::people, j / 8 + 2},
                                     {GameItem::food, food.back()},
                                     {GameItem::wood, k <= 22 ? wood.back() : 0},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::gold, k >= 23 ? 1000 : 0}});
}

int BoltFactory::boltsAt(int level, int u)
{
    int b = 0;
    // With u = 20, levels 1 to 7 add 20 each and levels 8 to 10 add 21, so level 10 makes 140 + 63
    // = 203.
    for (int L = 1; L <= level; ++L) b += u + L / 8;
    return b;
}

void BoltFactory::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    bean.listUnlock.emplace_back(14.0f, 1, 1, std::vector<Items>{{GameItem::wood, 0}, {GameItem::coin, 0}},
                                 std::vector<Items>{{GameItem::bolt, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(13.0f, 0.1f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L) {
        const int b = boltsAt(L, u);
        // Inputs are stored negative because runUpdateItem posts them as they stand.
        bean.listUnlock.emplace_back(
            times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 6), 1,
            std::vector<Items>{{GameItem::wood, -b}, {GameItem::stone, -u * L}, {GameItem::coin, -20 * u * L}},
            std::vector<Items>{{GameItem::bolt, b}});
    }
    // The last row keeps the bolts of the row before it; its stone and coin are the rule's at 60.
    const int last = boltsAt(kMaxLevel - 1, u);
    // back() is still the row of level 50 here, so the last row takes over its machine count.
    bean.listUnlock.emplace_back(
        times.back(), bean.listUnlock.back().machines, 1,
        std::vector<Items>{{GameItem::wood, -last}, {GameItem::stone, -60 * u}, {GameItem::coin, -1200 * u}},
        std::vector<Items>{{GameItem::bolt, last}});

    ProductionCycle::setListTime(*this, kMaxLevel, 25, 5);
}

void BoltFactory::OnClick(int button) { BuildingParrent::OnClick(button); }

void BoltFactory::start()
{
    initTables();
    activeListLevel();
}

void BoltFactory::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    // Without a row, valueSX and the bean's figure keep their former values.
    if (!row) return;
    valueSX = ProductionCycle::numberAt(row->listOutput, 0);
    buildingBean->setValuePerMinus(valueSX);
}

void BoltFactory::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void BoltFactory::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    if (ProductionCycle::checkInputs(nofi.get(), row->listInput)) startRoutine(runUpdateItem(row->listInput));
}

// The inputs are taken by value since the routine outlives the call that starts it. With three
// inputs the bolts come 1.5 s after the first post, and an upgrade or boost in between already
// counts.
eng::Routine BoltFactory::runUpdateItem(std::vector<BuildingBean::Items> inputs)
{
    for (const Items& input : inputs) {
        ProductionCycle::post(gameObject(), input.item, input.number);
        co_await eng::waitSeconds(0.5);
    }
    ProductionCycle::post(gameObject(), GameItem::bolt, valueSX * BtnBoost::boostActive);
}
