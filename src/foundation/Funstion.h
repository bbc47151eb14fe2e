// Shared static helpers: short number texts, construction-time lists, angles, child removal,
// the building drop-in effect and centring the camera on a building.
#pragma once

#include "platform/Math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Transform;
}

class Funstion {
public:
    // Indexed by how many times an amount was divided by 1000.
    inline static const std::array<std::string_view, 6> suffixes = {"", "K", "M", "B", "T", "Q"};

    // Resource counters and need/have cells: one decimal, cut down ("1.9K" for 1990).
    static std::string ChangeNumber2(int amount);
    // Coin: two decimals for millions, else one decimal rounded half up from the two-decimal
    // cut ("2.0K" for 1990).
    static std::string ChangeNumber3(int amount);
    // Whole thousands or millions ("1K" for 1500).
    static std::string ChangeNumber(float amount);
    // ChangeNumber3 above a million, else ChangeNumber.
    static std::string ChangeNumberAuto(int amount);
    // Plain digits with a leading "-" when negative: the text of floating yield numbers.
    static std::string getDau(int value);
    // Construction seconds per level: the step grows by startTime every `per` entries.
    // Empty for a non-positive size or divisor.
    static std::vector<int> getListTime(int maxSize, int startTime, int per);
    // Degrees between vec2 - vec1 and the +x axis, negative when vec2 lies below vec1.
    static float AngleBetweenVector2(eng::Vec2 vec1, eng::Vec2 vec2);
    // Destroys the object of every child of panel.
    static void RemoveAllChild(eng::Transform& panel);
    // The building drops into place from one unit above, bouncing at the end.
    static void EffectBuilingUpgrade(eng::Transform& transform);
    // Moves the camera's pan target 2 units below the building, unless the tutorial runs.
    static void centerBuildingTarget(const eng::Transform& target);
    // What every dialog does as it closes: the modal flag off, the location marker gone.
    static void DialogClose();
    // The same, 1.5 units to the left, for while the building list covers part of the screen.
    static void centerBuildingTarget_DialogBuiling(const eng::Transform& target);

    // A float the way the device shows one by default: at most 7 significant digits,
    // trailing zeros dropped, the culture's decimal separator.
    static std::string formatGeneral(float value);
    // The decimal separator of the user's locale, read once; tests set it.
    static const std::string& decimalSeparator();
    static void setDecimalSeparator(std::string separator);

private:
    // whole.fraction with `decimals` fraction digits, from an amount in units of 10^-decimals.
    static std::string fixedText(long long scaled, int decimals);
    static void centerOn(float x, float y);
};
