/*
 * Runs both kinds of home, the house and the high-rise; isHR chooses their prices, times,
 * residents and coin, so it must be set before the tables are filled. start() fills the tables,
 * shows the level's model and sets the car machine going. BuildingUpgrade() also adds the new
 * residents to the player's stock, which start() must not do, or they would be counted again on
 * each load. Coin comes from update() when a cycle is due, with the income tech and the booster.
 */
#include "buildings/House.h"

#include "buildings/ResourceTables.h"
#include "city/BankMachine.h"
#include "economy/BtnBoost.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "economy/ProductionCycle.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"

#include "platform/AudioMixer.h"

namespace {

using Items = BuildingBean::Items;
using RT = ResourceTables;

// Machines of a level, which are also the residents it adds.
int machinesAt(int L, bool highRise)
{
    // Whole division cuts toward zero, so the low levels need no case of their own: level 1 gives
    // -2 / 5 + 2 = 2 here and -1 / 8 + 1 = 1 for a house. A house reaches 2 at level 10 and 3 at
    // level 18.
    if (highRise) return (L - 3) / 5 + 2;
    return L < 26 ? (L - 2) / 8 + 1 : 3;
}

// Coin rows grow by c x c x m, with m by the run of rows.
int coinMultiplier(int k, std::initializer_list<int> runEnds, std::initializer_list<int> steps)
{
    // Takes the step of the first run whose end is not below k, and the last step past them all,
    // so steps needs one entry more than runEnds. With ends 4, 11, 16, row 5 gets the second step
    // and row 17 the fourth.
    auto step = steps.begin();
    for (int end : runEnds) {
        if (k <= end) return *step;
        ++step;
    }
    return *(steps.end() - 1);
}

void refreshCounter(eng::GameObject* source, GameItem item)
{
    // Sends only the item's name and a 0, so the stock itself must be changed before this call.
    EventManager::TriggerEvent(EventNames::updateItemUI, source, std::string(PlayerManager::gameItemName(item)), 0);
}

} // namespace

BuildingBean::BUpgrade House::priceAt(int k)
{
    if (k <= 0) return BuildingTables::priceRow({{GameItem::coin, 500}, {GameItem::electric, 1}, {GameItem::wood, 100}});
    const auto coin = RT::runningSum(k + 1, 500, [](int r) {
        const int c = RT::fours(r);
        return c * c * coinMultiplier(r, {4, 11, 16}, {200, 1500, 3000, 5000});
    });
    // Food is first asked at row 7, and from row 14 each step carries 1500 more. As the rows are
    // running totals, that extra builds up: 1500 by row 14, 3000 by row 15.
    const auto food = RT::runningSum(k + 1, 0, [](int r) {
        if (r < 7) return 0;
        return 800 * RT::fours(r) + (r >= 14 ? 1500 : 0);
    });
    const auto wood = RT::runningSum(k + 1, 100, [](int r) {
        if (r < 10) return 0;
        return (r <= 24 ? 400 : 700) * RT::fours(r);
    });
    const auto stone = RT::runningSum(k + 1, 0, [](int r) { return r >= 14 ? 70 * RT::fours(r) : 0; });
    // Gold starts with 150 at row 18 and bolts with 50 at row 25, each growing by the same amount
    // per row.
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, k <= 20 ? 2 : 3},
                                     {GameItem::food, food.back()},
                                     {GameItem::wood, wood.back()},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::gold, k >= 18 ? 150 * (k - 17) : 0},
                                     {GameItem::bolt, k >= 25 ? 50 * (k - 24) : 0}});
}

BuildingBean::BUpgrade House::priceAtHR(int k)
{
    if (k <= 0)
        return BuildingTables::priceRow({{GameItem::coin, 2000}, {GameItem::electric, 1}, {GameItem::wood, 2000}});
    const auto coin = RT::runningSum(k + 1, 2000, [](int r) {
        const int c = RT::fours(r);
        return c * c * coinMultiplier(r, {4, 11, 16}, {400, 4000, 10000, 20000});
    });
    const auto food = RT::runningSum(k + 1, 0, [](int r) {
        if (r < 7) return 0;
        return 350 * RT::fours(r) + (r >= 14 ? 3000 : 0);
    });
    const auto wood = RT::runningSum(k + 1, 2000, [](int r) { return r >= 10 ? 500 * RT::fours(r) : 0; });
    // Boards start at 4000 in row 14, then grow like the stone.
    const auto woodboard =
        RT::runningSum(k + 1, 0, [](int r) { return r < 14 ? 0 : 250 * RT::fours(r) + (r == 14 ? 4000 : 0); });
    const auto stone = RT::runningSum(k + 1, 0, [](int r) { return r >= 14 ? 250 * RT::fours(r) : 0; });
    const int electric = k <= 16 ? 2 : (k <= 23 ? 3 : 5);
    // Wood is dropped after row 13, just as woodboard and stone begin at row 14, so no row asks
    // for both wood and boards. Gold and bolts start together at row 18: row 20 asks 900 gold and
    // 300 bolts.
    return BuildingTables::priceRow({{GameItem::coin, coin.back()},
                                     {GameItem::electric, electric},
                                     {GameItem::food, food.back()},
                                     {GameItem::wood, k <= 13 ? wood.back() : 0},
                                     {GameItem::woodboard, woodboard.back()},
                                     {GameItem::stone, stone.back()},
                                     {GameItem::gold, k >= 18 ? 300 * (k - 17) : 0},
                                     {GameItem::bolt, k >= 18 ? 100 * (k - 17) : 0}});
}

