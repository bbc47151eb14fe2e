// Tap detector for world objects: a press and a release of one button over the owner less
// than 0.2 s apart is a tap, whatever the pointer did in between.
#pragma once

#include <array>
#include <functional>

namespace eng {
class Collider2D;
}

class MouseClickCheck {
public:
    using OnClick = std::function<void(int button)>;

    // Longest press that still counts as a tap, in seconds (a press this long is no tap).
    static constexpr double kTapSeconds = 0.2;

    // Game time of the last press of mouse buttons 0, 1 and 2 over the owner. Double, so the
    // 0.2 s boundary holds however long the game has run.
    std::array<double, 3> buttonTime{};
    // The owner's tap handler; it gets the button number.
    OnClick clickEvent = [](int) {};

    void buttonDown(int button, double time);
    void buttonUp(int button, double time);
    // The owner's per-frame step: while the pointer is over the collider, feeds this frame's
    // presses and releases of buttons 0 to 2 at the current game time.
    void pollPointer(const eng::Collider2D& collider);
};
