// Pools, floating yield texts, bubbles and toasts: reuse in list order, growth when all are
// busy, icon changes only on a new item, toast stacking and fading.
#include "HudFixture.h"

#include "foundation/CritTextControler.h"
#include "foundation/MessageFace.h"
#include "foundation/MessageFaceManager.h"
#include "foundation/Toast.h"

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/ResourceImages.h"
#include "platform/Text.h"
#include "platform/Texture.h"

#include <gtest/gtest.h>

namespace {

using hud_test::HudStage;
using Item = PlayerManager::GameItem;

// Each test gets a fresh stage with a loaded HUD. The tests reach the pools mainly through events
// and the toast calls, then inspect the pool lists directly.
class PoolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.load();
        // Item sprites, as the scene data gives the player state.
        auto& sprites = PlayerManager::instane->ListGameItemSprite;
        // The sprites can be added only after the load, which creates the player state. Position
        // in the list is the item's number, so the tests can expect wood at 1 and gold at 24.
        for (int i = 0; i < kGameItemCount; ++i)
            sprites.emplace_back("item" + std::to_string(i), eng::Texture::solid(4, 4, 0xffffffffu));
    }
    // Follows the pointer kept from the HUD build, so it must not be called once the pools object
    // is destroyed.
    Pools& pools() { return *stage.hud.pools; }
    eng::GameObject& hudRoot() { return *stage.hud.control->gameObject(); }
    // A list entry may refer to an object that is already gone; such entries are skipped, not
    // counted as free.
    static int activeCount(const Pools::PoolList& list)
    {
        int n = 0;
        for (const auto& r : list)
            if (r && r->activeSelf()) ++n;
        return n;
    }
    // Goes through the event bus, as game code would, with the stage's building as the object the
    // text follows.
    void raiseText(const std::string& text, Item item)
    {
        EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, stage.building, text, static_cast<int>(item));
    }

    HudStage stage;
};

// The pool starts with 20 idle texts. Twenty events use them all without growing the list, and the
// next one appends an entry. Growth is kept: after all have finished the list still holds 21, and
// a new text takes the first.
TEST_F(PoolsTest, FloatingTextsComeFromThePoolAndGrowWhenAllAreBusy)
{
    ASSERT_EQ(pools().UI_CritText.size(), 20u);
    EXPECT_EQ(activeCount(pools().UI_CritText), 0);
    for (int i = 0; i < 20; ++i) raiseText(std::to_string(i), Item::coin);
    EXPECT_EQ(activeCount(pools().UI_CritText), 20);
    EXPECT_EQ(pools().UI_CritText.size(), 20u);

    // The 21st is new, under the HUD root.
    raiseText("21", Item::coin);
    ASSERT_EQ(pools().UI_CritText.size(), 21u);
    eng::GameObject* extra = pools().UI_CritText.back().get();
    EXPECT_EQ(extra->parent(), &hudRoot());
    EXPECT_EQ(extra->name(), "critText");

    // A text rises for one real second, then is free again; reuse goes in list order.
    stage.host.advance(1.2);
    EXPECT_EQ(activeCount(pools().UI_CritText), 0);
    raiseText("again", Item::food);
    EXPECT_TRUE(pools().UI_CritText.front()->activeSelf());
    EXPECT_EQ(activeCount(pools().UI_CritText), 1);
    EXPECT_EQ(pools().UI_CritText.size(), 21u);
}

