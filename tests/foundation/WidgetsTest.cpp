// Small widgets on a headless HUD: press-scale buttons, the sliding panel, the pointing hand,
// the self-closing notice, the badge, lifetime components and taps on world objects.
#include "HudFixture.h"

#include "foundation/DelayToDestoryRT.h"
#include "foundation/DestroyOnInvibility.h"
#include "foundation/DestroySpriteRenderOnStart.h"
#include "foundation/MoreItemShow.h"
#include "foundation/MouseClickCheck.h"
#include "foundation/NofiCash.h"
#include "foundation/NotificationIcon.h"
#include "foundation/ShrinkButton.h"
#include "foundation/ShrinkToggleButton.h"
#include "foundation/ToastControl.h"
#include "foundation/UiParts.h"

#include "platform/BoxCollider2D.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

namespace {

using hud_test::HudStage;

// Each test builds one small widget in the loaded stage's scene, feeds it injected input or plain
// time, and checks the transform, active state or lifetime that results. Timed behaviour is mostly
// tested by advancing to just before and just after the expected moment. Where an object is
// expected to be destroyed, the tests hold an eng::Ref, which turns false once the object is gone.
// Components that read their fields on enabling are filled in while their object is inactive.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { stage.load(); }
    eng::Scene& scene() { return stage.host.scene(); }
    eng::GameObject* hudRoot() { return stage.hud.control->gameObject(); }

    HudStage stage;
};

TEST_F(WidgetsTest, PressScaleButtonShrinksATenthAndComesBack)
{
    eng::GameObject* go = UiParts::box(scene(), "Button", hudRoot(), {0.0f, -300.0f}, {300.0f, 120.0f});
    go->addComponent<eng::Image>();
    // A scale other than 1 shows that the shrink is relative: 2.0 less a tenth is 1.8, not a fixed
    // 0.9.
    go->transform().setLocalScale(2.0f);
    auto* button = go->addComponent<ShrinkButton>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    stage.host.frame();
    EXPECT_FLOAT_EQ(button->defaultScale, 2.0f);
    EXPECT_FLOAT_EQ(button->pressScale, 1.8f);

    const eng::Vec2 at = eng::TapHelper::screenPointOf(*go);
    eng::Input::injectPointerMove(at);
    // The press is held for 0.2 s so the shrink can finish. The release at the same point
    // completes one click and lets the scale return.
    eng::Input::injectPointerButton(0, true, at);
    stage.host.advance(0.2);
    EXPECT_NEAR(go->transform().localScale().x, 1.8f, 1e-5f);
    eng::Input::injectPointerButton(0, false, at);
    stage.host.advance(0.2);
    EXPECT_NEAR(go->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(clicks, 1);

    // A press cut off by leaving the app does not leave it shrunk.
    eng::Input::injectPointerButton(0, true, at);
    stage.host.advance(0.2);
    // Focus is lost while the button is still down, so the scale has to recover without a release.
    stage.host.focus(false);
    stage.host.advance(0.3);
    EXPECT_NEAR(go->transform().localScale().x, 2.0f, 1e-5f);
    // Ends the injected press, so the pointer does not stay down after this test.
    eng::Input::injectPointerButton(0, false, at);
    stage.host.frame();
}

TEST_F(WidgetsTest, PressScaleToggleKeepsTheToggleBehaviour)
{
    eng::GameObject* go = UiParts::box(scene(), "Toggle", hudRoot(), {0.0f, -300.0f}, {200.0f, 200.0f});
    go->addComponent<eng::Image>();
    auto* toggle = go->addComponent<ShrinkToggleButton>();
    stage.host.frame();
    eng::TapHelper::tap(stage.host, *go);
    // The toggle starts on, so one tap must turn it off. A tap handled twice would leave it on.
    EXPECT_FALSE(toggle->isOn());
    stage.host.advance(0.2);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(WidgetsTest, SidePanelSlidesInAndBackOut)
{
    eng::GameObject* panel = scene().createObject("Panel", hudRoot());
    auto* more = scene().createObject("More", hudRoot())->addComponent<MoreItemShow>();
    more->panel = panel;
    // xIn is the panel's local x when shown and xOut when hidden. onClick switches between the two
    // and flips isShow; 0.4 s is enough for either slide.
    more->xIn = 100;
    more->xOut = 600;
    more->onClick();
    stage.host.advance(0.4);
    EXPECT_TRUE(more->isShow);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 100.0f);
    more->onClick();
    stage.host.advance(0.4);
    EXPECT_FALSE(more->isShow);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 600.0f);
}

