/*
 * Gathers the scene's buildings into groups by tag when it starts, and answers questions about a
 * group from them. Levels are read from the building records at each query, while the open and
 * built counts are stored and change only when countBuildings() runs. After levels change,
 * reCheckNumberBuildings() brings those counts up to date.
 */
#include "economy/BuildingManager.h"

#include "economy/PlayerManager.h"

#include "platform/Scene.h"

BuildingBean* BuildingManager::beanOf(const eng::Ref<eng::GameObject>& building)
{
    eng::GameObject* go = building.get();
    return go ? go->getComponent<::BuildingBean>() : nullptr;
}

void BuildingManager::BuildingTagsBean::countBuildings()
{
    // Both counts start over, so repeated calls don't add up. A building at level 3 counts in
    // both, one at 0 only as open, one at -1 in neither.
    numberBuildingUnlocked = 0;
    numberBuildingUnlocked_Builded = 0;
    for (const eng::Ref<eng::GameObject>& building : buildings) {
        const ::BuildingBean* bean = beanOf(building);
        if (!bean) continue;
        if (bean->level >= 0) ++numberBuildingUnlocked;
        if (bean->level > 0) ++numberBuildingUnlocked_Builded;
    }
}

eng::GameObject* BuildingManager::BuildingTagsBean::getSelectBuinding()
{
    // One lap at most: the counts can be older than the buildings, and a lap that finds no
    // open building must not spin.
    for (int tries = 0; numberBuildingUnlocked != 0 && tries < totalBuildings; ++tries) {
        if (SelectIndex >= totalBuildings) SelectIndex = 0;
        const eng::Ref<eng::GameObject>& building = buildings[static_cast<std::size_t>(SelectIndex)];
        // The cursor moves on before the test, so the next call starts after the building returned
        // here. In a group of three it goes from 2 to 3, and the following call wraps it to 0.
        ++SelectIndex;
        const ::BuildingBean* bean = beanOf(building);
        if (bean && bean->level >= 0) return building.get();
    }
    return nullptr;
}

void BuildingManager::start()
{
    // Without a player the groups are still built, but their icons stay unset.
    const PlayerManager* player = PlayerManager::instane.get();
    for (std::string_view tag : kTags) {
        BuildingTagsBean group;
        group.tagName = std::string(tag);
        for (eng::GameObject* go : scene().findGameObjectsWithTag(tag)) group.buildings.emplace_back(go);
        if (!group.buildings.empty()) {
            group.buildingBean = beanOf(group.buildings.front());
            group.totalBuildings = static_cast<int>(group.buildings.size());
            if (const ::BuildingBean* first = group.buildingBean.get(); first && player) {
                const auto index = static_cast<std::size_t>(first->iconBuilding);
                if (index < player->ListGameItemSprite.size()) group.icon = player->ListGameItemSprite[index];
            }
            group.countBuildings();
        }
        // A tag with no buildings still gets its group, which keeps group positions equal to tag
        // positions for getABuildingByIndex().
        listBuildingTags.push_back(std::move(group));
    }
}

int BuildingManager::getValuePerMinuse(std::string_view tag) const
{
    for (const BuildingTagsBean& group : listBuildingTags) {
        if (group.tagName != tag) continue;
        int sum = 0;
        for (const eng::Ref<eng::GameObject>& building : group.buildings)
            if (const ::BuildingBean* bean = beanOf(building); bean && bean->level > 0) sum += bean->ValuePerMinus();
        return sum;
    }
    return 0;
}

BuildingManager::BuildingTagsBean* BuildingManager::getBuildingTagsBean(std::string_view tag)
{
    // The pointer leads into the vector itself, so it holds only until the list grows or is
    // replaced.
    for (BuildingTagsBean& group : listBuildingTags)
        if (group.tagName == tag) return &group;
    return nullptr;
}

BuildingBean* BuildingManager::getABuildingByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(listBuildingTags.size())) return nullptr;
    ::BuildingBean* lastOpen = nullptr;
    for (const eng::Ref<eng::GameObject>& building : listBuildingTags[static_cast<std::size_t>(index)].buildings) {
        ::BuildingBean* bean = beanOf(building);
        if (!bean || bean->level < 0) continue;
        // With levels -1, 2 and 0, where the second is under construction, the third is returned.
        if (!bean->isConstructionRunning()) return bean;
        lastOpen = bean;
    }
    return lastOpen;
}

void BuildingManager::reCheckNumberBuildings()
{
    // Only the counts are renewed; the members of each group stay those found at start.
    for (BuildingTagsBean& group : listBuildingTags) group.countBuildings();
}