TEST_F(PoolsTest, FloatingTextShowsItsTextIconAndFollowsItsObject)
{
    raiseText("+25", Item::wood);
    auto* crit = pools().UI_CritText.front()->getComponent<CritTextControler>();
    EXPECT_EQ(crit->text->text(), "+25");
    EXPECT_EQ(crit->currentindex, static_cast<int>(Item::wood));
    // Compares addresses, so the icon must be the very sprite in the player's list, not an equal
    // copy. The list must not grow between setting the icon and this check, as that could move its
    // elements.
    EXPECT_EQ(crit->spriteRenderer->sprite(), &PlayerManager::instane->ListGameItemSprite[1]);
    EXPECT_EQ(crit->Target(), stage.building);
    // Sibling index 0 puts the text before the other children of its parent.
    EXPECT_EQ(crit->transform().siblingIndex(), 0);

    stage.building->transform().setPosition({-1.0f, 3.0f, 0.0f});
    stage.host.frame();
    const auto near = [](eng::Vec3 a, eng::Vec3 b) { return (a - b).length() < 1e-4f; };
    EXPECT_TRUE(near(crit->transform().position(), {-1.0f, 3.0f, 0.0f}));
    // A destroyed object leaves the text where it was.
    stage.host.scene().destroy(stage.building);
    stage.host.frame();
    EXPECT_TRUE(near(crit->transform().position(), {-1.0f, 3.0f, 0.0f}));
}

// The controller remembers the last item in currentindex and skips the icon when the same item
// comes again. Clearing the sprite by hand makes that skip visible: a second stone leaves it null,
// while gold sets a new one.
TEST_F(PoolsTest, IconChangesOnlyForANewItemAndOnlyWithinTheSpriteList)
{
    auto* crit = pools().UI_CritText.front()->getComponent<CritTextControler>();
    crit->setColor(static_cast<int>(Item::stone));
    const eng::Sprite* stone = crit->spriteRenderer->sprite();
    // Same item: the icon is left alone (a sprite set meanwhile stays).
    crit->spriteRenderer->setSprite(nullptr);
    crit->setColor(static_cast<int>(Item::stone));
    EXPECT_EQ(crit->spriteRenderer->sprite(), nullptr);
    crit->setColor(static_cast<int>(Item::gold));
    EXPECT_EQ(crit->spriteRenderer->sprite(), &PlayerManager::instane->ListGameItemSprite[24]);
    EXPECT_NE(stone, nullptr);
    // Out of range, from an event or an argument: nothing changes.
    for (int bad : {-1, kGameItemCount, 5000}) {
        crit->setColor(bad);
        EXPECT_EQ(crit->spriteRenderer->sprite(), &PlayerManager::instane->ListGameItemSprite[24]) << bad;
        EXPECT_EQ(crit->currentindex, static_cast<int>(Item::gold));
    }
    // The same kind of bad number sent through the event; there is nothing to compare afterwards,
    // the call just has to return.
    raiseText("x", static_cast<Item>(99));
}

// Clear drops the list entries at once, not only the texts on show. The next text finds nothing to
// reuse, so the list grows from empty to one.
TEST_F(PoolsTest, ClearEmptiesTheTextPool)
{
    raiseText("1", Item::coin);
    EventManager::TriggerEvent(EventNames::Clear, nullptr, "", 0);
    EXPECT_TRUE(pools().UI_CritText.empty());
    stage.host.frame();
    raiseText("2", Item::coin);
    EXPECT_EQ(pools().UI_CritText.size(), 1u);
}

TEST_F(PoolsTest, BubblesFollowTheirTargetThenShrinkAway)
{
    ASSERT_EQ(pools().MessageBubbles.size(), 10u);
    eng::GameObject* car = stage.host.scene().createObject("Car");
    car->transform().setPosition({1.0f, 1.0f, 0.0f});
    // The bubble takes its scale and its offset from the call: with the car at x 2 and an offset
    // of -0.4 it must stand at 1.6.
    MessageFaceManager::instane->showHappy(car, 0.2f, {-0.4f, 0.3f, 0.0f});
    eng::GameObject* bubble = pools().MessageBubbles.front().get();
    ASSERT_TRUE(bubble->activeSelf());
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 0.2f);
    EXPECT_EQ(bubble->getComponent<MessageFace>()->background->color(), MessageFaceManager::instane->colorHappy);

    car->transform().setPosition({2.0f, 1.0f, 0.0f});
    stage.host.frame();
    EXPECT_NEAR(bubble->transform().position().x, 1.6f, 1e-5f);
    // A deactivated car is no longer followed.
    car->setActive(false);
    // If the bubble still followed the inactive car it would jump to x 8.6; it has to stay at 1.6.
    car->transform().setPosition({9.0f, 9.0f, 0.0f});
    stage.host.frame();
    EXPECT_NEAR(bubble->transform().position().x, 1.6f, 1e-5f);

    stage.host.advance(3.5);
    EXPECT_FALSE(bubble->activeSelf());
    // The finished bubble also lets go of its target, so a pooled one does not hold on to an old
    // object.
    EXPECT_FALSE(bubble->getComponent<MessageFace>()->target);
}

