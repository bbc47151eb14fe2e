/*
 * Gives building kinds the shared steps of a production cycle: tables, look, timing, input checks,
 * announcements and saving. It keeps no state of its own: nextDue and the shown model belong to
 * the caller, the stocks to PlayerManager. Tables come first: beginTables empties them and
 * appendFoodForCoinRows adds level rows. After that dueRow yields the row of a cycle that is due,
 * and checkInputs tells whether the stocks cover its inputs and sets the shortage marker to match.
 */
#include "economy/ProductionCycle.h"

#include "economy/BuildingParrent.h"
#include "economy/BuildingTables.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/Nofi.h"

#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <cmath>
#include <cstdlib>
#include <string>

bool ProductionCycle::takeDue(float& nextDue, float period)
{
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < nextDue) return false;
    // Counting from the whole second keeps late frames from adding up: a call at 12.7 with a
    // period of 5 sets 17, not 17.7. However long the gap was, one call grants one cycle.
    nextDue = std::floor(now) + period;
    return true;
}

const BuildingBean::Items* ProductionCycle::firstShortInput(const std::vector<BuildingBean::Items>& inputs)
{
    for (const BuildingBean::Items& input : inputs) {
        // Held wide: the magnitude of the most negative int does not fit an int.
        const long long needed = std::llabs(static_cast<long long>(input.number));
        // Only the size counts, as inputs may be stored negative: -30 food against a stock of 20
        // is short. The first short input in list order is reported, and the pointer leads into
        // the caller's list.
        if (PlayerManager::getItemValueById(input.item) < needed) return &input;
    }
    return nullptr;
}

const eng::Sprite* ProductionCycle::itemSprite(GameItem item)
{
    PlayerManager* player = PlayerManager::instane.get();
    const int index = static_cast<int>(item);
    if (!player || index < 0 || index >= static_cast<int>(player->ListGameItemSprite.size())) return nullptr;
    return &player->ListGameItemSprite[static_cast<std::size_t>(index)];
}

void ProductionCycle::showShortage(Nofi* marker, GameItem item)
{
    if (!marker) return;
    marker->setIcon(itemSprite(item));
    marker->gameObject()->setActive(true);
}

void ProductionCycle::hideShortage(Nofi* marker)
{
    if (marker && marker->gameObject()->activeSelf()) marker->gameObject()->setActive(false);
}

// Announces a change but makes none: this method itself touches no stock.
void ProductionCycle::post(eng::GameObject* building, GameItem item, int amount)
{
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, building, Funstion::getDau(amount),
                               static_cast<int>(item));
    EventManager::TriggerEvent(EventNames::updateItemUI, building, std::string(PlayerManager::gameItemName(item)),
                               amount);
}

void ProductionCycle::showStackedParts(const BuildingParrent& building, int level, int step)
{
    const auto& parts = building.listUnlockByLevel;
    if (parts.empty() || step <= 0) return;
    if (eng::GameObject* first = parts.front().get()) first->setActive(true);
    // Level 12 at step 5 gives 2, so parts 0, 1 and 2 are on. Parts are only switched on here, not
    // off, and empty entries are skipped.
    const int last = level / step;
    for (int i = 0; i <= last && i < static_cast<int>(parts.size()); ++i)
        if (eng::GameObject* part = parts[static_cast<std::size_t>(i)].get()) part->setActive(true);
}

void ProductionCycle::dropInPart(const BuildingParrent& building, int index)
{
    const auto& parts = building.listUnlockByLevel;
    if (index < 0 || index >= static_cast<int>(parts.size())) return;
    if (eng::GameObject* part = parts[static_cast<std::size_t>(index)].get())
        Funstion::EffectBuilingUpgrade(part->transform());
}

void ProductionCycle::saveLevel(const BuildingBean& bean) { eng::SaveFile::save(bean.levelKey(), bean.level); }

void ProductionCycle::saveStocks(std::initializer_list<GameItem> items)
{
    for (GameItem item : items) {
        switch (item) {
        case GameItem::people:
            eng::SaveFile::save<int>("people", PlayerManager::people);
            eng::SaveFile::save<int>("peopleuse", PlayerManager::peopleuse);
            break;
        case GameItem::electric: eng::SaveFile::save<int>("electricUse", PlayerManager::electricUse); break;
        // Other items are passed over silently; PlayerManager::save writes the rest of the stocks.
        default: break;
        }
    }
}

