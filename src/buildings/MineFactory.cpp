/*
 * Builds the mine's price and production tables and runs its cycle, which spends coin and then
 * pays stone, gold and sometimes diamonds. start fills the tables, and activeListLevel copies the
 * current row into the valueSX fields and hires the crew; an upgrade runs the same refresh. update
 * sends the crew to new jewels on one deadline and starts payout on another. payout is a routine
 * that spreads its posts over time, so it reads those shared fields while update goes on running.
 */
#include "buildings/MineFactory.h"

#include "buildings/WorkerCrew.h"
#include "city/Jewel.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"

#include "platform/Random.h"


namespace {

using Items = BuildingBean::Items;

} // namespace

BuildingBean::BUpgrade MineFactory::priceAt(int k)
{
    // The bands of each resource must join without gaps or overlaps; here they cover k from 0 to
    // 50, so a longer table needs a further band in each list.
    const int coin = BuildingTables::bandAmount({{0, 5, 240000, 40000},
                                                 {6, 11, 520000, 80000},
                                                 {12, 17, 1070000, 150000},
                                                 {18, 23, 2070000, 250000},
                                                 {24, 33, 3670000, 350000},
                                                 {34, 50, 7620000, 800000}},
                                                k);
    // Electric rises on the same band edges as the coin: 3 up to k = 11, 4 from 12, 5 from 18 and
    // 6 from 24.
    const int electric = k <= 11 ? 3 : (k <= 17 ? 4 : (k <= 23 ? 5 : 6));
    const int people = k <= 5 ? 4 : (k <= 11 ? 5 : 6);
    const int food = BuildingTables::bandAmount({{0, 5, 4000, 2000},
                                                 {6, 11, 17000, 3000},
                                                 {12, 17, 40000, 8000},
                                                 {18, 23, 92000, 12000},
                                                 {24, 33, 164000, 12000},
                                                 {34, 50, 297000, 25000}},
                                                k);
    const int wood = BuildingTables::bandAmount({{0, 5, 6000, 4000},
                                                 {6, 11, 26250, 250},
                                                 {12, 17, 39500, 12000},
                                                 {18, 23, 114500, 15000},
                                                 {24, 33, 204500, 15000},
                                                 {34, 50, 364500, 25000}},
                                                k);
    const int woodboard = BuildingTables::bandAmount({{0, 5, 6200, 200},
                                                      {6, 11, 7600, 400},
                                                      {12, 17, 13600, 4000},
                                                      {18, 23, 41600, 8000},
                                                      {24, 33, 89600, 8000},
                                                      {34, 50, 176600, 15000}},
                                                     k);
    // No bolt band covers a k below 18; bolts join the price from there.
    const int bolt = BuildingTables::bandAmount({{18, 23, 200, 200}, {24, 33, 1600, 400}, {34, 50, 6000, 800}}, k);
    return BuildingTables::priceRow({{GameItem::coin, coin},
                                     {GameItem::electric, electric},
                                     {GameItem::people, people},
                                     {GameItem::food, food},
                                     {GameItem::wood, wood},
                                     {GameItem::woodboard, woodboard},
                                     {GameItem::bolt, bolt}});
}

void MineFactory::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);

    const int u = BuildingTables::baseUnit();
    // Every row: one input, coin; three outputs in this order: stone, gold, diamond.
    const auto row = [u](float time, int machines, int L) {
        // The coin amount is negative because it goes out through the same post call as the gains.
        // With u = 5, level 12 spends 120 coin for 120 stone and 12 gold. Whole-number division
        // keeps diamonds at 0 up to level 22, then gives 1 from level 23 and 2 from level 46.
        return BuildingBean::BUnlock(
            time, machines, 1, std::vector<Items>{{GameItem::coin, -2 * u * L}},
            std::vector<Items>{{GameItem::stone, 2 * u * L}, {GameItem::gold, u * L / 5}, {GameItem::diamond, L / 23}});
    };
    // Level 0 has every amount at 0 and keeps a row's index equal to its level, which is why the
    // times below are read at L - 1.
    bean.listUnlock.push_back(row(20.0f, 1, 0));
    const std::vector<float> times = BuildingTables::cycleTimes(20.0f, 0.2f, kMaxLevel);
    for (int L = 1; L < kMaxLevel; ++L)
        bean.listUnlock.push_back(row(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 7), L));
    // The last row takes the amounts of level 52 and the machines of the row before it.
    bean.listUnlock.push_back(row(times.back(), bean.listUnlock.back().machines, kMaxLevel + 1));

    ProductionCycle::setListTime(*this, kMaxLevel, 30, 5);
}

