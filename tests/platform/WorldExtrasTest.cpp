/*
 * Runs the moving parts of the world over simulated time: sprite animation, particles, lines and a
 * camera that follows, pans and zooms. Each test sets its component up while the scene loads,
 * advances the host and then reads the component's state or a pixel. Counts and positions that
 * depend on how time is cut into frames are compared with a tolerance, while values that must end
 * on a limit or a goal are compared exactly. The last test installs a presentation of its own to
 * see what a request for a window leads to.
 */
#include "PresentationFixture.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tweens.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

TEST(WorldExtras, AnimatorPlaysSpriteStatesTweenStatesAndEvents) {
    Stage stage;
    eng::Animator* anim = nullptr;
    eng::SpriteRenderer* sr = nullptr;
    const eng::Sprite* a = solidSprite("a", kRed);
    const eng::Sprite* b = solidSprite("b", kGreen);
    int changes = 0;
    stage.load([&](eng::Scene& s) {
        GameObject* g = s.createObject("kite");
        sr = g->addComponent<eng::SpriteRenderer>(a);
        anim = g->addComponent<eng::Animator>();
        // Two pictures at 2 per second make a loop of one second: a up to 0.5, b after it, with
        // the event due at 0.75. At 0.6 s b shows and the event is still to come; at 2.2 s it has
        // fired at 0.75 and 1.75.
        anim->addState("fly", eng::AnimationState{{a, b}, 2.0f, true, nullptr, {{0.75f, [&] { ++changes; }}}});
        // This state has no pictures. Its work is the tween that the function returns when the
        // state is played.
        anim->addState("wake", eng::AnimationState{{}, 12.0f, false,
                                                    [](GameObject& o) { return eng::Tweens::scale(o.transform(), 2.0f, 0.5f); }, {}});
    });
    anim->play("fly");
    stage.host.advance(0.6);
    EXPECT_EQ(sr->sprite(), b);
    EXPECT_EQ(changes, 0);
    stage.host.advance(0.6); // 1.2 s: second loop, event once
    EXPECT_EQ(sr->sprite(), a);
    EXPECT_EQ(changes, 1);
    stage.host.advance(1.0);
    EXPECT_EQ(changes, 2);
    anim->play("wake");
    stage.host.advance(0.6);
    EXPECT_EQ(sr->gameObject()->transform().localScale(), (Vec3{2, 2, 2}));
    eng::Log::clearCaptured();
    anim->play("nope");
    // A second request for the unknown state must add no second warning, and the current state
    // stays "wake".
    anim->play("nope");
    EXPECT_EQ(anim->currentState(), "wake");
    int warnings = 0;
    // Adds 1 for each captured line that contains the quoted name, as the comparison counts as 0
    // or 1.
    for (const std::string& l : eng::Log::captured()) warnings += l.find("\"nope\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(WorldExtras, ParticlesEmitByRateAndBurstAndStop) {
    Stage stage;
    eng::ParticleEmitter* rain = nullptr;
    stage.load([&](eng::Scene& s) {
        rain = s.createObject("rain")->addComponent<eng::ParticleEmitter>();
        rain->setPlayOnAwake(false);
        // Longer than all the time this test runs, so no particle dies of age and the counts
        // change only by emitting and clearing.
        rain->setStartLifetime(10.0f);
        rain->setEmissionRate(100.0f);
        rain->setStartColor({0, 0, 1, 1});
        rain->setStartSize(1.0f);
        rain->setStartSpeed(0.0f);
        // No speed and no radius keep the particles at the origin, where the pixel check looks.
        rain->setShapeRadius(0.0f);
    });
    stage.host.advance(0.5);
    EXPECT_EQ(rain->particleCount(), 0);
    rain->play();
    stage.host.advance(0.5);
    EXPECT_NEAR(rain->particleCount(), 50, 2);
    // Colours are packed as RGBA, so shifting by 8 gives the blue part.
    EXPECT_GT((stage.pixel(100, 50) >> 8) & 0xff, 0u);
    rain->emit(30);
    EXPECT_NEAR(rain->particleCount(), 80, 2);
    rain->stop();
    stage.host.advance(0.5);
    // A plain stop() ends the emission but leaves living particles alone; stop(true) removes them
    // too, at once.
    EXPECT_NEAR(rain->particleCount(), 80, 2);
    rain->stop(true);
    EXPECT_EQ(rain->particleCount(), 0);

    // With a duration, each play emits for that long and then stops by itself.
    rain->setDuration(0.2f);
    rain->play();
    stage.host.advance(0.5);
    EXPECT_FALSE(rain->isPlaying());
    // 0.2 s at 100 per second give 20 particles, however long the host runs on.
    EXPECT_NEAR(rain->particleCount(), 20, 2);
    rain->play();
    stage.host.advance(0.1);
    // The second play() has to count its duration from zero; if the time already used still
    // counted, the emitter would stop at once.
    EXPECT_TRUE(rain->isPlaying());
}

TEST(WorldExtras, LineRendererDrawsBetweenItsPoints) {
    Stage stage;
    eng::LineRenderer* line = nullptr;
    stage.load([&](eng::Scene& s) {
        GameObject* g = s.createObject("rope");
        g->transform().setPosition({0, 2, 0});
        line = g->addComponent<eng::LineRenderer>();
        line->setUseWorldSpace(false);
        line->setPoints({{-5, 0, 0}, {5, 0, 0}});
        line->setWidth(0.6f);
        line->setColor({0, 1, 0, 1});
    });
    // The object is 2 units up, so its local points lie on pixel row 30, and a width of 0.6 covers
    // rows 27 to 33. Read as world points, the same values lie on row 50.
    EXPECT_EQ(stage.pixel(100, 30), kGreen);
    EXPECT_EQ(stage.pixel(100, 50), kBlack);
    line->setUseWorldSpace(true);
    EXPECT_EQ(stage.pixel(100, 50), kGreen);
}

TEST(WorldExtras, CameraFollowsTargetsPansByDragAndZoomsWithinLimits) {
    Stage stage;
    eng::CameraController2D* ctl = nullptr;
    GameObject* pan = nullptr;
    GameObject* other = nullptr;
    stage.load([&](eng::Scene& s) {
        pan = s.createObject("panTarget");
        other = s.createObject("building");
        other->transform().setPosition({10, 4, 0});
        ctl = stage.camera->gameObject()->addComponent<eng::CameraController2D>();
        ctl->addTarget(&pan->transform());
        ctl->setZoomLimits(3, 8);
        eng::Canvas* c = s.createObject("HUD")->addComponent<eng::Canvas>();
        // The same size as the screen, so one canvas unit is one pixel and the button covers the
        // top left 20 x 20 pixels.
        c->setReferenceResolution({200, 100});
        GameObject* b = s.createObject("button", c->gameObject());
        eng::RectTransform::of(b)->setSizeDelta({20, 20});
        eng::RectTransform::of(b)->setAnchoredPosition({-90, 40});
        b->addComponent<eng::Image>();
        b->addComponent<eng::Button>();
    });
    // Smoothly to a moved pan target, with an offset.
    pan->transform().setPosition({4, -2, -10});
    ctl->setOffset({0, 1});
    stage.host.advance(0.05);
    const float partway = stage.camera->transform().position().x;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 4.0f);
    stage.host.advance(2.0);
    EXPECT_NEAR(stage.camera->transform().position().x, 4.0f, 1e-3f);
    // The goal is the target plus the offset: -2 + 1 = -1.
    EXPECT_NEAR(stage.camera->transform().position().y, -1.0f, 1e-3f);
    EXPECT_EQ(stage.camera->transform().position().z, -10.0f);

    // Dragging 40 px left moves the view 4 units right (10 px per unit).
    eng::TapHelper::drag(stage.host, {150, 50}, {110, 50});
    stage.host.advance(2.0);
    // The drag moves the pan target from 4 to 8, and the camera follows it there.
    EXPECT_NEAR(pan->transform().position().x, 8.0f, 0.05f);
    EXPECT_NEAR(stage.camera->transform().position().x, 8.0f, 0.05f);
    // Not while panning is off, nor when the drag starts on a widget.
    ctl->setPanEnabled(false);
    eng::TapHelper::drag(stage.host, {150, 50}, {110, 50});
    ctl->setPanEnabled(true);
    // Starts at (10, 10), the middle of the button, so the widget takes the drag and the view
    // stays.
    eng::TapHelper::drag(stage.host, {10, 10}, {60, 10});
    EXPECT_NEAR(pan->transform().position().x, 8.0f, 0.05f);

    // Wheel zoom stops at the limits.
    for (int i = 0; i < 20; ++i) {
        eng::Input::injectWheel(-1.0f);
        stage.host.frame();
    }
    EXPECT_EQ(stage.camera->orthographicSize(), 8.0f);
    // One large step must stop at the near limit just as many small ones stopped at the far one.
    eng::Input::injectWheel(40.0f);
    stage.host.frame();
    EXPECT_EQ(stage.camera->orthographicSize(), 3.0f);

    // Switching targets: follow the building instead.
    ctl->removeAllTargets();
    // With the old offset still set, the camera would settle at y = 5 and not at the building's 4.
    ctl->setOffset({});
    ctl->addTarget(&other->transform());
    stage.host.advance(2.0);
    EXPECT_NEAR(stage.camera->transform().position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(stage.camera->transform().position().y, 4.0f, 1e-3f);
    // Bounds keep the whole view inside.
    ctl->setBounds(eng::Bounds2D{{-20, -20}, {12, 20}});
    stage.host.advance(1.0);
    // The target is still at x = 10, but the view's right edge may not pass 12, so the camera is
    // held at 6.
    EXPECT_NEAR(stage.camera->transform().position().x, 12.0f - 6.0f, 1e-3f); // half width = 3 * 2
}

TEST(WorldExtras, AskingForAWindowWithoutADisplayFallsBackToHeadless) {
    // Cleared first, so that the message found below comes from this installation.
    eng::Log::clearCaptured();
    eng::TestHost host;
    eng::Presentation& p = eng::Presentation::install(host.engine(), {false, 320, 240, "test"});
    EXPECT_TRUE(p.headless());
    EXPECT_TRUE(eng::Log::contains("running headless"));
    // The size asked for is kept without a window.
    EXPECT_EQ(p.screenSize(), (Vec2{320, 240}));
}

} // namespace