class ToastTest : public PoolsTest {
protected:
    // Searches the children of the HUD root by tag instead of the pool list, so it also finds
    // toasts made without a pool. They come in child order.
    std::vector<eng::GameObject*> shownToasts()
    {
        std::vector<eng::GameObject*> out;
        for (eng::Transform* c : hudRoot().transform().children())
            if (c->gameObject()->tag() == "Toast" && c->gameObject()->activeSelf()) out.push_back(c->gameObject());
        return out;
    }
    float startY()
    {
        // Where a pooled toast starts before it is pushed down.
        return hudRoot().transform().transformPoint({0.0f, 5.0f, 0.0f}).y;
    }
};

// Toasts are shown at 0, 0.3 and 0.6 s, each while the earlier ones are still up, so none is
// reused and the pool holds three. Each new toast pushes every one on show down by 0.35, itself
// included: the newest ends 0.35 below the start, the oldest 1.05.
TEST_F(ToastTest, ToastsStackAndFadeEachAfterItsOwnThreeSeconds)
{
    Toast::show("one", Toast::green);
    stage.host.advance(0.3);
    Toast::show("two", Toast::red);
    stage.host.advance(0.3);
    Toast::show("three", Toast::white);
    ASSERT_EQ(pools().UI_Toast.size(), 3u);
    const float y0 = startY();
    const auto y = [&](int i) { return pools().UI_Toast[static_cast<std::size_t>(i)]->transform().position().y; };
    EXPECT_NEAR(y(2), y0 - 0.35f, 1e-4f);
    EXPECT_NEAR(y(1), y0 - 0.70f, 1e-4f);
    EXPECT_NEAR(y(0), y0 - 1.05f, 1e-4f);
    auto* text = pools().UI_Toast[1]->getComponentInChildren<eng::Text>(true);
    EXPECT_EQ(text->text(), "two");
    EXPECT_EQ(text->color(), Toast::red);
    // The newest is drawn on top.
    EXPECT_EQ(pools().UI_Toast[2]->transform().siblingIndex(), hudRoot().childCount() - 1);

    // The first fades from 3 s to 3.5 s after it showed, the others after theirs.
    stage.host.advance(2.5); // 3.1 s after the first
    auto* group = pools().UI_Toast[0]->getComponent<eng::CanvasGroup>();
    EXPECT_LT(group->alpha(), 1.0f);
    // The third toast is only 2.5 s old here, so it is still fully opaque while the first fades.
    EXPECT_FLOAT_EQ(pools().UI_Toast[2]->getComponent<eng::CanvasGroup>()->alpha(), 1.0f);
    stage.host.advance(0.5);
    // The first is now 3.6 s old and gone, the third 3.0 s old and still up. After another 0.8 s
    // the third has reached 3.8 s, so all have passed their 3.5 s.
    EXPECT_FALSE(pools().UI_Toast[0]->activeSelf());
    EXPECT_TRUE(pools().UI_Toast[2]->activeSelf());
    stage.host.advance(0.8);
    EXPECT_TRUE(shownToasts().empty());
}

