// The construction control of a building site: locked or open by the hall level, starts and
// resumes constructions, and shows a marker when the next level is affordable.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/BuildingTimeUnlock.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BuildingUnlockControl : public eng::Component {
public:
    // The hall level from which the site is open; the parent object's name replaces it.
    int unlockByHallLevel = 1;
    eng::Template treesPrelab;
    eng::Ref<eng::GameObject> trees;
    eng::Template buildPlacePrelab;
    eng::Ref<eng::GameObject> buildPlace;
    eng::Ref<BuildingBean> buildingBean;
    eng::Template buildingTimeUnlockPrelab;
    eng::Ref<eng::GameObject> buildingTimeUnlock;
    float buildEffectScale = 1.0f;
    // listTime[L]: seconds of the construction from level L to L + 1.
    std::vector<int> listTime;
    eng::Ref<eng::GameObject> notyUpgradeGo;
    // Next whole second of the marker check.
    int time = 0;

    const std::vector<int>& ListTime() const { return listTime; }
    void setListTime(std::vector<int> times) { listTime = std::move(times); }

    // The name the tutorial looks for on an open site's build place.
    static constexpr std::string_view kBuildPlaceName = "BuildI";
    // How long a construction lasts while the first-run tutorial runs.
    static constexpr int kTutorialSeconds = 3;

    // Starts the construction of the next level; does nothing while one runs.
    void startBuilding();
    // Removes the build place and the trees (after an upgrade, for every kind but the hall).
    void clear();
    // Re-tests the lock against the hall level (the unlock is never saved).
    void activeInit();
    void onCityHallUpgraded(eng::GameObject* obj, std::string param, int param2);

    // The hall level a site's parent name gives ("4" opens at hall level 4); none for any
    // other text.
    static std::optional<int> unlockLevelFromName(std::string_view name);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    BuildingTimeUnlock* countdown() const;
    // The running countdown, or a new one from the template; none without a template.
    BuildingTimeUnlock* ensureCountdown();
    void checkUpgradeMarker();
    bool listening_ = false;
};
