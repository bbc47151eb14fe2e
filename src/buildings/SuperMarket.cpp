/*
 * Builds the market's price and cycle tables and runs up to two income-car machines from them.
 * start readies the tables, refreshes the level, places the manager and starts the machines;
 * upgrades and manager changes come back through the same methods. A level's coin is the first
 * output of its row, and goes through MachineOwner to the income figure and to the machines. The
 * class has no update of its own, so taking the inputs is left to the machines.
 */
#include "buildings/SuperMarket.h"

#include "city/BankMachine.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/EconomyLinks.h"
#include "economy/MachineOwner.h"
#include "economy/ProductionCycle.h"

#include <array>
#include <utility>

namespace {

using G = GameItem;
using Items = BuildingBean::Items;

// A band gives its first row, its last row, the amount at the first row and the growth per row
// after that; neighbouring bands must not overlap. Wood boards show how they join: row 30 comes to
// 60000 + 17 x 8000 = 196000, the amount the flat band from row 31 holds.
BuildingBean::BUpgrade marketPrice(int k)
{
    const int coin = BuildingTables::bandAmount({{0, 4, 50000, 50000},
                                                 {5, 8, 350000, 100000},
                                                 {9, 12, 800000, 150000},
                                                 {13, 21, 1500000, 250000},
                                                 {22, 30, 3900000, 400000},
                                                 {31, 39, 7700000, 600000},
                                                 {40, 49, 13300000, 800000},
                                                 {50, 59, 21500000, 1000000},
                                                 {60, 69, 32000000, 1500000}},
                                                k);
    const int electric = k <= 12 ? 2 : (k <= 30 ? 3 : (k <= 39 ? 4 : 5));
    // Row 0 is tested first because k <= 4 would otherwise give it 2 people.
    const int people = k == 0 ? 0 : (k <= 4 ? 2 : (k <= 21 ? 3 : 4));
    // The food bands end at row 30 with 52000 + 21 x 8000 = 220000, and the gold bands begin at
    // row 31.
    const int food = BuildingTables::bandAmount(
        {{0, 0, 10000, 0}, {1, 1, 5000, 0}, {2, 4, 10000, 5000}, {5, 8, 26000, 6000}, {9, 30, 52000, 8000}}, k);
    const int woodboard = BuildingTables::bandAmount({{0, 0, 5000, 0},
                                                      {1, 1, 3000, 0},
                                                      {2, 4, 6000, 3000},
                                                      {5, 8, 16000, 4000},
                                                      {9, 12, 34000, 6000},
                                                      {13, 30, 60000, 8000},
                                                      {31, 69, 196000, 0}},
                                                     k);
    const int happy = k == 0 ? 5000 : 0;
    const int stone = BuildingTables::bandAmount({{9, 12, 2000, 2000},
                                                  {13, 21, 12000, 4000},
                                                  {22, 30, 52000, 8000},
                                                  {31, 39, 120000, 4000},
                                                  {40, 49, 160000, 8000},
                                                  {50, 59, 242000, 10000},
                                                  {60, 69, 347000, 15000}},
                                                 k);
    // Gold reaches 1200 + 8 x 1200 = 10800 at row 39 and goes on from 12800 at row 40.
    const int gold = BuildingTables::bandAmount(
        {{31, 39, 1200, 1200}, {40, 49, 12800, 2000}, {50, 59, 33800, 3000}, {60, 69, 64800, 4000}}, k);
    return BuildingTables::priceRow({{G::coin, coin},
                                     {G::electric, electric},
                                     {G::people, people},
                                     {G::food, food},
                                     {G::woodboard, woodboard},
                                     {G::happy, happy},
                                     {G::stone, stone},
                                     {G::gold, gold}});
}

// The market products each level brings to the orders (display only); other levels bring none.
constexpr std::array<std::pair<int, G>, 17> kProducts = {{{1, G::productfoodcan},
                                                          {1, G::productpizza},
                                                          {2, G::productpaper},
                                                          {3, G::productbook},
                                                          {4, G::productboxinggloves},
                                                          {5, G::productnut},
                                                          {6, G::productbolt},
                                                          {7, G::productgps},
                                                          {8, G::productfoodshell},
                                                          {9, G::productshovel},
                                                          {11, G::producthammer},
                                                          {13, G::productcompass},
                                                          {15, G::productmagnetic},
                                                          {17, G::productluxurybag},
                                                          {19, G::productluxurybox},
                                                          {21, G::productsword},
                                                          {23, G::productlimitedegg}}};

// Level 1 gives 20u coin with one productfoodcan and one productpizza; level 10, which kProducts
// does not name, gives 200u coin alone. A level may stand in the list more than once, so the loop
// does not stop at the first match.
std::vector<Items> marketRow(int u, int L, bool withProducts)
{
    // Coin has to stay first, because activeListLevel and activeCar ask MachineOwner for output 0.
    std::vector<Items> out{{G::coin, 20 * u * L}};
    if (withProducts)
        for (const auto& [level, product] : kProducts)
            if (level == L) out.emplace_back(product, 1);
    return out;
}

} // namespace

