// The town's small decorations: blinking, the kite's two looks, the string between two
// points, random sprites, the gauge that fills and the sprite shown after a delay; and all of
// them built around the town with art of their own.
#include "city/SkyTestScene.h"

#include "city/Apple.h"
#include "city/Kiter.h"
#include "city/LineMover.h"
#include "city/OrderSpriteAuto.h"
#include "city/RandomSprite.h"
#include "city/SliderAuto.h"
#include "city/SpriteRenderEnableStart.h"

#include "platform/LineRenderer.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DecorationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.load(1, [this](eng::Scene& s) { decorations = CityAmbience::buildDecorations(s, s.createObject("City")); });
    }
    template <class T> T* in(const char* path) { return decorations->find(path)->getComponent<T>(); }

    skytest::Stage stage;
    eng::GameObject* decorations = nullptr;
};

TEST_F(DecorationsTest, TheAppleBlinksEveryFiveSeconds)
{
    auto* apples = in<eng::SpriteRenderer>("AppleTree/Apples");
    std::vector<bool> shown;
    for (int s = 0; s < 4; ++s) {
        shown.push_back(apples->enabled());
        stage.host.advance(5.0, 0.25);
    }
    // Switched off in the first frame, then on, off, on.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

TEST_F(DecorationsTest, TheKiteTakesItsTwoLooksInTurnAndItsStringFollows)
{
    auto* kiter = in<Kiter>("KiteFlyer/Kite");
    kiter->count = 1;
    std::vector<const eng::Sprite*> looks;
    std::vector<bool> tails;
    for (int i = 0; i < 3; ++i) {
        kiter->onChange();
        looks.push_back(kiter->spriteRenderer->sprite());
        tails.push_back(kiter->wooden->activeSelf());
    }
    EXPECT_EQ(looks, (std::vector<const eng::Sprite*>{kiter->typeB, kiter->typeA, kiter->typeB}));
    EXPECT_EQ(tails, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(kiter->count, 4);
    // The kite's animation calls it by itself.
    const int count = kiter->count;
    stage.host.advance(3.2);
    EXPECT_EQ(kiter->count, count + 2);

    auto* line = in<eng::LineRenderer>("KiteFlyer/String");
    eng::GameObject* kite = decorations->find("KiteFlyer/Kite");
    stage.host.frame();
    // The bobbing tween runs after the line is set: the string is at most a frame behind.
    const eng::Vec3 end = line->points().at(1);
    EXPECT_NEAR(end.x, kite->transform().localPosition().x, 1e-4f);
    EXPECT_NEAR(end.y, kite->transform().localPosition().y, 0.01f);
    EXPECT_EQ(line->points().at(0), decorations->find("KiteFlyer/Hand")->transform().localPosition());
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_EQ(line->sortingOrder(), kiter->spriteRenderer->sortingOrder());
}

TEST_F(DecorationsTest, RandomSpritesPickOnceOrEverySecond)
{
    auto* flowers = in<RandomSprite>("FlowerBed");
    auto* windsock = in<RandomSprite>("Windsock");
    EXPECT_EQ(flowers->timeDelay, 0);
    EXPECT_EQ(windsock->timeDelay, 1);
    stage.random.asked.clear();
    stage.random.script = {2, 1, 0};
    stage.host.advance(2.5);
    // Only the windsock draws, once a second, from its three looks.
    EXPECT_EQ(stage.random.asked.size(), 2u);
    for (const auto& range : stage.random.asked) EXPECT_EQ(range, std::make_pair(0, 3));
    EXPECT_EQ(windsock->spriteRenderer->sprite(), windsock->list.at(1));
}

TEST_F(DecorationsTest, TheGaugeFillsAndTheLampLightsAfterItsDelay)
{
    auto* slider = in<eng::Slider>("WaterTower/Gauge/Back");
    auto* glow = in<eng::SpriteRenderer>("StreetLamp/Glow");
    EXPECT_FALSE(glow->enabled());
    stage.host.advance(1.0);
    EXPECT_GT(slider->value(), 0.0f);
    EXPECT_LT(slider->value(), SliderAuto::kFullValue);
    EXPECT_FALSE(glow->enabled());
    stage.host.advance(1.2);
    EXPECT_TRUE(glow->enabled());
    stage.host.advance(5.0);
    EXPECT_FLOAT_EQ(slider->value(), SliderAuto::kFullValue);
}

TEST_F(DecorationsTest, EveryDecorationHasItsArtAndADepthOrderClearOfTheSites)
{
    for (int i = 0; i < decorations->childCount(); ++i) {
        eng::GameObject* d = decorations->child(i);
        SCOPED_TRACE(d->name());
        auto* order = d->getComponent<OrderSpriteAuto>();
        ASSERT_NE(order, nullptr);
        for (eng::SpriteRenderer* r : d->getComponentsInChildren<eng::SpriteRenderer>(true)) {
            ASSERT_NE(r->sprite(), nullptr);
            EXPECT_FALSE(r->sprite()->isPlaceholder());
        }
        EXPECT_EQ(order->spriteRenderer->sortingOrder(),
                  OrderSpriteAuto::depthOrder(d->transform().position().y, order->addOn) +
                      (order->applyAlsoChild && d->childCount() > 0 ? order->next : 0));
        // The building sites fill a grid out to 6.2 units from the hall.
        const eng::Vec3 p = d->transform().position();
        EXPECT_TRUE(std::abs(p.x) > 6.3f || std::abs(p.y) > 6.3f) << p.x << "," << p.y;
    }
}

} // namespace