TEST_F(WidgetsTest, PointingHandRetiresAfterFortyShowings)
{
    // One short of the limit, so the next showing is the fortieth.
    eng::Prefs::setInt("HandKey", 39);
    eng::GameObject* owner = scene().createObject("Owner");
    // Kept inactive until keyTut and hand are set, because enabling the owner is what starts a
    // showing.
    owner->setActive(false);
    eng::GameObject* hand = scene().createObject("Hand", owner);
    auto* cash = owner->addComponent<NofiCash>();
    cash->keyTut = "HandKey";
    cash->hand = hand;

    owner->setActive(true);
    stage.host.advance(0.4);
    EXPECT_GT(hand->transform().localPosition().y, 0.0f); // the bob runs
    owner->setActive(false);
    EXPECT_EQ(eng::Prefs::getInt("HandKey", 0), 40);
    // The hand is about to be destroyed, and a raw pointer could not tell that; the reference can.
    const eng::Ref<eng::GameObject> handRef = hand;
    owner->setActive(true);
    stage.host.frame();
    EXPECT_FALSE(handRef);
    owner->setActive(false);
    // Still 40, not 41: once the hand has retired, further showings are not counted.
    EXPECT_EQ(eng::Prefs::getInt("HandKey", 0), 40);
}

TEST_F(WidgetsTest, NoticeShowsItsTextAndClosesItself)
{
    // Builds the Notice, BG, Text hierarchy and sets text and time before the first frame. The
    // notice is returned as a reference because it will destroy itself; the text pointer may be
    // used only while the notice lives.
    const auto build = [&](std::string textStr, float time) {
        eng::GameObject* notice = scene().createObject("Notice", hudRoot());
        eng::GameObject* bg = scene().createObject("BG", notice);
        auto* text = scene().createObject("Text", bg)->addComponent<eng::Text>();
        auto* control = notice->addComponent<ToastControl>();
        control->setText(std::move(textStr));
        control->setTime(time);
        return std::make_pair(eng::Ref<eng::GameObject>(notice), text);
    };
    auto [empty, emptyText] = build("", 2.0f);
    auto [named, namedText] = build("Saved", 5.0f);
    stage.host.frame();
    // An empty text is replaced by a fallback line instead of showing a blank notice.
    EXPECT_EQ(emptyText->text(), "nothing to show");
    EXPECT_EQ(namedText->text(), "Saved");

    // With a time of 2 s the notice goes at about 3 s: still there at 2.5, gone at 3.2.
    stage.host.advance(2.5);
    EXPECT_TRUE(empty); // closes 1 s after its time
    stage.host.advance(0.7);
    EXPECT_FALSE(empty);

    // Left alone, this notice would last until about 6 s. Closed by hand at about 3.2 s it is gone
    // by 4.3, so onClose must have ended it. isClosed is set at once, while the object lives on
    // for a moment.
    named->getComponent<ToastControl>()->onClose();
    EXPECT_TRUE(named->getComponent<ToastControl>()->isClosed);
    stage.host.advance(1.1);
    EXPECT_FALSE(named);
}

TEST_F(WidgetsTest, BadgeBobsAndStopsWhereItStands)
{
    eng::GameObject* badge = scene().createObject("Badge", hudRoot());
    // Set before the component is added, so the bob has a base height of 10 to start from.
    badge->transform().setLocalPosition({0.0f, 10.0f, 0.0f});
    badge->addComponent<NotificationIcon>();
    stage.host.advance(0.3);
    const float y = badge->transform().localPosition().y;
    EXPECT_GT(y, 10.0f);
    EXPECT_LT(y, 15.0f);
    // Deactivating stops the bob midway: the badge keeps its height and does not return to 10.
    badge->setActive(false);
    stage.host.advance(0.3);
    EXPECT_FLOAT_EQ(badge->transform().localPosition().y, y);
}

