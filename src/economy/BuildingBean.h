// The record of one building: its id, level, texts, manager and level tables.
#pragma once

#include "economy/GameItem.h"
#include "foundation/WordIDs.h"

#include "platform/Component.h"

#include <string>
#include <utility>
#include <vector>

class BuildingBean : public eng::Component {
public:
    // One amount of one item; inputs of a production row carry negative amounts.
    struct Items {
        GameItem item = GameItem::coin;
        int number = 0;

        Items() = default;
        Items(GameItem item, int number) : item(item), number(number) {}
    };

    // The price of one level step.
    struct BUpgrade {
        std::vector<Items> listItem;

        BUpgrade() = default;
        explicit BUpgrade(std::vector<Items> listItem) : listItem(std::move(listItem)) {}
    };

    // The production row of one level; row 0 belongs to the unbuilt site.
    struct BUnlock {
        float timeProduct = 0.0f;
        int machines = 0;
        int tech = 0;
        // Empty when a cycle consumes nothing.
        std::vector<Items> listInput;
        std::vector<Items> listOutput;

        BUnlock() = default;
        BUnlock(float timeProduct, int machines, int tech, std::vector<Items> listInput, std::vector<Items> listOutput)
            : timeProduct(timeProduct), machines(machines), tech(tech), listInput(std::move(listInput)),
              listOutput(std::move(listOutput))
        {
        }
    };

    // Level meanings: -1 locked site, 0 open and not built, 1..highestLevel() built.
    static constexpr int kLevelLocked = -1;
    static constexpr int kLevelUnbuilt = 0;
    // managerID values that are no manager record.
    static constexpr int kNoManager = -1;
    static constexpr int kTakesNoManager = -2;

    std::string idBuilding;
    int level = 0;
    WordIDs nameOfBuildingID{};
    WordIDs descriptionShortID{};
    WordIDs descriptionID{};
    WordIDs descriptionSkillID{};
    WordIDs outputTitleID{};
    int levelOfSkill = 0;
    int managerID = kNoManager;
    std::string audioClick;
    GameItem icon = GameItem::coin;
    GameItem iconBuilding = GameItem::coin;
    // listUpgrade[k] buys the step from level k to k + 1.
    std::vector<BUpgrade> listUpgrade;
    // listUnlock[L] is the production row of level L (one more row than listUpgrade).
    std::vector<BUnlock> listUnlock;
    int valuePerMinus = 0;

    int ValuePerMinus() const { return valuePerMinus; }
    void setValuePerMinus(int value) { valuePerMinus = value; }

    // The number of cost rows: the highest level a built building reaches.
    int highestLevel() const { return static_cast<int>(listUpgrade.size()); }
    bool isHighestLevel() const { return level >= highestLevel(); }
    // The price of the next level; none at the highest level or outside the table.
    const BUpgrade* nextPrice() const;
    // The production row of the current level; none outside the table.
    const BUnlock* currentRow() const;

    // Save keys of this building.
    const std::string& levelKey() const { return idBuilding; }
    std::string managerKey() const { return idBuilding + "Manager"; }
    std::string buildingTimeStartKey() const { return idBuilding + "BuildingTimeStart"; }
    std::string buildingTimeEndKey() const { return idBuilding + "BuildingTimeEnd"; }
    // A construction of this building runs while its end time is saved.
    bool isConstructionRunning() const;

    // Reads the level and manager from the save file, once; the scene values are the defaults.
    // Components that read the level in their own wake or enable step call it first, because
    // the order of wake steps on one object is the order the components were added in.
    void ensureLoaded();
    // Keeps a saved level inside the kind's table once the table is built: a damaged or
    // outdated save must not point past the last row.
    void clampLevelToTable();

protected:
    void awake() override;

private:
    bool loaded_ = false;
};
