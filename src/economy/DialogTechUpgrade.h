// The tech screen: every tech upgrade as a row that shows its bonus, its levels and the price
// of the next level, bought for coin. Made once under the HUD root, then shown and hidden.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ScrollRect.h"
#include "platform/Template.h"

class DialogTechUpgrade : public eng::Component {
public:
    static constexpr const char* kName = "DialogTechUpgrade";
    static constexpr const char* kTemplatePath = "DialogTechUpgrade";
    // Height of one row and the gap to the next, in HUD units.
    static constexpr float kRowHeight = 200.0f;
    static constexpr float kRowGap = 14.0f;

    // Parent of the rows.
    eng::Ref<eng::GameObject> grid;
    eng::Template itemPrelab;
    // The list's scroll view: only the rows in and next to it stay active, so an open screen
    // costs a frame what its visible rows cost.
    eng::Ref<eng::ScrollRect> scroll;

    // Opens the screen: holds the modal flag, and makes the screen at its first opening.
    static void ShowDialog();
    // The close button: lets the modal flag go and hides the screen.
    void onClose();
    // Hides an open screen and keeps the modal flag held, for a dialog that takes the screen's
    // place and holds the flag itself.
    static void Hide();
    // Hides an open screen and lets the modal flag go with it, for a dialog that closes the
    // screen on the player's behalf and leaves nothing modal behind.
    static void HideAndRelease();
    // The screen's object under the HUD root, none before its first opening.
    static eng::GameObject* find();

    // Activates the rows within a row of the view and deactivates the others.
    void showRowsInView();

protected:
    void start() override;
    void onEnable() override;
};