// The old model goes first and shown is emptied at once, so the early returns leave no reference
// to a destroyed object. The index is clamped: of three models, 7 picks the last and -1 the first.
eng::GameObject* ProductionCycle::swapModel(BuildingParrent& building, eng::Ref<eng::GameObject>& shown,
                                            const std::vector<eng::Template>& models, int index)
{
    if (eng::GameObject* old = shown.get()) building.scene().destroy(old);
    shown = nullptr;
    if (models.empty()) return nullptr;
    const int last = static_cast<int>(models.size()) - 1;
    const eng::Template& model = models[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
    if (!model) return nullptr;
    eng::GameObject* made = building.scene().instantiate(model, building.gameObject());
    shown = made;
    return made;
}

float ProductionCycle::techValue(int row)
{
    PlayerManager* player = PlayerManager::instane.get();
    if (!player || row < 0 || row >= static_cast<int>(player->listTechUpgrade.size())) return 0.0f;
    return player->listTechUpgrade[static_cast<std::size_t>(row)].getCurrentValue();
}

int ProductionCycle::numberAt(const std::vector<BuildingBean::Items>& items, std::size_t index)
{
    return index < items.size() ? items[index].number : 0;
}

bool ProductionCycle::refreshBuilt(BuildingParrent& building)
{
    building.checkMask();
    building.checkOtherObjectUnlock();
    return building.buildingBean && building.buildingBean->level > 0;
}

// The level must already be raised: it is saved as found. refresh comes before the drop-in, so
// that a part it switches on is there for the effect. At step 5, levels 5 to 9 all play it on part
// 1; step 0 plays none.
void ProductionCycle::upgrade(BuildingParrent& building, const std::function<void()>& refresh, int step)
{
    BuildingBean* bean = building.buildingBean.get();
    if (!bean) return;
    saveLevel(*bean);
    if (refresh) refresh();
    if (step > 0) dropInPart(building, bean->level / step);
    if (auto* control = building.getComponent<BuildingUnlockControl>()) control->clear();
}

bool ProductionCycle::checkInputs(Nofi* marker, const std::vector<BuildingBean::Items>& inputs)
{
    if (const BuildingBean::Items* shortItem = firstShortInput(inputs)) {
        showShortage(marker, shortItem->item);
        return false;
    }
    hideShortage(marker);
    return true;
}

// Must come before the unlock rows are appended, as both lists are emptied but only the prices are
// filled. priceAt counts from 0.
void ProductionCycle::beginTables(BuildingBean& bean, int rows, BuildingBean::BUpgrade (*priceAt)(int))
{
    bean.listUpgrade.clear();
    bean.listUnlock.clear();
    for (int k = 0; k < rows; ++k) bean.listUpgrade.push_back(priceAt(k));
}

void ProductionCycle::appendFoodForCoinRows(BuildingBean& bean, int rows, float firstTime, float step, int divisor,
                                            int foodPerLevel, int coinPerLevel, bool withCar)
{
    using Items = BuildingBean::Items;
    const auto outputs = [withCar](int car, int coin) {
        std::vector<Items> out;
        if (withCar) out.emplace_back(GameItem::car, car);
        out.emplace_back(GameItem::coin, coin);
        return out;
    };
    const int u = BuildingTables::baseUnit();
    // Level 0 gets a row of its own, with no amounts; the times have no entry for it, hence the L
    // - 1 below.
    bean.listUnlock.emplace_back(0.0f, 1, 1, std::vector<Items>{{GameItem::food, 0}}, outputs(0, 0));
    const std::vector<float> times = BuildingTables::cycleTimes(firstTime, step, rows);
    for (int L = 1; L <= rows; ++L) {
        // The last level jumps by two: with 10 rows, level 9 counts as 9 and level 10 as 11, for
        // food and coin alike. Its machines stay those of the row before.
        const int amountLevel = L < rows ? L : rows + 1;
        const int machines = L < rows ? BuildingTables::machinesAt(L, divisor) : bean.listUnlock.back().machines;
        bean.listUnlock.emplace_back(times[static_cast<std::size_t>(L - 1)], machines, 1,
                                     std::vector<Items>{{GameItem::food, -foodPerLevel * u * amountLevel}},
                                     outputs(1, coinPerLevel * u * amountLevel));
    }
}

void ProductionCycle::setListTime(BuildingParrent& building, int rows, int start, int per)
{
    if (auto* control = building.getComponent<BuildingUnlockControl>())
        control->setListTime(Funstion::getListTime(rows + 3, start, per));
}

const BuildingBean::BUnlock* ProductionCycle::refreshRow(BuildingParrent& building, int step)
{
    if (!refreshBuilt(building)) return nullptr;
    showStackedParts(building, building.buildingBean->level, step);
    return building.buildingBean->currentRow();
}

const BuildingBean::BUnlock* ProductionCycle::dueRow(BuildingParrent& building, float& nextDue, float timeOff)
{
    BuildingBean* bean = building.buildingBean.get();
    if (!bean || bean->level <= 0) return nullptr;
    const BuildingBean::BUnlock* row = bean->currentRow();
    // takeDue moves nextDue, so it comes last: a building without a level or a row must not use up
    // its turn. A product time of 10 with timeOff 1.5 makes a period of 8.5.
    if (!row || !takeDue(nextDue, row->timeProduct - timeOff)) return nullptr;
    return row;
}