// Total residents up to a level, not those of the level alone: a house has 9 at level 9 and 11 at
// level 10, where two move in.
int House::peopleAt(int level, bool highRise)
{
    int people = 0;
    for (int L = 1; L <= level && L < kMaxLevel; ++L) people += machinesAt(L, highRise);
    // The last row adds the machines of the row before it once more.
    if (level >= kMaxLevel) people += machinesAt(kMaxLevel - 1, highRise);
    return people;
}

void House::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, isHR ? priceAtHR : priceAt);

    const int u = BuildingTables::baseUnit();
    const int coinPerLevel = isHR ? 2 * u : u;
    // Row 0 is the unbuilt home; refreshResidents() subtracts it to get the gain of level 1. The
    // outputs must keep the order people, car, coin, since kPeopleOut and kCoinOut pick them by
    // position.
    bean.listUnlock.emplace_back(
        0.0f, 1, 1, std::vector<Items>{},
        std::vector<Items>{{GameItem::people, 0}, {GameItem::car, 0}, {GameItem::coin, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(isHR ? 20.0f : 15.0f, 0.1f, kMaxLevel);
    for (int L = 1; L <= kMaxLevel; ++L) {
        // The last level reuses the machine count of the level before it, which matches the way
        // peopleAt() closes its sum.
        const int machines = machinesAt(L < kMaxLevel ? L : kMaxLevel - 1, isHR);
        bean.listUnlock.emplace_back(
            times[static_cast<std::size_t>(L - 1)], machines, 1, std::vector<Items>{},
            std::vector<Items>{{GameItem::people, peopleAt(L, isHR)}, {GameItem::car, 1}, {GameItem::coin, coinPerLevel * L}});
    }
    ProductionCycle::setListTime(*this, kMaxLevel, isHR ? 14 : 10, 6);
}

void House::OnClick(int button) { BuildingParrent::OnClick(button); }

void House::start()
{
    initTables();
    activeListLevel();
    activeMachine();
    // activeMachine() refreshes the counter too, but returns early for a home without a machine,
    // such as one off the town map.
    if (level() > 0) refreshCounter(gameObject(), GameItem::people);
}

int House::levelCoin() const
{
    const BuildingBean::BUnlock* row = buildingBean ? buildingBean->currentRow() : nullptr;
    return row ? ProductionCycle::numberAt(row->listOutput, kCoinOut) : 0;
}

int House::cycleIncome() const
{
    // The tech is looked up at each call, so a newly raised tech counts from the next payment. The
    // booster is left to update(), which keeps it out of the per-minute figure.
    return levelCoin() + BuildingTables::incomeBonus(ProductionCycle::techValue(incomeTech()));
}

void House::activeListLevel()
{
    checkPeople();
    const bool built = ProductionCycle::refreshBuilt(*this);
    // Set before the early return, so that the plate is also hidden when the home is not built.
    if (eng::GameObject* plate = baseFool.get()) plate->setActive(built);
    if (!built) return;
    ProductionCycle::swapModel(*this, buildingGO, listUnlockByLevelPrelab, level() / kModelStep);
    buildingBean->setValuePerMinus(cycleIncome());
}

void House::activeMachine()
{
    BankMachine* machine = bankMachine.get();
    if (!machine) return;
    if (level() <= 0) {
        machine->gameObject()->setActive(false);
        return;
    }
    machine->gameObject()->setActive(true);
    refreshCounter(gameObject(), GameItem::people);
    machine->isAuto = true;
    machine->allowSubInput = false;
    machine->canCoin = false;
    // The machine gets the level's coin without the income tech. Its settings are all in place
    // before onClick() is called on it.
    machine->valueIncome = levelCoin();
    machine->onClick();
}

void House::refreshResidents()
{
    const int L = level();
    if (L <= 0 || !buildingBean) return;
    const auto& rows = buildingBean->listUnlock;
    if (L >= static_cast<int>(rows.size())) return;
    // Adds only the difference between this level's total and the last one's: reaching level 10 as
    // a house adds 11 - 9 = 2. It must run once per upgrade, after the level has gone up; a second
    // call would add the same people again.
    const int gained = ProductionCycle::numberAt(rows[static_cast<std::size_t>(L)].listOutput, kPeopleOut) -
                       ProductionCycle::numberAt(rows[static_cast<std::size_t>(L - 1)].listOutput, kPeopleOut);
    // Both counts rise by the same gain, so new residents do not change the gap between them.
    PlayerManager::people = ItemZone::addSaturated(PlayerManager::people, gained);
    PlayerManager::peopleuse = ItemZone::addSaturated(PlayerManager::peopleuse, gained);
}

void House::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (mixer.isReady()) mixer.playFollowing(kHelloSound, gameObject());
    // Goes before saveStocks(), so that the saved count includes the new residents, and before
    // activeMachine(), whose counter refresh should show them.
    refreshResidents();
    ProductionCycle::saveStocks({GameItem::people});
    activeListLevel();
    activeMachine();
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
    // Last, because activeListLevel() may have put a new model in buildingGO.
    if (eng::GameObject* model = buildingGO.get()) Funstion::EffectBuilingUpgrade(model->transform());
}

void House::update()
{
    BuildingParrent::update();
    const BuildingBean::BUnlock* row = ProductionCycle::dueRow(*this, time2, ProductionCycle::techValue(timeTech()));
    // Nothing else happens here before the next cycle is due.
    idleUpdateUntil(time2);
    if (!row) return;
    // The booster multiplies the whole income, tech bonus included: a coin of 40 with a bonus of
    // 10 pays 100 at a boost of 2.
    ProductionCycle::post(gameObject(), GameItem::coin, cycleIncome() * BtnBoost::boostActive);
}
