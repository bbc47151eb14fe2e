// A HUD element's world position moves with the camera in the frame the camera moves, so a
// screen point read from it stays put while the view pans.
#include "PresentationFixture.h"

#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using eng::GameObject;
using eng::Vec2;

namespace {

// The 200 x 100 reference puts an icon anchored at (-80, 40) from the centre on screen pixel (100
// - 80, 50 - 40) = (20, 10), the `home` point in the tests. The raw pointers do not own their
// objects, so use them while `stage` lives.
struct PanStage {
    Stage stage;
    eng::CameraController2D* controller = nullptr;
    GameObject* panTarget = nullptr;
    GameObject* icon = nullptr;

    // The load callback writes through `this`, which works because the members already hold their
    // null defaults when the constructor body runs.
    PanStage() {
        stage.load([this](eng::Scene& s) {
            panTarget = s.createObject("panTarget");
            controller = stage.camera->gameObject()->addComponent<eng::CameraController2D>();
            controller->addTarget(&panTarget->transform());
            auto* canvas = s.createObject("HUD")->addComponent<eng::Canvas>();
            canvas->setReferenceResolution({200, 100});
            icon = s.createObject("coinIcon", canvas->gameObject());
            eng::RectTransform::of(icon)->setSizeDelta({10, 10});
            eng::RectTransform::of(icon)->setAnchoredPosition({-80, 40});
            icon->addComponent<eng::Image>();
        });
    }
    // The icon's screen point as a world sprite flying to it would see it.
    Vec2 iconOnScreen() const { return stage.camera->worldToScreen(icon->transform().position()); }
};

void expectAt(Vec2 got, Vec2 want, const std::string& when) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << when;
    EXPECT_NEAR(got.y, want.y, 0.01f) << when;
}

// The presses start at (150, 50) and end at (70, 26), clear of the 10 x 10 icon, so the drag pans
// the world instead of landing on the HUD element.
TEST(HudCameraFollow, IconStaysOnItsScreenPointWhileADragPansTheCamera) {
    PanStage p;
    const Vec2 home{20.0f, 10.0f};
    expectAt(p.iconOnScreen(), home, "before the pan");
    const Vec2 from{150, 50};
    eng::Input::injectPointerButton(0, true, from);
    p.stage.host.frame();
    for (int i = 1; i <= 8; ++i) {
        // Each position is measured from the press point, not from the last move: step 8 gives
        // (150 - 80, 50 - 24) = (70, 26), the same point the release uses.
        eng::Input::injectPointerMove(from - Vec2{10.0f * static_cast<float>(i), 3.0f * static_cast<float>(i)});
        p.stage.host.frame();
        expectAt(p.iconOnScreen(), home, "drag step " + std::to_string(i));
        expectAt(eng::TapHelper::screenPointOf(*p.icon), home, "tap point, drag step " + std::to_string(i));
    }
    eng::Input::injectPointerButton(0, false, from - Vec2{80, 24});
    p.stage.host.frame();
    ASSERT_GT(p.stage.camera->transform().position().x, 5.0f) << "the drag panned the camera";
    expectAt(p.iconOnScreen(), home, "after the drag");
}

TEST(HudCameraFollow, IconStaysOnItsScreenPointWhileTheCameraSmoothsToATarget) {
    PanStage p;
    const Vec2 home{20.0f, 10.0f};
    p.panTarget->transform().setPosition({30, -12, 0});
    float lastX = p.stage.camera->transform().position().x;
    for (int i = 0; i < 10; ++i) {
        p.stage.host.advance(0.05);
        const float x = p.stage.camera->transform().position().x;
        // A camera at rest would make the icon check pass without proving anything, so each step
        // must move the camera further right.
        ASSERT_GT(x, lastX) << "the camera is still moving at step " << i;
        lastX = x;
        expectAt(p.iconOnScreen(), home, "smoothing step " + std::to_string(i));
    }
}

TEST(HudCameraFollow, IconStaysOnItsScreenPointWhileATweenMovesTheCamera) {
    PanStage p;
    // The controller and the tween would otherwise both be free to move the camera.
    p.controller->setEnabled(false);
    const Vec2 home{20.0f, 10.0f};
    eng::Tweens::move(p.stage.camera->transform(), {20, 5, -10}, 1.0f);
    for (int i = 0; i < 10; ++i) {
        p.stage.host.advance(0.05);
        expectAt(p.iconOnScreen(), home, "tween step " + std::to_string(i));
    }
    // Ten advances of 0.05 cover half of the one-second tween, so the camera must have clearly
    // left its start for the checks above to count.
    ASSERT_GT(p.stage.camera->transform().position().x, 1.0f);
}

} // namespace