// A toast that is fading still counts as busy, so b gets an entry of its own. Once both are done,
// c takes the first entry, and its alpha must be back at 1 although the fade had lowered it.
TEST_F(ToastTest, FadedToastsAreReusedInListOrder)
{
    Toast::show("a", Toast::white);
    stage.host.advance(3.2); // the first is fading
    Toast::show("b", Toast::white);
    EXPECT_EQ(pools().UI_Toast.size(), 2u);
    stage.host.advance(4.0);
    Toast::show("c", Toast::white);
    EXPECT_EQ(pools().UI_Toast.size(), 2u);
    EXPECT_TRUE(pools().UI_Toast[0]->activeSelf());
    EXPECT_FALSE(pools().UI_Toast[1]->activeSelf());
    EXPECT_FLOAT_EQ(pools().UI_Toast[0]->getComponent<eng::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(pools().UI_Toast[0]->getComponentInChildren<eng::Text>(true)->text(), "c");
}

TEST_F(ToastTest, WithoutPoolsAToastIsMadeAndDestroyed)
{
    // Without the pools the toast still appears under the HUD root, but as an object of its own
    // that is destroyed after its fade, not switched off.
    stage.host.scene().destroy(pools().gameObject());
    stage.host.frame();
    ASSERT_FALSE(Pools::instane);
    Toast::show("alone", Toast::yellow);
    ASSERT_EQ(shownToasts().size(), 1u);
    eng::GameObject* toast = shownToasts().front();
    EXPECT_EQ(toast->name(), "Toast");
    // The reference turns false when the object is destroyed, whereas the plain pointer would be
    // left dangling and could not be tested.
    const eng::Ref<eng::GameObject> ref = toast;
    stage.host.advance(3.7);
    EXPECT_FALSE(ref);
}

// Uses its own host instead of the fixture, since the fixture always builds a HUD. All three toast
// calls must return without making anything, so the one root object stays the only one.
TEST(ToastNoHudTest, NothingWithoutAHudRoot)
{
    eng::TestHost host;
    host.load([](eng::Scene& s) { s.createObject("Empty"); });
    ASSERT_FALSE(UIControl::instane);
    Toast::show("nobody", Toast::red);
    Toast::showToast2("nobody", Toast::red, Toast::white, 2.0f);
    Toast::showToastTwoRow("a", "b", Toast::red, Toast::white, 2.0f, true);
    EXPECT_EQ(host.scene().roots().size(), 1u);
}

} // namespace

namespace {

// These toasts bypass the pooled list checks: their texts are found by child position, and their
// lifetime is the duration passed in. In the single-row call the first colour is the text's and
// the second the background's; in the two-row call the second colours the body.
TEST_F(ToastTest, TestPanelToastsFillTheirRowsAndGoAfterTheirDuration)
{
    Toast::showToast2("plain", Toast::white, Toast::red, 2.0f);
    Toast::showToastTwoRow("Title", "Body", Toast::green, Toast::white, 4.0f, false);
    std::vector<eng::GameObject*> toasts = shownToasts();
    ASSERT_EQ(toasts.size(), 2u);
    eng::GameObject* one = toasts[0];
    eng::GameObject* two = toasts[1];
    EXPECT_EQ(one->child(0)->getComponent<eng::Text>()->text(), "plain");
    EXPECT_EQ(one->getComponent<eng::Image>()->color(), Toast::red);
    EXPECT_EQ(two->child(0)->getComponent<eng::Text>()->text(), "Title");
    EXPECT_EQ(two->child(1)->getComponent<eng::Text>()->color(), Toast::white);
    // The last argument was false, which leaves the third child switched off.
    EXPECT_FALSE(two->child(2)->activeSelf());
    const eng::Ref<eng::GameObject> first = one;
    const eng::Ref<eng::GameObject> second = two;
    // At 2.1 s only the 2 s toast is gone; at 4.1 s the 4 s one has followed.
    stage.host.advance(2.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    stage.host.advance(2.0);
    EXPECT_FALSE(second);
}

} // namespace
