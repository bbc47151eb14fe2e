// Depth order: the rule for heights and hierarchies, once or over time, the lifted opening,
// and that a re-order costs only objects that moved.
#include "city/SkyTestScene.h"

#include "city/OrderSpriteAuto.h"

#include "platform/LineRenderer.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OrderSpriteAutoTest : public ::testing::Test {
protected:
    // An object at height y with a sprite and the named children, each with a sprite.
    OrderSpriteAuto* add(eng::Scene& s, float y, const std::vector<std::string>& children = {})
    {
        eng::GameObject* go = s.createObject("Thing");
        go->transform().setPosition({0.0f, y, 0.0f});
        go->addComponent<eng::SpriteRenderer>();
        for (const std::string& name : children) s.createObject(name, go)->addComponent<eng::SpriteRenderer>();
        return go->addComponent<OrderSpriteAuto>();
    }
    static std::vector<int> orders(const OrderSpriteAuto* o)
    {
        std::vector<int> out;
        for (eng::SpriteRenderer* r : o->gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true))
            out.push_back(r->sortingOrder());
        return out;
    }

    skytest::Stage stage;
};

TEST_F(OrderSpriteAutoTest, LowerObjectsDrawInFront)
{
    struct Case {
        float y;
        int addOn;
        int order;
    };
    for (const Case& c : {Case{1.5f, 0, -150}, Case{-0.125f, 0, 12}, Case{-0.375f, 0, 38}, Case{0.0f, 0, 0},
                          Case{-2.0f, 5, 205}, Case{0.125f, 0, -12}})
        EXPECT_EQ(OrderSpriteAuto::depthOrder(c.y, c.addOn), c.order) << c.y;
}

TEST_F(OrderSpriteAutoTest, ChildrenStackOnTheObjectAndShadowsGoUnder)
{
    struct Case {
        bool isAdd;
        std::vector<std::string> children;
        std::vector<int> want;
    };
    // Base order 10 (height -0.1), next 1: the object's own renderer moves first.
    const std::vector<Case> cases = {
        {true, {"a", "b"}, {11, 13, 14}},
        {true, {"a", "shadow", "b"}, {11, 13, 10, 15}},
        {false, {"a", "b"}, {9, 7, 6}},
        {true, {}, {10}},
    };
    std::vector<OrderSpriteAuto*> made;
    stage.load(1, [&](eng::Scene& s) {
        for (const Case& c : cases) {
            OrderSpriteAuto* o = add(s, -0.1f, c.children);
            o->isAdd = c.isAdd;
            made.push_back(o);
        }
    });
    stage.host.frame();
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(orders(made[i]), cases[i].want) << i;
}

TEST_F(OrderSpriteAutoTest, ParticlesAndLinesFollowTheObject)
{
    OrderSpriteAuto* o = nullptr;
    eng::ParticleEmitter* particles = nullptr;
    eng::LineRenderer* line = nullptr;
    stage.load(1, [&](eng::Scene& s) {
        o = add(s, -0.1f, {"a"});
        o->applyLine = true;
        o->isAdd = false;
        particles = s.createObject("p", o->gameObject())->addComponent<eng::ParticleEmitter>();
        line = s.createObject("l", o->gameObject())->addComponent<eng::LineRenderer>();
    });
    stage.host.frame();
    // Own renderer 9, child 7; particles above whatever isAdd says, the line below.
    EXPECT_EQ(orders(o), (std::vector<int>{9, 7}));
    EXPECT_EQ(particles->sortingOrder(), 10);
    EXPECT_EQ(line->sortingOrder(), 8);
}

TEST_F(OrderSpriteAutoTest, OnceUnlessAPeriodIsSetAndThenOnlyWhenMoved)
{
    OrderSpriteAuto* once = nullptr;
    OrderSpriteAuto* timed = nullptr;
    OrderSpriteAuto* still = nullptr;
    stage.load(1, [&](eng::Scene& s) {
        once = add(s, 1.0f);
        timed = add(s, 1.0f);
        timed->updateByTime = 1.0f;
        still = add(s, 2.0f);
        still->updateByTime = 1.0f;
    });
    stage.host.frame();
    once->transform().setPosition({0.0f, -1.0f, 0.0f});
    timed->transform().setPosition({0.0f, -1.0f, 0.0f});
    stage.host.advance(3.0);
    EXPECT_EQ(once->spriteRenderer->sortingOrder(), -100) << "ordered once, at start";
    EXPECT_EQ(timed->spriteRenderer->sortingOrder(), 100);
    EXPECT_EQ(still->spriteRenderer->sortingOrder(), -200);
    // The moved object re-ordered once; the still one never walked its hierarchy again.
    EXPECT_EQ(timed->appliedCount(), 2);
    EXPECT_EQ(still->appliedCount(), 1);
    // An explicit load always applies.
    still->load();
    EXPECT_EQ(still->appliedCount(), 2);
}

TEST_F(OrderSpriteAutoTest, AHalfSecondPeriodOrdersInTheSecondHalfOfEachSecond)
{
    OrderSpriteAuto* o = nullptr;
    stage.load(1, [&](eng::Scene& s) {
        o = add(s, 0.0f);
        o->updateByTime = 0.5f;
    });
    stage.host.advance(2.0 - eng::Time::timeSinceLevelLoadAsDouble(), 0.1);
    // Moving every frame, from 2.1 s to 3.0 s: none in the rest of the first half, every frame
    // of the second half, and the first frame of the next second.
    std::vector<int> counts;
    float y = 0.0f;
    for (int i = 0; i < 10; ++i) {
        y -= 0.01f;
        o->transform().setPosition({0.0f, y, 0.0f});
        const int before = o->appliedCount();
        stage.host.frame(0.1);
        counts.push_back(o->appliedCount() - before);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(OrderSpriteAutoTest, TheLiftedOpeningDrawsHigherForThreeSeconds)
{
    OrderSpriteAuto* o = nullptr;
    stage.load(1, [&](eng::Scene& s) {
        o = add(s, -1.0f);
        o->reLoadAtFirst = true;
        o->addOn = 7;
    });
    stage.host.frame();
    EXPECT_EQ(o->spriteRenderer->sortingOrder(), 207);
    EXPECT_FLOAT_EQ(o->updateByTime, 0.5f);
    o->transform().setPosition({0.0f, -2.0f, 0.0f});
    stage.host.advance(1.2);
    EXPECT_EQ(o->spriteRenderer->sortingOrder(), 307) << "re-ordered by the half-second period";
    stage.host.advance(2.0);
    EXPECT_EQ(o->addOn, 7);
    EXPECT_FLOAT_EQ(o->updateByTime, 0.0f);
    EXPECT_EQ(o->spriteRenderer->sortingOrder(), 207);
}

} // namespace