int SuperMarket::level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }

void SuperMarket::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, marketPrice);
    const int u = BuildingTables::baseUnit();
    // The zero row goes in ahead of level 1's, so that a row's place in the list is its level.
    bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{{G::food, 0}, {G::wood, 0}},
                                 std::vector<Items>{{G::coin, 0}});
    const std::vector<float> times = BuildingTables::cycleTimes(30.0f, 0.3f, kMaxLevel);
    // The times count from 0 and the levels from 1, hence L - 1. The loop ends at level 69 and
    // leaves the last row to the code after it.
    for (int L = 1; L < kMaxLevel; ++L)
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], BuildingTables::machinesAt(L, 4), 1,
                                     std::vector<Items>{{G::food, -u * L}, {G::wood, -u * L}}, marketRow(u, L, true));
    // The last row is reckoned as level 71: 71u of food and of wood for 1420u coin, without
    // products. Its machine count is copied from the row of level 69.
    const int beyond = kMaxLevel + 1;
    bean.listUnlock.emplace_back(times.back(), bean.listUnlock.back().machines, 1,
                                 std::vector<Items>{{G::food, -u * beyond}, {G::wood, -u * beyond}},
                                 marketRow(u, beyond, false));
    ProductionCycle::setListTime(*this, kMaxLevel, 30, 5);
}

// At level 0 the link is not asked for, so the click goes on to the base class either way.
void SuperMarket::OnClick(int button)
{
    // A built market's tap belongs to its orders: with no orders dialog linked there is
    // nothing to open, so no camera move and no location marker either.
    if (level() != 0 && !EconomyLinks::openSuperMarket) return;
    BuildingParrent::OnClick(button);
}

void SuperMarket::start()
{
    initTables();
    activeListLevel();
    // activeMachine places the manager too, but at level 0 or below it returns before doing so;
    // this call covers those levels.
    swampManager();
    activeMachine();
}

void SuperMarket::activeListLevel()
{
    // Without a row the income figure is left as it was.
    if (!ProductionCycle::refreshRow(*this, kPartStep)) return;
    buildingBean->setValuePerMinus(MachineOwner::incomeFigure(*buildingBean, 0, kIncomeTechRow));
}

void SuperMarket::swampManager()
{
    if (buildingBean) MachineOwner::placeManager(scene(), *buildingBean, manager, managerPos.get());
}

void SuperMarket::activeMachine()
{
    if (level() <= 0) {
        for (BankMachine* m : {bankMachine1.get(), bankMachine2.get()})
            if (m) m->gameObject()->setActive(false);
        return;
    }
    activeCar(bankMachine1.get());
    // Level 9 starts only the first machine, level 10 both.
    if (level() >= kSecondMachineLevel) activeCar(bankMachine2.get());
    swampManager();
}

// A null machine is passed over, but buildingBean must be linked; activeMachine calls this only at
// levels above 0.
void SuperMarket::activeCar(BankMachine* machine)
{
    if (!machine) return;
    machine->gameObject()->setActive(true);
    // Each machine gets the level's whole output, so a second machine doubles what is carried
    // instead of sharing it.
    machine->valueIncome = MachineOwner::outputOfLevel(*buildingBean, 0);
    machine->isAuto = true;
    machine->allowSubInput = true;
    machine->onClick();
    machine->play();
}

void SuperMarket::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    // The level is refreshed before the machines, the same order as in start.
    ProductionCycle::upgrade(*this, [this] {
        activeListLevel();
        activeMachine();
    }, kPartStep);
}

void SuperMarket::ChangeManager(eng::GameObject*, std::string, int)
{
    // Called here as well as in activeMachine so that a manager change also takes effect at level
    // 0 or below.
    swampManager();
    activeMachine();
}