void MineFactory::OnClick(int button) { BuildingParrent::OnClick(button); }

void MineFactory::start()
{
    // The tables come first, because activeListLevel reads its row from them.
    initTables();
    activeListLevel();
}

eng::GameObject* MineFactory::getRandomJewel() const { return WorkerCrew::pickFree<Jewel>(trees.get()); }

void MineFactory::activeListLevel()
{
    const BuildingBean::BUnlock* row = ProductionCycle::refreshRow(*this, kPartStep);
    if (!row) return;
    valueSX_Coin = ProductionCycle::numberAt(row->listInput, 0);
    // The indexes 0, 1 and 2 rely on the order in which initList lists the outputs; reordering
    // them there would pay one resource as another.
    valueSX_Stone = ProductionCycle::numberAt(row->listOutput, 0);
    valueSX_Gold = ProductionCycle::numberAt(row->listOutput, 1);
    valueSX_Diamon = ProductionCycle::numberAt(row->listOutput, 2);
    WorkerCrew::hire(scene(), workers.get(), workerOutputPoint.get(), workerPrelab, row->machines, -1,
                     [this] { return getRandomJewel(); });
}

void MineFactory::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    ProductionCycle::upgrade(*this, [this] { activeListLevel(); }, kPartStep);
}

void MineFactory::update()
{
    BuildingParrent::update();
    // Below level 1 the mine neither moves its crew nor starts a cycle.
    if (!buildingBean || buildingBean->level <= 0) return;
    // The re-targeting of a frame comes before its cycle.
    if (WorkerCrew::takeDue(time, kRetargetPeriod)) retarget();
    const bool due = ProductionCycle::dueRow(*this, time2);
    // The next re-targeting or cycle, whichever comes first.
    idleUpdateUntil(std::min<double>(time, time2));
    // The payout runs as a routine because it waits between posts; update returns at once and
    // keeps both deadlines going.
    if (due) startRoutine(payout());
}

void MineFactory::retarget()
{
    WorkerCrew::retarget(workers.get(), [this] { return getRandomJewel(); });
}

// With all three amounts above 0, coin goes at once, stone after 0.5 seconds, gold after 1 and the
// diamond draw after 1.5. The fields and the booster are read at each post, so an upgrade or
// booster change during a wait already counts for the posts still to come.
eng::Routine MineFactory::payout()
{
    // The coin is spent whatever the stock, with no booster and no tech.
    ProductionCycle::post(gameObject(), GameItem::coin, valueSX_Coin);
    co_await eng::waitSeconds(0.5);
    // At 0 the tech's bonus is not paid either, and the pause is skipped, so the next resource
    // comes half a second sooner.
    if (valueSX_Stone > 0) {
        const int s = valueSX_Stone + BuildingTables::incomeBonus(ProductionCycle::techValue(kStoneTech));
        ProductionCycle::post(gameObject(), GameItem::stone, s * BtnBoost::boostActive);
        co_await eng::waitSeconds(0.5);
    }
    // Gold can still be 0 on low levels, since u * L / 5 rounds down.
    if (valueSX_Gold > 0) {
        const int g = valueSX_Gold + BuildingTables::incomeBonus(ProductionCycle::techValue(kGoldTech));
        ProductionCycle::post(gameObject(), GameItem::gold, g * BtnBoost::boostActive);
        co_await eng::waitSeconds(0.5);
    }
    // The amount is tested first, so no random number is drawn while the level has no diamonds.
    // Only a draw of 0 pays, with the booster but without a tech bonus.
    if (valueSX_Diamon > 0 && eng::Random::range(0, 3) == 0)
        ProductionCycle::post(gameObject(), GameItem::diamond, valueSX_Diamon * BtnBoost::boostActive);
}
