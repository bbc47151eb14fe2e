// The upgrade dialog of one building: name and level, build time, the outputs of this level
// against the next, the manager row and the price as need/have cells; its button pays the
// price, takes a builder and starts the construction.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/ItemManager.h"
#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <optional>
#include <string>

class BuildingUnlockControl;

class DialogUpgrade : public eng::Component {
public:
    eng::Ref<eng::GameObject> outputPanel;
    // Parent of the cost cells; its parent is the price area.
    eng::Ref<eng::GameObject> upgradePanel;
    // Shown instead of the price area at the highest level.
    eng::Ref<eng::GameObject> maxPanel;
    eng::Ref<eng::GameObject> automaticPanel;
    eng::Ref<ItemManager> itemManager;
    // An output row with the children "icon" (image) and "txt" (text), and optionally "plate"
    // (image) behind the text.
    eng::Template itemPrelab;
    // The plate a row shows while its change is red (a larger consumption), and the text's ink
    // on it; and the light plate behind a green change. Either colour reads against its plate,
    // neither against the cream panel.
    eng::Color plateRed{0.23f, 0.16f, 0.12f, 1.0f};
    eng::Color inkOnPlate{1.0f, 0.97f, 0.9f, 1.0f};
    eng::Color plateGreen{1.0f, 1.0f, 1.0f, 1.0f};
    // A need/have cell.
    eng::Template itemUpgradePrelab;
    // The separator after the cycle-time row, and the spacer between two cost cells.
    eng::Template arrow;
    eng::Template space;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> decription;
    eng::Ref<eng::Text> skilltxt;
    // The light plate behind the skill line, so its green seconds read (they do not on cream);
    // shown with the line.
    eng::Ref<eng::Image> skillPlate;
    eng::Ref<eng::Text> techtxt;
    eng::Ref<eng::Text> outputTxt;
    eng::Ref<eng::Text> buttonTxt;
    eng::Ref<eng::Text> timeUpgradeTxt;
    // The building shown; kept after closing.
    eng::Ref<BuildingBean> buildingBean;
    // False for the first moments after each opening, so the tap that opened it cannot close it.
    bool canClose = false;

    static constexpr double kCloseGuardSeconds = 0.3;
    static constexpr const char* kDefaultClickSound = "Click_Mechanical_00";
    static constexpr const char* kBuildSound = "hammer-on-wood";
    // From this hall level on, a click without a free builder is silent.
    static constexpr int kSilentBuilderHallLevel = 3;

    // Opens the dialog for a building; nothing while its construction runs.
    void show(BuildingBean& bean);
    void onUpgradeClick();
    void onClose();
    void onManagerClick();
    void setupManager();

    void audioClickStart();
    void initSkill();
    // One output row; change is the difference the next level brings.
    void fill(PlayerManager::GameItem item, float amount, eng::GameObject* panel, float change);
    void fillCityHall();
    void initPanelUpgrade();
    void fillItemNeed(PlayerManager::GameItem item, int amount);

    // What an upgrade click does, for callers and tests that need the reason.
    enum class ClickResult { MaxLevel, NoBuilding, UnderConstruction, NotEnoughResource, NoBuilder, Paid };
    ClickResult lastClick() const { return lastClick_; }

    // The build time as the dialog shows it: hh:mm:ss from an hour on, else mm:ss.
    static std::string timeText(int seconds);
    // The text of an output row: the amount and the coloured change.
    static std::string rowText(float amount, float change);
    // Multiplies by 100, rounds half to even and divides again, in single precision.
    static float roundTwoDecimals(float value);
    // The row item's tech bonus for a kind (added to amounts, taken off cycle times); none
    // when the kind has no tech for that row.
    static std::optional<int> bonusTechRow(PlayerManager::GameItem item, PlayerManager::GameItem kind);
    // The kind's tech rows whose levels the tech count adds up.
    static std::vector<int> techRowsOf(PlayerManager::GameItem kind);
    // The kind's tech row that lengthens its vehicles' lives; none for other kinds.
    static std::optional<int> skillTechRow(PlayerManager::GameItem kind);

protected:
    void onApplicationPause(bool paused) override;

private:
    eng::Routine allowCloseAfter(double seconds);
    eng::Routine closeWhenAllowed();
    ClickResult upgradeClick();
    void fillOutputs(const BuildingBean& bean);
    // An output row's text, with the plate and ink its colours read on.
    void showRowText(eng::GameObject& row, const std::string& text);
    void showPriceArea(bool shown);
    BuildingUnlockControl* controlOf(const BuildingBean& bean) const;
    static float techValue(int row);
    static int techLevel(int row);
    eng::RoutineId guardRoutine_ = 0;
    bool guardRunning_ = false;
    bool closePending_ = false;
    ClickResult lastClick_ = ClickResult::NoBuilding;
};
