// Pointer gestures for headless tests: where an object shows on screen, and taps, presses and
// drags injected frame by frame through the host.
#pragma once

#include "platform/Math.h"

namespace eng {

class GameObject;
class TestHost;

class TapHelper {
public:
    // Screen pixel of an object: the centre of its rectangle for UI elements, of its collider
    // for world objects, else its position; through the main camera.
    static Vec2 screenPointOf(const GameObject& object);
    // Press, one frame, release, one frame: a tap well under the 0.2 s tap limit.
    static void tapAt(TestHost& host, Vec2 screen, int button = 0);
    static void tap(TestHost& host, const GameObject& object, int button = 0);
    // Press at `from`, move to `to` over `steps` frames, release.
    static void drag(TestHost& host, Vec2 from, Vec2 to, int steps = 10);
};

} // namespace eng
