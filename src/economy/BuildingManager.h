// The scene's registry of buildings: one group per building tag with its counts, the summed
// income figure of a kind and the building to guide the player to.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class BuildingManager : public eng::Component {
public:
    // The buildings of one scene tag, gathered once when the registry starts.
    class BuildingTagsBean {
    public:
        std::string tagName;
        std::vector<eng::Ref<eng::GameObject>> buildings;
        // The record of the first building: the group's name, icon and description.
        eng::Ref<::BuildingBean> buildingBean;
        // Open or built (level >= 0), and built (level > 0).
        int numberBuildingUnlocked = 0;
        int numberBuildingUnlocked_Builded = 0;
        int totalBuildings = 0;
        eng::Sprite icon;
        // Cursor of the round-robin pick.
        int SelectIndex = 0;

        const std::string& TagName() const { return tagName; }
        const std::vector<eng::Ref<eng::GameObject>>& Buildings() const { return buildings; }
        ::BuildingBean* BuildingBean() const { return buildingBean.get(); }
        int NumberBuildingUnlocked() const { return numberBuildingUnlocked; }
        int NumberBuildingUnlocked_Builded() const { return numberBuildingUnlocked_Builded; }
        int TotalBuildings() const { return totalBuildings; }
        const eng::Sprite& Icon() const { return icon; }
        void setIcon(eng::Sprite value) { icon = std::move(value); }

        // Recounts the open and built buildings from their levels now.
        void countBuildings();
        // The next open building of the group in turn; none when none is open.
        eng::GameObject* getSelectBuinding();
    };

    // The scene tags, in the order of the groups.
    static constexpr std::array<std::string_view, 21> kTags = {
        "CityHall", "PowerPlant", "House",       "HouseResident",   "Bank",           "Farming",
        "Lumber",   "SawHill",    "Coffee",      "Park",            "School",         "MineFactory",
        "SuperMarket", "Wonder",  "Hotel",       "OilPumb",         "BoltFactory",    "SailboatFactory",
        "TrawlerFactory", "CruiseShipFactory", "CargoShipFactory"};

    std::vector<BuildingTagsBean> listBuildingTags;

    std::vector<BuildingTagsBean>& ListBuildingTags() { return listBuildingTags; }
    const std::vector<BuildingTagsBean>& ListBuildingTags() const { return listBuildingTags; }

    // The summed income figure of the built buildings of the first group with that tag; 0
    // when no group has it.
    int getValuePerMinuse(std::string_view tag) const;
    BuildingTagsBean* getBuildingTagsBean(std::string_view tag);
    // In the group at index: the first open building without a running construction; when
    // every open one is under construction the last open one; none when none is open.
    ::BuildingBean* getABuildingByIndex(int index) const;
    void reCheckNumberBuildings();

    // The building's record, none for a building that has gone.
    static ::BuildingBean* beanOf(const eng::Ref<eng::GameObject>& building);

protected:
    void start() override;
};
