/*
 * Starts tweens on a small scene, advances time by set amounts and compares the tweened values
 * with results worked out by hand. Each test builds its own stage, which holds a parent object and
 * its child, and mostly steps it by whole frames of a length that binary floating point holds
 * exactly. The order within a test matters: a tween is started, time is run, and only then are
 * values or callback counts read, since later steps build on the state the earlier ones left.
 */
#include "PresentationFixture.h"

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using eng::Ease;
using eng::GameObject;
using eng::Tweens;
using eng::Vec3;

namespace {

// Frames of exactly 1/64 s, so that times add up without rounding.
constexpr double kFrame = 1.0 / 64.0;

// Adds two objects to the fixture's stage: obj at the root and child below it, so that destroying
// obj takes child with it. The pointers are plain ones into the loaded scene and must not be used
// once their object is gone.
struct TweenStage : Stage {
    GameObject* obj = nullptr;
    GameObject* child = nullptr;
    TweenStage() {
        load([this](eng::Scene& s) {
            obj = s.createObject("mover");
            child = s.createObject("child", obj);
        });
    }
    // A time that is a multiple of 1/64 s gives a whole number of frames: 0.5 s is 32 of them,
    // 0.625 s is 40.
    void run(double seconds) { host.advance(seconds, kFrame); }
};

TEST(Tweens, MovesScaleAndRotateOnGameTime) {
    TweenStage st;
    eng::Transform& t = st.obj->transform();
    t.setLocalPosition({1, 2, 0});
    // Three tweens of different lengths run side by side. At 0.5 s the move is half done (2.5) and
    // the scale has just ended; the rotation is at 45 of its 90 degrees only after 1 s.
    Tweens::moveLocalY(t, 3.0f, 1.0f)->setEase(Ease::Linear);
    Tweens::scale(st.child->transform(), 2.0f, 0.5f)->setEase(Ease::Linear);
    Tweens::rotate(st.child->transform(), 90.0f, 2.0f)->setEase(Ease::Linear);
    st.run(0.5);
    EXPECT_NEAR(t.localPosition().y, 2.5f, 1e-4f);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(st.child->transform().localScale(), (Vec3{2, 2, 2}));
    st.run(0.5);
    EXPECT_EQ(t.localPosition().y, 3.0f);
    EXPECT_NEAR(st.child->transform().localRotationZ(), 45.0f, 1e-3f);

    // Relative: "move 0.35 down" from wherever it is; from: start at the value, end where it is.
    Tweens::moveY(t, -0.35f, 0.25f)->setRelative();
    st.run(0.25);
    EXPECT_NEAR(t.position().y, 2.65f, 1e-5f);
    // The relative value gives 2.65 + 1 = 3.65, and from() makes that the start, so the object
    // jumps up and bounces back to 2.65.
    Tweens::moveLocalY(t, 1.0f, 2.0f)->setRelative().from().setEase(Ease::OutBounce);
    EXPECT_NEAR(t.localPosition().y, 3.65f, 1e-5f); // jumped up at once
    st.run(2.0);
    EXPECT_NEAR(t.localPosition().y, 2.65f, 1e-5f);
}

TEST(Tweens, RealTimeTweensRunWhileTheGameIsPaused) {
    TweenStage st;
    GameObject* dialog = st.child;
    auto* group = dialog->addComponent<eng::CanvasGroup>();
    group->setAlpha(0.0f);
    Tweens::fade(*group, 1.0f, 0.3f)->setRealTime();
    Tweens::moveLocalX(st.obj->transform(), 10.0f, 1.0f)->setEase(Ease::Linear);
    // Game time now stands still, so in the next half second only the real-time fade can finish.
    eng::Time::setTimeScale(0.0f);
    st.run(0.5);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(st.obj->transform().localPosition().x, 0.0f);
    // At double speed, 0.25 s of frames make 0.5 s of game time, half of the way to 10.
    eng::Time::setTimeScale(2.0f);
    st.run(0.25);
    EXPECT_NEAR(st.obj->transform().localPosition().x, 5.0f, 1e-4f);
    // The scale is set by a static call and not on the stage, so it is put back to 1 before the
    // test ends.
    eng::Time::setTimeScale(1.0f);
}

TEST(Tweens, KillByTargetWithAndWithoutCompleting) {
    TweenStage st;
    eng::Transform& t = st.obj->transform();
    int completed = 0;
    Tweens::moveLocalY(t, 5.0f, 0.5f)->setLoops(-1, eng::LoopType::Yoyo).onComplete([&] { ++completed; });
    Tweens::scale(t, 3.0f, 1.0f)->onComplete([&] { ++completed; });
    st.run(0.25);
    EXPECT_TRUE(Tweens::isTweening(&t));
    const Vec3 where = t.localPosition();
    EXPECT_EQ(Tweens::kill(&t), 2);
    st.run(1.0);
    EXPECT_EQ(t.localPosition(), where); // killed where it stood
    EXPECT_EQ(completed, 0);
    Tweens::scale(t, 3.0f, 1.0f)->onComplete([&] { ++completed; });
    st.run(0.25);
    // Passing true finishes the tween as it is killed: the scale jumps to 3 and onComplete runs
    // within the call, as no frame is run before the checks.
    Tweens::kill(&t, true);
    EXPECT_EQ(t.localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::isTweening(&t));
}

TEST(Tweens, ATweenDiesWithItsObjectOrComponent) {
    TweenStage st;
    int calls = 0;
    auto* sprite = st.obj->addComponent<eng::SpriteRenderer>(solidSprite("red", kRed));
    // The handles are kept so that the tweens can still be asked whether they are active after
    // their targets are gone.
    auto childMove = Tweens::moveLocalX(st.child->transform(), 4.0f, 1.0f);
    childMove->onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    auto fade = Tweens::fade(*sprite, 0.0f, 1.0f);
    st.run(0.25);
    // Removing the renderer alone ends its fade; destroying the parent ends the child's move.
    st.host.scene().destroy(sprite);
    st.run(2 * kFrame);
    EXPECT_FALSE(fade->isActive());
    const int before = calls;
    st.host.scene().destroy(st.obj); // takes effect at the end of the next frame
    st.run(1.0);
    EXPECT_FALSE(childMove->isActive());
    EXPECT_LE(calls, before + 1); // no completion, no update after it is gone
    EXPECT_EQ(st.presentation->tweens().activeCount(), 0u);
}

TEST(Tweens, PathCallsEachWaypointAndCanRestartFromItsEnd) {
    TweenStage st;
    std::vector<int> reached;
    int completions = 0;
    // The sides are 3, 4 and 3 units long, so 10 units in 10 s make one unit per second.
    eng::TweenPtr path = Tweens::path(st.obj->transform(), {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}}, 10.0f);
    path->setEase(Ease::Linear).onWaypoint([&](int i) { reached.push_back(i); }).onComplete([&] {
        // Restarts after the first completion only; without the count the path would run again
        // each time it ended.
        if (++completions == 1) path->restart();
    });
    st.run(0.5);
    EXPECT_EQ(reached, std::vector<int>{0});
    st.run(3.0); // 3.5 s: 3.5 of 10 units, past the corner at 3
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_NEAR(st.obj->transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(st.obj->transform().position().y, 0.5f, 1e-4f);
    path->pause();
    st.run(5.0);
    EXPECT_NEAR(st.obj->transform().position().y, 0.5f, 1e-4f);
    path->play();
    // Played time reaches 0.5 + 3 + 6.5 = 10 s, as the pause adds nothing. Waypoints 2 (at 7 s)
    // and 3 (at 10 s) are reported, then the restart reports 0 again.
    st.run(6.5);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(completions, 1);
    st.run(10.0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(st.obj->transform().position(), (Vec3{0, 4, 0}));
}

TEST(Tweens, TypewriterFillAmountSliderAndShake) {
    TweenStage st;
    auto* text = st.obj->addComponent<eng::Text>();
    auto* bar = st.child->addComponent<eng::Image>();
    bar->setType(eng::ImageType::Filled);
    bar->setFillAmount(0.0f);
    GameObject* s = st.host.scene().createObject("slider");
    auto* slider = s->addComponent<eng::Slider>();
    slider->setRange(0, 20);
    // Tags don't count as letters: "Build the farm!" has 15, so 6 appear per second. At 1.25 s
    // that is 7.5, rounded down to 7.
    Tweens::typewriter(*text, "Build the <color=green>farm</color>!", 2.5f);
    Tweens::fillAmount(*bar, 1.0f, 2.0f)->setEase(Ease::Linear);
    Tweens::sliderValue(*slider, 20.0f, 4.0f)->setEase(Ease::Linear);
    st.run(1.25); // half of 15 visible letters
    EXPECT_EQ(text->text(), "Build t");
    st.run(0.625);
    EXPECT_EQ(text->text(), "Build the <color=green>f"); // 11 of 15
    st.run(1.0);
    EXPECT_EQ(text->text(), "Build the <color=green>farm</color>!");
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_NEAR(slider->value(), 14.375f, 1e-3f);

    eng::Transform& t = st.child->transform();
    t.setLocalScale(1.0f);
    t.setLocalPosition({2, 2, 0});
    Tweens::shakeScale(t, 0.5f, 0.2f, 10, 10.0f)->setRealTime();
    Tweens::shakePosition(t, 0.5f, 1.0f);
    st.run(0.25);
    EXPECT_NE(t.localPosition(), (Vec3{2, 2, 0}));
    st.run(0.3);
    EXPECT_EQ(t.localPosition(), (Vec3{2, 2, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

} // namespace
