/*
 * Builds the bank's price and income tables and keeps its plate, model, manager figure and income
 * machine in step with the level. Starting and upgrading both rebuild the model first and then set
 * the machine going again, while a change of manager leaves the model alone. The income is read
 * from the rows filled here, so the tables have to exist before any of the other steps run.
 */
#include "buildings/Bank.h"

#include "city/BankMachine.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/MachineOwner.h"
#include "economy/ProductionCycle.h"
#include "foundation/Funstion.h"

#include "platform/Scene.h"

#include <algorithm>

namespace {

using Items = BuildingBean::Items;

BuildingBean::BUpgrade bankPrice(int k)
{
    // A band reads first k, last k, amount at the first k, step per k. The bands join up: k = 4
    // costs 8000 + 4 x 16000 = 72000, and the next band opens one of its own steps higher, at
    // 104000. Changing one step breaks that join unless the later starting amounts move too.
    const int coin = BuildingTables::bandAmount({{0, 4, 8000, 16000},
                                                 {5, 8, 104000, 32000},
                                                 {9, 12, 260000, 60000},
                                                 {13, 16, 560000, 120000},
                                                 {17, 20, 1120000, 200000},
                                                 {21, 24, 1970000, 250000},
                                                 {25, 29, 3120000, 400000},
                                                 {30, 39, 5420000, 700000},
                                                 {40, 51, 12720000, 1000000}},
                                                k);
    const int electric = k <= 16 ? 1 : (k <= 20 ? 2 : (k <= 24 ? 3 : (k <= 29 ? 4 : 5)));
    const int people = k == 0 ? 0 : (k <= 8 ? 1 : (k <= 16 ? 2 : (k <= 24 ? 3 : 4)));
    // Food has bands for k 5 to 20 and wood for 9 to 12; woodboard takes over from wood at 13,
    // together with the first stone.
    const int food = BuildingTables::bandAmount({{5, 8, 4000, 2000}, {9, 12, 22000, 12000}, {13, 20, 73000, 15000}}, k);
    const int wood = BuildingTables::bandAmount({{9, 12, 16000, 10000}}, k);
    const int woodboard = BuildingTables::bandAmount({{13, 16, 14500, 2500},
                                                      {17, 20, 27000, 5000},
                                                      {21, 29, 52000, 10000},
                                                      {30, 39, 152000, 20000},
                                                      {40, 51, 357000, 25000}},
                                                     k);
    const int stone = BuildingTables::bandAmount({{13, 16, 1500, 1500},
                                                  {17, 20, 10000, 4000},
                                                  {21, 29, 27000, 5000},
                                                  {30, 39, 77000, 10000},
                                                  {40, 51, 182000, 15000}},
                                                 k);
    // A step of 0 keeps gold flat inside a band: 1500 for each k from 21 to 24.
    const int gold = BuildingTables::bandAmount({{21, 24, 1500, 0}, {25, 29, 3000, 0}, {30, 39, 5000, 0}, {40, 51, 8000, 0}}, k);
    return BuildingTables::priceRow({{GameItem::coin, coin},
                                     {GameItem::electric, electric},
                                     {GameItem::people, people},
                                     {GameItem::food, food},
                                     {GameItem::wood, wood},
                                     {GameItem::woodboard, woodboard},
                                     {GameItem::stone, stone},
                                     {GameItem::gold, gold}});
}

} // namespace

// activeListLevel and activeMachine use buildingBean unchecked once the level is at least 1, so
// they rely on kLevelLocked being below 1 to return early when there is no bean.
int Bank::level() const { return buildingBean ? buildingBean->level : BuildingBean::kLevelLocked; }

