// The steps every producing building kind shares: when a cycle is due, which input is short,
// how consumption and yield are posted, and the level visuals that stack up or drop in.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/GameItem.h"

#include "platform/Ref.h"
#include "platform/Template.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace eng {
class GameObject;
}
class BuildingParrent;
class Nofi;
namespace eng {
class Sprite;
}

class ProductionCycle {
public:
    // The periodic idiom: due once the seconds since the scene loaded reach nextDue; the next
    // due time then becomes their whole part plus period. It is set before the cycle is tested,
    // so a refused cycle waits a whole period, and a long frame catches nothing up.
    static bool takeDue(float& nextDue, float period);

    // The first input whose stock does not cover what one cycle consumes; none when all do.
    static const BuildingBean::Items* firstShortInput(const std::vector<BuildingBean::Items>& inputs);

    // The sprite of an item; none when the player state or its sprite list lacks it.
    static const eng::Sprite* itemSprite(GameItem item);
    // The shortage marker shows the short item; hidden again once a cycle has its inputs.
    static void showShortage(Nofi* marker, GameItem item);
    static void hideShortage(Nofi* marker);
    // The input check of a due cycle: false with the first short item on the marker, true with
    // the marker hidden when every stock covers its input.
    static bool checkInputs(Nofi* marker, const std::vector<BuildingBean::Items>& inputs);

    // A stock change with its floating yield text over the building: the text first, then the
    // change through the counters.
    static void post(eng::GameObject* building, GameItem item, int amount);

    // The level's parts stacked up: entry 0, then entries 0 .. level / step that exist. Parts
    // once shown stay shown.
    static void showStackedParts(const BuildingParrent& building, int level, int step);
    // The drop-in of the part entry index, when the building has one there.
    static void dropInPart(const BuildingParrent& building, int index);

    // The level written under the building's id, as a finished construction leaves it.
    static void saveLevel(const BuildingBean& bean);
    // The stocks an upgrade changed, written with its level: residents and free electricity
    // are only ever added when an upgrade finishes, so a crash before the next pause would
    // lose them for good.
    static void saveStocks(std::initializer_list<GameItem> items);

    // The swapped model: the one shown is destroyed and a copy of models[min(index, count - 1)]
    // is made under the building; none when the kind has no models.
    static eng::GameObject* swapModel(BuildingParrent& building, eng::Ref<eng::GameObject>& shown,
                                      const std::vector<eng::Template>& models, int index);

    // The current value of a tech row; 0 when the catalogue lacks the row.
    static float techValue(int row);
    // The number of entry index of a list; 0 when the list has no such entry.
    static int numberAt(const std::vector<BuildingBean::Items>& items, std::size_t index);
    // The first steps of a refresh: mask and other object by the level; false below level 1,
    // where the refresh stops.
    static bool refreshBuilt(BuildingParrent& building);
    // The first steps of every kind's table build: both lists cleared, then price rows
    // 0 .. rows - 1 from priceAt.
    static void beginTables(BuildingBean& bean, int rows, BuildingBean::BUpgrade (*priceAt)(int));
    // Production rows 0 .. rows of a kind that eats food for coin: row 0 all nothing, rows
    // 1 .. rows - 1 by the rule (food foodPerLevel x u x L, coin coinPerLevel x u x L, machines
    // L / divisor + 1, times from firstTime down by step), and the last row with the rule's
    // amounts one level on and the machines of the row before it. withCar puts a car before
    // the coin in the outputs.
    static void appendFoodForCoinRows(BuildingBean& bean, int rows, float firstTime, float step, int divisor,
                                      int foodPerLevel, int coinPerLevel, bool withCar);
    // The construction times of the kind's control: getListTime(rows + 3, start, per).
    static void setListTime(BuildingParrent& building, int rows, int start, int per);
    // The refresh of a built producer: mask and other object, then its stacked parts; the row
    // of its level, or none below level 1 (where only mask and other object are set).
    static const BuildingBean::BUnlock* refreshRow(BuildingParrent& building, int step);
    // The row of a built building whose cycle is due now (cycle time less timeOff); none
    // otherwise.
    static const BuildingBean::BUnlock* dueRow(BuildingParrent& building, float& nextDue, float timeOff = 0.0f);
    // A finished construction: the level saved, the kind's refresh, the drop-in of the part at
    // level / step, and the build place and trees cleared.
    static void upgrade(BuildingParrent& building, const std::function<void()>& refresh, int step);
};
