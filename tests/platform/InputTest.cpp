/*
 * Checks how injected events turn into the input state a frame sees. Events are queued by the
 * inject calls and take effect at `beginFrame`, which also clears what lasted for one frame, such
 * as button edges and wheel movement. The state is static and shared, so each test resets it
 * first.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

using eng::Input;
using eng::KeyCode;
using eng::TouchPhase;

namespace {

TEST(Input, EdgesLastOneFrameAndButtonsAreSeparate) {
    Input::reset();
    Input::injectPointerButton(2, true, {5, 6});
    Input::injectKey(KeyCode::Escape, true);
    Input::injectWheel(1.5f);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown(2));
    EXPECT_TRUE(Input::getMouseButton(2));
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_EQ(Input::mouseScrollDelta(), 1.5f);
    EXPECT_EQ(Input::mousePosition(), (eng::Vec2{5, 6}));
    Input::beginFrame();
    EXPECT_FALSE(Input::getMouseButtonDown(2));
    // The press edge is gone after one frame, but the button counts as held until a release is
    // injected.
    EXPECT_TRUE(Input::getMouseButton(2));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
    // A press and release inside one frame still shows both edges.
    Input::injectPointerButton(0, true, {1, 1});
    // Both events are handled by the same `beginFrame`, so the down and up edges show together
    // while the button already reads as not held.
    Input::injectPointerButton(0, false, {1, 1});
    Input::injectPointerButton(7, true, {1, 1}); // no such button: ignored
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButton(7));
}

TEST(Input, TheFirstTouchIsThePointer) {
    Input::reset();
    Input::injectTouch(4, TouchPhase::Began, {10, 10});
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    Input::injectTouch(9, TouchPhase::Began, {50, 50});
    Input::injectTouch(4, TouchPhase::Moved, {20, 12});
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The delta is the movement since the last frame: (20 - 10, 12 - 10). The second finger does
    // not take over the pointer.
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (eng::Vec2{10, 2}));
    EXPECT_EQ(Input::mousePosition(), (eng::Vec2{20, 12}));
    Input::injectTouch(4, TouchPhase::Ended, {20, 12});
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    Input::beginFrame();
    // The ended touch is dropped one frame after its release edge, so finger 9 moves up to index
    // 0. Look touches up by `fingerId`, since the index can change.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 9);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    Input::reset();
}

} // namespace
