// The HUD root: parent of every dialog and toast, and owner of the reward and cost effects,
// the location marker over a selected building and the camera move after a construction.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

#include <vector>

class UIControl : public eng::Component {
public:
    // Icons of a reward effect when the caller does not say how many.
    static constexpr int kDefaultIcons = 6;

    eng::Ref<eng::GameObject> locationGO;
    eng::Template locationPrelab;
    inline static eng::Ref<UIControl> instane;
    eng::Ref<eng::Camera> cameraMain;
    // Button icons and backgrounds of the confirm dialog, by index.
    std::vector<const eng::Sprite*> iconList;
    std::vector<const eng::Sprite*> buttonBgList;
    eng::Template dialogLevelUp;
    // The HUD icons the reward icons fly to.
    eng::Ref<eng::GameObject> iconCoinZone;
    eng::Ref<eng::GameObject> iconWorkerZone;
    eng::Ref<eng::GameObject> iconFoodZone;
    eng::Ref<eng::GameObject> iconWoodZone;
    eng::Ref<eng::GameObject> iconHappyZone;
    eng::Ref<eng::GameObject> iconWoodBoardZone;
    eng::Ref<eng::GameObject> iconOilZone;
    eng::Ref<eng::GameObject> iconBoltZone;
    eng::Ref<eng::GameObject> iconStoneZone;
    eng::Ref<eng::GameObject> iconDiamondZone;
    // Upgrade particles; kept for the scene data, never played.
    eng::Ref<eng::GameObject> UpgradeEffect;
    eng::Ref<eng::GameObject> pauseButton;
    eng::Ref<eng::GameObject> uiPanel;
    eng::Template coinCashPrelab;
    eng::Ref<eng::GameObject> diamondZone;
    // One group of buildings per city-hall level.
    std::vector<eng::Ref<eng::GameObject>> listBuildingGroup;
    eng::Template itemEffectPrelab;
    // Where the flying icons live: a layer drawn above the HUD, first in the scene so that on
    // a scene end its icons credit their rewards while the counters still listen.
    eng::Ref<eng::GameObject> effectLayer;

    // Reward: icons pop out at target (or the camera), scatter, then fly to the item's HUD
    // icon; the first icon carries num and credits it when it arrives.
    void EffectAddItem(eng::Transform* target, PlayerManager::GameItem gameItem, int num, bool centerOfCamera);
    void EffectAddItem(eng::Transform* target, PlayerManager::GameItem gameItem, int num, int numOfEffect,
                       bool centerOfCamera);
    // Cost: one icon flies from the item's HUD icon to target; it carries nothing.
    void EffectSubItem(eng::Transform* target, PlayerManager::GameItem gameItem);
    void showLocation(const eng::Transform& target);
    void removeLocation();
    // Opens the level-up dialog for the hall's new level once the tutorial has ended, beneath
    // the offline-earnings dialog when that shows.
    void showDialogLevelup(BuildingBean::BUnlock bUnlock, int level);
    // Centres the camera on a finished building, unless the upgrade dialog is showing.
    void moveToBuildingDone(const eng::Transform& building);

    // The HUD icon that rewards of the item fly to: the coin icon for items without their own.
    eng::GameObject* flyTargetOf(PlayerManager::GameItem gameItem) const;

protected:
    void awake() override;
    void start() override;

private:
    eng::GameObject* spawnIcon(eng::Vec3 position, PlayerManager::GameItem gameItem, int num);
    eng::Vec3 cameraPosition() const;
    eng::Routine holdPanning(float seconds);
    eng::Routine openDialogLevelup(BuildingBean::BUnlock bUnlock, int level);
};
