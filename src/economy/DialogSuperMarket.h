// The supermarket's orders dialog: two fixed order slots renewed every ten minutes, their
// rows, the countdown to the next renewal and the way to the supermarket's upgrade dialog.
// Created once from its template under the HUD root, then shown and hidden.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <array>
#include <optional>
#include <string>

class DialogSuperMarket_Item;

class DialogSuperMarket : public eng::Component {
public:
    eng::Ref<eng::Text> timeNewComingTxt;
    // Time until the next renewal, counted down each second while the dialog shows.
    eng::TimeSpan travelTime_Total;
    // Parent of the order rows.
    eng::Ref<eng::GameObject> grid;
    // An order row carrying a DialogSuperMarket_Item.
    eng::Template itemPrelab;
    eng::Ref<BuildingBean> buildingBean;
    // Shown while there is no order row.
    eng::Ref<eng::GameObject> notorder;
    // Next whole second of the tick.
    int time = 0;

    static constexpr const char* kName = "DialogSuperMarket";
    static constexpr const char* kTemplatePath = "Tolvane/DialogSuperMarket";
    // Save keys: the next renewal, and the two slots whose keys are the slot name followed by
    // "_ID", "_Rewand", "_ProductNumber" and "_Time".
    static constexpr const char* kTimeNewComingKey = "TimeNewComing";
    static constexpr std::array<const char*, 2> kSlots = {"MarketProduct1", "MarketProduct2"};
    static constexpr double kRenewalSeconds = 600.0;
    // A renewal found overdue at an opening, while an order is held, waits this long instead.
    static constexpr double kOverdueRenewalSeconds = 15.0;
    // Between emptying the offered slots and filling them again: the old rows slide away.
    static constexpr float kRefillDelay = 1.4f;
    // Where each slot's row stands in the grid (local y), slot 1 on top; on a wide screen the
    // rows stand side by side (local x), slot 1 on the left.
    static constexpr std::array<float, 2> kSlotY = {250.0f, -250.0f};
    static constexpr std::array<float, 2> kSlotWideX = {-470.0f, 470.0f};
    static constexpr const char* kUpgradeRunningText = "Building upgrade in progress";

    // Opens the dialog for the supermarket; nothing without a HUD root.
    static void Show(BuildingBean& buildingBean);
    // Hides the dialog when it exists; the modal flag stays as the caller has it.
    static void Hide();
    // The dialog in the scene, none before its first opening.
    static DialogSuperMarket* find();

    // The close button: the modal flag off, the location marker gone, then hidden.
    void onClose();
    void OnUpgradeClick();
    // Empties the offered slots, fills the empty ones with new orders and shows them after
    // delay seconds of game time (at once for 0).
    void reloadOrder(float delay);
    // Adds the row of a slot that holds an order and has no row yet.
    void fill(const std::string& slot);

    // The row of a slot, none when it has none (a row sliding away counts as none).
    DialogSuperMarket_Item* rowOf(const std::string& slot) const;
    // The catalogue index saved for a slot, kept within the catalogue; none without an order
    // or a catalogue.
    static std::optional<int> savedProductIndex(const std::string& slot);

    // "New order coming in: 09m 59s": the renewal countdown's text.
    static std::string renewalText(eng::TimeSpan left);
    // The three forms of a duration: seconds below a minute, then minutes and seconds, then
    // hours and minutes; leadingZeros writes every part with two digits.
    static std::string durationText(eng::TimeSpan d, bool leadingZeros);

protected:
    void start() override;
    void onEnable() override;
    void update() override;

private:
    // Each showing: the pop-in, the modal flag and the slots read back.
    void onShown();
    void fillAll();
    eng::Routine fillAfter(float delay);
    bool started_ = false;
};
