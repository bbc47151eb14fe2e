// Pointer, touch, key and wheel input, polled by frame: "went down this frame", "is held",
// "went up this frame". Backends and tests inject events; they apply at the next frame start.
#pragma once

#include "platform/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Collider2D;
class GameObject;

enum class KeyCode { None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, P, Pause };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin top-left
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Mouse buttons 0 (left, or the first touch), 1 (right), 2 (middle).
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static bool getMouseButton(int button);
    // Pointer position in screen pixels, origin at the top-left corner, y down.
    static Vec2 mousePosition();
    static Vec2 mouseDelta();
    // Wheel steps this frame, positive away from the user.
    static float mouseScrollDelta();
    static int touchCount();
    static Touch getTouch(int index);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool getKey(KeyCode key);
    // The back key (Escape on the desktop) went down this frame.
    static bool backKeyDown() { return getKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // The UI element that takes the pointer (topmost raycast target), or nullptr.
    static GameObject* uiObjectUnderPointer();
    static bool pointerOverUI() { return uiObjectUnderPointer() != nullptr; }
    // The topmost world collider under the pointer, nullptr while the UI takes the pointer.
    static Collider2D* colliderUnderPointer();

    // Injection (window backend, tests). Effective from the next frame start.
    static void injectPointerMove(Vec2 screen);
    static void injectPointerButton(int button, bool down, Vec2 screen);
    static void injectWheel(float steps);
    static void injectKey(KeyCode key, bool down);
    static void injectText(const std::string& utf8);
    static void injectTouch(int fingerId, TouchPhase phase, Vec2 screen);

    // Engine side: apply queued events for a new frame, publish what is under the pointer.
    static void beginFrame();
    static void setUnderPointer(GameObject* ui, Collider2D* collider);
    // A frame without presses, releases or wheel steps leaves the test to the first caller
    // that asks: `resolve` publishes it then through setUnderPointer. Nothing in the game
    // asks in such a frame, so the UI walk and the collider query are left out of it.
    static void setUnderPointerLater(const void* owner, std::function<void()> resolve);
    // The owner goes away: a test it left pending publishes nothing under the pointer.
    static void dropUnderPointerLater(const void* owner);
    // A press, a release or a wheel step of any button this frame: what asks for the
    // element under the pointer. Inline: every step that polls for taps asks each frame.
    static bool pointerEvent() { return pointerEvent_; }
    // Some key went down this frame.
    static bool anyKeyDown();
    static void reset();

private:
    // Found once the frame's input is applied (the only time it can change).
    static inline bool pointerEvent_ = false;
};

} // namespace eng
