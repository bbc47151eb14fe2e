// The building list: a side panel with one entry per kind of building, whose taps guide the
// camera to that kind's open buildings one after another.
#pragma once

#include "economy/BuildingManager.h"

#include "platform/CameraController2D.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

#include "platform/Math.h"

#include <optional>
#include <string>

class DialogBuilding : public eng::Component {
public:
    eng::Ref<eng::GameObject> grid;
    // An entry: a button with the children "icon" (image), "name" and "des" (texts), and
    // optionally "plate" (image) behind the name.
    eng::Template itemPrelab;
    // The plate behind a name whose line shows the red of "locked" or of a kind whose open
    // sites are all built, and the name's ink on it: the red reads against the dark plate,
    // not against the light row. Other names show no plate and keep their own ink.
    eng::Color plateRed{0.23f, 0.16f, 0.12f, 1.0f};
    eng::Color inkOnPlate{1.0f, 0.97f, 0.9f, 1.0f};

    // Local x of the panel when shown, and when slid out of view, on a tall screen; a wide
    // one shows it at its left edge (kWideMargin in), below the tutorial's talking panel.
    static constexpr float kShownX = -474.0f;
    static constexpr float kHiddenX = -810.0f;
    static constexpr float kWideMargin = 20.0f;
    static constexpr float kSlideSeconds = 0.3f;

    // Where the panel's left edge goes for the screen's shape.
    float shownX() const;
    float hiddenX() const;

    void onShow();
    void onClose();
    // The tap on the entry of a group: the camera goes to the group's next open building.
    void onEntryClick(std::string tagName);

    // The entry's name line: the kind's name and its built/total counts, or "locked".
    static std::string nameText(const BuildingManager::BuildingTagsBean& group);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

private:
    BuildingManager* registry() const;
    void refreshNames();
    // The entry's name line, and its plate and ink by whether the line shows red.
    void showName(eng::GameObject& entry, const BuildingManager::BuildingTagsBean& group);
    eng::Routine hideAfterSlide(float seconds);
    // While the list is open the view may go past the map's left edge by the width the list
    // covers, so a site in the left column can be brought beside the list, not behind it.
    void widenViewBehindList();
    void restoreView();
    bool closing_ = false;
    std::optional<eng::Bounds2D> savedBounds_;
    bool widened_ = false;
    // The names' own ink, as the entry's layout gives it.
    eng::Color inkPlain_{0.0f, 0.0f, 0.0f, 1.0f};
};
