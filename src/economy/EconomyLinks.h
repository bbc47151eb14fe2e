// The calls the economy makes into the HUD effects, toasts, sound, dialogs and town figures
// that other parts of the game own: wired in one place, and watched in one place by tests.
#pragma once

#include "economy/GameItem.h"

#include "platform/Math.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
}
class BuildingBean;

class EconomyLinks {
public:
    // The HUD root's location marker, placed over a building.
    static std::function<void(eng::GameObject* target)> showLocation;
    // The upgrade dialog for a building, and the supermarket's order dialog.
    static std::function<bool()> isUpgradeDialogShown;
    static std::function<bool()> isBuildingListShown;
    static std::function<void(BuildingBean& bean)> openUpgradeDialog;
    static std::function<void(BuildingBean& bean)> openSuperMarket;
    // One icon flying from the item's counter to target; it carries no amount.
    static std::function<void(eng::GameObject* target, GameItem item)> effectSubItem;
    // Icons flying from `from` to the item's counter; the first credits num through
    // "updateItemUI" when it arrives.
    static std::function<void(eng::GameObject* from, GameItem item, int num, int icons, bool centred)> effectAddItem;
    // The camera moves to a building whose construction finished.
    static std::function<void(eng::GameObject* building)> moveToBuildingDone;
    // The standard short message.
    static std::function<void(const std::string& text, eng::Color color)> toast;
    static std::function<void(const std::string& sound)> playSound;
    // The firework of a finished construction, created at a world position.
    static std::function<void(eng::Vec3 position)> fireWork;
    // Whether the camera-focus setting asks to show a building when its construction ends.
    static std::function<bool()> focusCameraAfterBuild;
    // A town figure of a built building starts walking.
    static std::function<void(eng::GameObject* figure)> playFigureWalk;
    // Hide the tech screen and the supermarket's orders where they show, for a dialog that
    // takes their place; until the orders wire their own, the HUD root's child of that name
    // is hidden.
    static std::function<void()> hideTechUpgrade;
    static std::function<void()> hideSuperMarket;

    static constexpr eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr eng::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

    // Puts every link back to the game's own wiring.
    static void reset();
};