void Bank::initList()
{
    if (!buildingBean) return;
    BuildingBean& bean = *buildingBean;
    ProductionCycle::beginTables(bean, kMaxLevel, bankPrice);
    const int u = BuildingTables::baseUnit();
    // Car comes first and coin second in the outputs of every row; activeMachine asks for output
    // 1, so this order has to stay.
    bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{},
                                 std::vector<Items>{{GameItem::car, 0}, {GameItem::coin, 0}});
    // Rows 1 .. N by the rule; the row past the last level carries it on.
    const std::vector<float> times = BuildingTables::cycleTimes(30.0f, 0.3f, kMaxLevel);
    // The times count from 0, so level L takes times[L - 1]. With u = 10, level 3 sends one car
    // and pays 5 x 10 x 3 = 150 coin.
    for (int L = 1; L < kMaxLevel; ++L)
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], 1, 1, std::vector<Items>{},
                                     std::vector<Items>{{GameItem::car, 1}, {GameItem::coin, 5 * u * L}});
    bean.listUnlock.emplace_back(times.back(), 1, 1, std::vector<Items>{},
                                 std::vector<Items>{{GameItem::car, 1}, {GameItem::coin, 5 * u * (kMaxLevel + 1)}});
    ProductionCycle::setListTime(*this, kMaxLevel, 20, 5);
}

void Bank::OnClick(int button) { BuildingParrent::OnClick(button); }

void Bank::start()
{
    initTables();
    activeListLevel();
    swampManager();
    activeMachine();
}

void Bank::activeListLevel()
{
    checkMask();
    checkOtherObjectUnlock();
    eng::GameObject* plate = baseFool.get();
    if (level() < 1) {
        if (plate) plate->setActive(false);
        return;
    }
    if (plate) {
        plate->setActive(true);
        Funstion::RemoveAllChild(plate->transform());
    }
    if (eng::GameObject* old = buildingGO.get()) scene().destroy(old);
    // Cleared at once, because no new model follows when the list or the chosen template is empty,
    // and BuildingUpgrade tests this reference before playing its effect.
    buildingGO = nullptr;
    if (!listUnlockByLevelPrelab.empty()) {
        // Levels 1 and 2 show model 0, levels 3 to 5 model 1, and so on. The cap keeps the last
        // model for higher levels: with 10 models, level 52 gives 17 and is cut to 9.
        const int index = std::min(level() / kModelStep, static_cast<int>(listUnlockByLevelPrelab.size()) - 1);
        if (const eng::Template& model = listUnlockByLevelPrelab[static_cast<std::size_t>(index)])
            buildingGO = scene().instantiate(model, gameObject());
    }
    buildingBean->setValuePerMinus(MachineOwner::incomeFigure(*buildingBean, 1, kIncomeTechRow));
}

void Bank::swampManager()
{
    if (buildingBean) MachineOwner::placeManager(scene(), *buildingBean, manager, managerPos.get());
}

void Bank::activeMachine()
{
    BankMachine* machine = bankMachine.get();
    eng::GameObject* booster = bankBooster.get();
    if (level() <= 0) {
        if (machine) machine->gameObject()->setActive(false);
        if (booster) booster->setActive(false);
        return;
    }
    // Level 1 leaves the booster as it was, so one hidden at level 0 stays hidden until level 2.
    if (booster && level() != 1) booster->setActive(true);
    if (machine) machine->gameObject()->setActive(true);
    swampManager();
    if (!machine) return;
    // The income and both flags are set before onClick and play, so the machine starts with the
    // figures of the current level.
    machine->valueIncome = MachineOwner::outputOfLevel(*buildingBean, 1);
    machine->isAuto = true;
    machine->allowSubInput = false;
    machine->onClick();
    machine->play();
}

void Bank::BuildingUpgrade(eng::GameObject*, std::string, int)
{
    if (!buildingBean) return;
    ProductionCycle::saveLevel(*buildingBean);
    // The model is replaced before the effect plays, otherwise the effect would sit on the model
    // about to be destroyed.
    activeListLevel();
    if (eng::GameObject* model = buildingGO.get()) Funstion::EffectBuilingUpgrade(model->transform());
    activeMachine();
    if (auto* control = getComponent<BuildingUnlockControl>()) control->clear();
}

void Bank::ChangeManager(eng::GameObject*, std::string, int)
{
    // activeMachine places the manager too, but returns before that at level 0 or below; this call
    // covers those levels.
    swampManager();
    activeMachine();
}
