/*
 * Builds the price and payout tables of a building that grows in parts, then runs its coin cycle.
 * At start the tables come first, because activeListLevel works from them when it switches parts
 * on and sets the value of the current payout. An upgrade saves the level and goes through the
 * same refresh. Between upgrades, update waits for a due row and hands its outputs to a routine
 * that posts them one by one.
 */
#include "buildings/Wonder1.h"

#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ProductionCycle.h"

#include <iterator>

namespace {

using Items = BuildingBean::Items;

constexpr float kCycle = 15.0f;

// The items after coin by runs of rows; 0 where a run has no such item.
struct WonderRun {
    // Inclusive, and ascending from run to run, because priceAt stops at the first run that
    // reaches its row.
    int lastRow;
    int electric, people, food, wood, woodboard, stone, gold, diamond;
};
constexpr WonderRun kRuns[] = {
    {5, 1, 2, 50000, 50000, 10000, 15000, 0, 0},  {11, 1, 2, 60000, 60000, 10000, 15000, 0, 0},
    {17, 2, 3, 60000, 0, 20000, 10000, 500, 0},   {23, 3, 3, 0, 60000, 20000, 15000, 1000, 0},
    {30, 4, 4, 0, 60000, 20000, 0, 1500, 100},
};

} // namespace

BuildingBean::BUpgrade Wonder1::priceAt(int k)
{
    // The last run is the fallback for a k above 30. For k = 12 the runs ending at 5 and 11 are
    // passed over and the one ending at 17 is taken, with a coin price of 200000 * 13 = 2600000.
    const WonderRun* run = &kRuns[std::size(kRuns) - 1];
    for (const WonderRun& r : kRuns)
        if (k <= r.lastRow) {
            run = &r;
            break;
        }
    return BuildingTables::priceRow({{GameItem::coin, 200000 * (k + 1)},
                                     {GameItem::electric, run->electric},
                                     {GameItem::people, run->people},
                                     {GameItem::food, run->food},
                                     {GameItem::wood, run->wood},
                                     {GameItem::woodboard, run->woodboard},
                                     {GameItem::stone, run->stone},
                                     {GameItem::gold, run->gold},
                                     {GameItem::diamond, run->diamond}});
}

void Wonder1::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, priceAt);
    const int u = BuildingTables::baseUnit();
    bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{}, std::vector<Items>{{GameItem::coin, 0}});
    for (int L = 1; L <= kMaxLevel; ++L) {
        // The top level counts as 32 instead of 31: level 30 pays 600 * u, level 31 pays 640 * u.
        const int amountLevel = L < kMaxLevel ? L : kMaxLevel + 1;
        bean.listUnlock.emplace_back(kCycle, 1, 1, std::vector<Items>{},
                                     std::vector<Items>{{GameItem::coin, 20 * u * amountLevel}});
    }
    ProductionCycle::setListTime(*this, kMaxLevel, 120, 5);
}

void Wonder1::OnClick(int button) { BuildingParrent::OnClick(button); }

void Wonder1::start()
{
    initTables();
    activeListLevel();
}

int Wonder1::partStep() const
{
    const int parts = static_cast<int>(listUnlockByLevel.size());
    const int rows = buildingBean ? buildingBean->highestLevel() : 0;
    // Keeps the division below from a zero divisor and from a step of 0 by rounding. 31 rows over
    // 6 parts give a step of 5, the remainder dropped.
    if (parts == 0 || parts > rows) return 0;
    return rows / parts;
}

void Wonder1::activeListLevel()
{
    if (!ProductionCycle::refreshBuilt(*this)) return;
    const int step = partStep();
    const int last = step > 0 ? buildingBean->level / step : 0;
    // Parts are only switched on here, never off. With a step of 5, level 12 shows parts 0 to 2;
    // level 31 would reach part 6, so the size check keeps the loop inside a list of 6.
    for (int i = 0; i <= last && i < static_cast<int>(listUnlockByLevel.size()); ++i)
        if (eng::GameObject* part = listUnlockByLevel[static_cast<std::size_t>(i)].get()) part->setActive(true);
    const BuildingBean::BUnlock* row = buildingBean->currentRow();
    buildingBean->setValuePerMinus(row ? ProductionCycle::numberAt(row->listOutput, 0) : 0);
}

void Wonder1::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    const int parts = static_cast<int>(listUnlockByLevel.size());
    const int step = partStep();
    // From the level equal to the number of parts on, no upgrade plays the drop-in.
    const int dropIndex = buildingBean->level < parts ? (step > 0 ? buildingBean->level / step : 0) : -1;
    // The drop index is fixed before the save and the refresh, so it rests on the level held when
    // the upgrade event arrived.
    ProductionCycle::saveLevel(*buildingBean);
    activeListLevel();
    ProductionCycle::dropInPart(*this, dropIndex);
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void Wonder1::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2);
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    startRoutine(runUpdateItem(row->listOutput));
}

// Takes the outputs by value: the routine lives on across its waits, after the caller has
// returned, and needs its own copy.
eng::Routine Wonder1::runUpdateItem(std::vector<BuildingBean::Items> outputs)
{
    for (const Items& output : outputs) {
        ProductionCycle::post(gameObject(), output.item, output.number);
        co_await eng::waitSeconds(0.5);
    }
}