TEST_F(WidgetsTest, LifetimeComponents)
{
    eng::GameObject* pooled = scene().createObject("Pooled");
    auto* rt = pooled->addComponent<DelayToDestoryRT>();
    rt->time = 1.0f;
    rt->isDeactiveOnly = true;
    // Its wait starts when it is enabled, so it is set up on an inactive object.
    eng::GameObject* gone = scene().createObject("Gone");
    gone->setActive(false);
    gone->addComponent<DelayToDestoryRT>()->time = 1.0f;
    gone->setActive(true);
    const eng::Ref<eng::GameObject> goneRef = gone;

    stage.host.advance(0.6);
    // Called at 0.6 s, this moves the end from 1.0 to 1.6 s. The object is therefore still active
    // at 1.2 and inactive at 1.7, whereas the one that was not reset is already destroyed at 1.2.
    rt->ResetDelay();
    stage.host.advance(0.6);
    EXPECT_TRUE(pooled->activeSelf()); // the reset wait runs the full time again
    EXPECT_FALSE(goneRef);
    stage.host.advance(0.5);
    // With isDeactiveOnly the object is switched off but not destroyed, so the raw pointer is
    // still valid here.
    EXPECT_FALSE(pooled->activeSelf());

    eng::GameObject* decor = scene().createObject("Decor");
    decor->addComponent<eng::SpriteRenderer>();
    decor->addComponent<DestroySpriteRenderOnStart>();
    stage.host.frames(2);
    // Only the renderer is removed; the object itself stays and can still be queried.
    EXPECT_EQ(decor->getComponent<eng::SpriteRenderer>(), nullptr);

    // Out of every camera's sight, then destroyed.
    eng::GameObject* drifter = scene().createObject("Drifter");
    // Borrows the coin icon's sprite so the renderer has something to draw and can be seen before
    // it drifts off.
    drifter->addComponent<eng::SpriteRenderer>(stage.hud.control->iconCoinZone->getComponent<eng::Image>()->sprite());
    drifter->addComponent<DestroyOnInvibility>()->time = 0.5f;
    const eng::Ref<eng::GameObject> drifterRef = drifter;
    stage.host.frames(2);
    drifter->transform().setPosition({400.0f, 0.0f, 0.0f});
    // The wait of 0.5 s counts from leaving the view: still alive after 0.3, gone after 0.7.
    stage.host.advance(0.3);
    EXPECT_TRUE(drifterRef);
    stage.host.advance(0.4);
    EXPECT_FALSE(drifterRef);
}

TEST_F(WidgetsTest, TapsOnAWorldObject)
{
    eng::GameObject* house = scene().createObject("House");
    house->transform().setPosition({0.0f, -3.0f, 0.0f});
    house->addComponent<eng::BoxCollider2D>();
    MouseClickCheck check;
    std::vector<int> taps;
    check.clickEvent = [&](int button) { taps.push_back(button); };
    // MouseClickCheck is not a component, so this one polls it each frame with the house's
    // collider. update uses check without testing it, so it must be set before the first frame,
    // and the local check must outlive the last one.
    struct Poller : eng::Component {
        MouseClickCheck* check = nullptr;
        void update() override { check->pollPointer(*getComponent<eng::Collider2D>()); }
    };
    house->addComponent<Poller>()->check = &check;
    stage.host.frame();

    // Button 1 is used so the expected list proves that the button's index is passed on.
    eng::TapHelper::tap(stage.host, *house, 1);
    EXPECT_EQ(taps, std::vector<int>{1});

    // Held for a quarter of a second: no tap.
    const eng::Vec2 at = eng::TapHelper::screenPointOf(*house);
    eng::Input::injectPointerButton(0, true, at);
    stage.host.advance(0.25);
    eng::Input::injectPointerButton(0, false, at);
    // One more frame lets the poller see the release; the list must still hold just the earlier
    // tap.
    stage.host.frame();
    EXPECT_EQ(taps, std::vector<int>{1});
}

} // namespace

#include "foundation/TouchEffects.h"

namespace {

TEST_F(WidgetsTest, TouchMarkerShowsThePointAndMovesItsEffect)
{
    auto* touch = scene().createObject("Touch")->addComponent<TouchEffects>();
    touch->touchGO = eng::Resources::loadTemplate(std::string(HudBuilder::kTouchEffect));
    touch->TouchSwamp({1.25f, -3.4f});
    ASSERT_EQ(stage.hud.pools->UI_Toast.size(), 1u);
    auto* text = stage.hud.pools->UI_Toast.front()->getComponentInChildren<eng::Text>(true);
    // Both coordinates are written with two decimals, so -3.4 becomes -3.40.
    EXPECT_EQ(text->text(), "(1.25, -3.40)");
    EXPECT_EQ(text->color(), (eng::Color{1, 0, 0, 1}));
    ASSERT_EQ(stage.hud.pools->touchEffectList.size(), 1u);
    eng::GameObject* effect = stage.hud.pools->touchEffectList.front().get();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), (eng::Vec3{1.25f, -3.4f, 0.0f}));
    // The effect ends itself and is reused at the next point.
    stage.host.advance(0.7);
    // The effect is deactivated, not destroyed, which is why the same pointer can be checked again
    // below. A pool size still at 1 shows that no second effect was created.
    EXPECT_FALSE(effect->activeSelf());
    touch->TouchSwamp({-2.0f, 0.5f});
    EXPECT_EQ(stage.hud.pools->touchEffectList.size(), 1u);
    EXPECT_EQ(effect->transform().position(), (eng::Vec3{-2.0f, 0.5f, 0.0f}));
}

} // namespace
