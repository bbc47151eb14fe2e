// Workers, trees, jewel rocks, the wood truck and town figures on the simulated clock, with a
// scripted random source: the chop and regrowth state machines, released targets, tweens that
// never drift, the truck's loading stop and the figures' looks.
#include "buildings/ResourceTestScene.h"
#include "city/CityLifeScene.h"
#include "city/Jewel.h"
#include "city/Tree.h"
#include "city/TruckWood.h"
#include "city/Wokerimg.h"
#include "city/Worker.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingParrent.h"
#include "economy/EconomyLinks.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using buildingstest::ScriptedRandom;

class WorkerLifeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        eng::Random::setSource(&random);
        EconomyLinks::reset();
        eng::PresentationOptions options;
        options.headless = true;
        eng::Presentation::install(host.engine(), options);
    }
    void TearDown() override { eng::Random::setSource(nullptr); }

    // A tree at the origin and a worker `distance` to its left, both started.
    void loadTreeAndWorker(float distance, int treeHealth = Tree::kFullHealth)
    {
        host.load([&](eng::Scene& scene) {
            eng::GameObject* root = scene.createObject("Root");
            tree = CityLifeScene::buildTree(scene, root, {0.0f, 0.0f, 0.0f}, 0);
            tree->healh = treeHealth;
            eng::GameObject* go = scene.instantiate(CityLifeScene::lumberWorkerTemplate(), {-distance, 0.0f, 0.0f}, root);
            worker = go->getComponent<Worker>();
        });
        host.frame();
    }
    eng::GameObject* crown() { return tree->treeLeaf.get(); }
    const eng::Sprite* trunk() { return tree->spriteRenderer->sprite(); }

    eng::TestHost host;
    ScriptedRandom random;
    Tree* tree = nullptr;
    Worker* worker = nullptr;
};

} // namespace

TEST_F(WorkerLifeTest, ATreeLosesItsCrownThenItsTrunkAndRegrowsInThreeSteps)
{
    loadTreeAndWorker(1.0f);
    // Health -> crown shown, trunk standing.
    tree->setHealth(-1);
    EXPECT_TRUE(crown()->activeSelf());
    EXPECT_EQ(trunk(), tree->wood2);
    tree->setHealth(-1);
    EXPECT_FALSE(crown()->activeSelf());
    EXPECT_EQ(trunk(), tree->wood2);
    random.ints = {10, 15, 19};
    tree->setHealth(-1);
    EXPECT_EQ(tree->Healh(), 1);
    EXPECT_EQ(trunk(), tree->wood1);

    const std::vector<std::tuple<double, int, bool, bool>> steps = {
        // seconds on, health, crown shown, standing trunk
        {9.9, 1, false, false}, {0.2, 2, false, true}, {15.0, 3, true, true}, {19.0, 4, true, true}};
    for (const auto& [wait, health, crownShown, standing] : steps) {
        host.advance(wait);
        EXPECT_EQ(tree->Healh(), health);
        EXPECT_EQ(crown()->activeSelf(), crownShown) << health;
        EXPECT_EQ(trunk() == tree->wood2, standing) << health;
    }
}

TEST_F(WorkerLifeTest, AWorkerWalksToItsTreeChopsEveryTwoSecondsAndLetsGoAtTheLastPoint)
{
    loadTreeAndWorker(1.8f);
    worker->setTarget(tree->gameObject());
    EXPECT_TRUE(tree->IsTargeted());
    // A busy worker keeps its target, even when offered another.
    eng::GameObject* other = host.scene().createObject("Other");
    worker->setTarget(other);
    EXPECT_EQ(worker->target.get(), tree->gameObject());

    // 1.8 units at 0.9 a second: arrived within 2 s (inside 0.15 of the tree).
    host.advance(1.9);
    EXPECT_TRUE(worker->isMoveDone);
    EXPECT_FALSE(worker->canMove);
    EXPECT_EQ(tree->Healh(), 4);
    // Chops at the checks of seconds 2, 4 and 6, then lets go at 8.
    host.advance(4.2);
    EXPECT_EQ(tree->Healh(), 1);
    EXPECT_TRUE(worker->hasTarget());
    host.advance(2.0);
    EXPECT_FALSE(worker->hasTarget());
    EXPECT_FALSE(tree->IsTargeted());
    EXPECT_NEAR(worker->transform().position().x, 0.0f, 1e-3f);
    // Idle, it takes the next target it is given.
    worker->setTarget(other);
    EXPECT_EQ(worker->target.get(), other);
}

TEST_F(WorkerLifeTest, ATreeAlreadyDownIsNeverChoppedAndOneAtTwoTakesOneMoreChop)
{
    // Starting health -> health after the worker is done, and whether it regrew meanwhile.
    for (const auto& [start, end] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}) {
        host.shutdown();
        host.restart();
        eng::Presentation::install(host.engine(), {true, 540, 960, "Hallstead"});
        random.ints = {19, 19, 19};
        loadTreeAndWorker(0.1f, start);
        worker->setTarget(tree->gameObject());
        host.advance(4.5);
        EXPECT_EQ(tree->Healh(), end) << start;
        EXPECT_FALSE(worker->hasTarget()) << start;
        EXPECT_FALSE(tree->IsTargeted()) << start;
    }
}

TEST_F(WorkerLifeTest, AWorkerWhoseTargetIsGoneDropsItAndTakesAnother)
{
    loadTreeAndWorker(0.5f);
    worker->setTarget(tree->gameObject());
    host.frames(3);
    host.scene().destroy(tree->gameObject());
    host.frame();
    EXPECT_FALSE(worker->hasTarget());
    eng::GameObject* next = host.scene().createObject("Next");
    worker->setTarget(next);
    EXPECT_EQ(worker->target.get(), next);
    host.advance(3.0);
    EXPECT_TRUE(worker->hasTarget());
}

// The worker looks at its work only from shortly before a check is due: each chop still comes
// in the very frame whose seconds since load first reach the check, at odd frame lengths and
// long after the load, and a check second set from outside is kept from the next frame on.
TEST_F(WorkerLifeTest, EachChopComesInTheVeryFrameItsCheckIsDue)
{
    host.advance(1500.0, 0.3);
    loadTreeAndWorker(0.05f, 1000);
    host.advance(1000.0, 0.3);
    worker->setTarget(tree->gameObject());
    host.advance(0.5);
    ASSERT_TRUE(worker->isMoveDone);
    int next = worker->time;
    int health = tree->Healh();
    int chops = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i == 2000) {
            // A check moved back to the second that began: due in the next frame.
            worker->time = static_cast<int>(eng::Time::timeSinceLevelLoad());
            next = worker->time;
        }
        // Frame lengths from 4 to 29 ms in a scrambled order: the checks land anywhere in a frame.
        host.frame(0.004 + 0.0007 * ((i * 7) % 37));
        const float since = eng::Time::timeSinceLevelLoad();
        const bool due = since >= static_cast<float>(next);
        if (due) next = static_cast<int>(std::floor(since)) + Worker::kWorkPeriod;
        ASSERT_EQ(health - tree->Healh(), due ? 1 : 0) << "frame " << i << " at " << since << " s since load";
        health = tree->Healh();
        chops += due ? 1 : 0;
    }
    EXPECT_GE(chops, 14);
}

TEST_F(WorkerLifeTest, ChopsCutShortNeverLetTheAxeOrTheTreeDrift)
{
    loadTreeAndWorker(0.05f, 40);
    worker->setTarget(tree->gameObject());
    // Every chop starts while the last one's swing (3.5 s) and shake (2 s) still run.
    host.advance(30.0);
    EXPECT_LT(tree->Healh(), 40);
    host.advance(5.0);
    worker->target.reset();
    host.advance(5.0);
    const eng::Vec3 axe = worker->axe->transform().localPosition();
    EXPECT_NEAR(axe.x, 1.0f, 1e-4f);
    EXPECT_NEAR(axe.y, 1.0f, 1e-4f);
    EXPECT_NEAR(tree->transform().localScale().x, CityLifeScene::kTreeScale, 1e-4f);
}

TEST_F(WorkerLifeTest, AJewelRockHidesByItsRendererRegrowsHalfThenFullAndShakesFromItsGrownScale)
{
    Jewel* jewel = nullptr;
    host.load([&](eng::Scene& scene) {
        jewel = CityLifeScene::buildJewel(scene, scene.createObject("Root"), {0.0f, 0.0f, 0.0f});
    });
    random.ints = {2};
    host.frame();
    EXPECT_EQ(jewel->spriteRenderer->sprite(), jewel->list[2]);
    random.ints = {1, 12, 17};
    jewel->setHealth(-3);
    host.advance(2.05);
    // Hidden by its renderer only: the object stays active and its regrowth goes on.
    EXPECT_FALSE(jewel->spriteRenderer->enabled());
    EXPECT_TRUE(jewel->gameObject()->activeSelf());
    EXPECT_EQ(jewel->spriteRenderer->sprite(), jewel->list[1]);
    host.advance(12.0);
    EXPECT_TRUE(jewel->spriteRenderer->enabled());
    EXPECT_EQ(jewel->Healh(), 2);
    EXPECT_FLOAT_EQ(jewel->transform().localScale().x, jewel->scale2);
    host.advance(17.0);
    EXPECT_EQ(jewel->Healh(), 3);
    EXPECT_FLOAT_EQ(jewel->transform().localScale().x, jewel->scale3);
    // A shake always swings from the grown scale and ends on it.
    jewel->animTreeLeaf();
    host.advance(0.05);
    jewel->animTreeLeaf();
    host.advance(2.0);
    EXPECT_NEAR(jewel->transform().localScale().x, jewel->scale3, 1e-5f);
}

TEST_F(WorkerLifeTest, TheWoodTruckDrivesOnAtOddStepsAndLoadsFiveStacksAtEvenOnes)
{
    TruckWood* truck = nullptr;
    host.load([&](eng::Scene& scene) {
        truck = CityLifeScene::buildTruck(scene, scene.createObject("Yard"), {0.0f, 0.0f, 0.0f}, {0.7f, 0.0f, 0.0f});
    });
    host.frame();
    // 0.7 units at 0.35 a second: the first end after 2 s, driving on empty the other way.
    host.advance(2.1);
    EXPECT_EQ(truck->count, 2);
    EXPECT_EQ(truck->spriteRenderer->sprite(), truck->typeB);
    EXPECT_TRUE(truck->tweenMove->isPlaying());
    host.advance(2.0);
    EXPECT_EQ(truck->count, 3);
    EXPECT_EQ(truck->spriteRenderer->sprite(), truck->typeA);
    EXPECT_FALSE(truck->tweenMove->isPlaying());
    const eng::Vec3 stop = truck->transform().localPosition();
    const std::vector<const eng::Sprite*> loads = {truck->spriteBoard1, truck->spriteBoard2, truck->spriteBoard3,
                                                   truck->spriteBoard4, truck->spriteBoard5};
    for (const eng::Sprite* load : loads) {
        host.advance(1.0);
        EXPECT_EQ(truck->spriteRendererBoard->sprite(), load);
    }
    EXPECT_NEAR(truck->transform().localPosition().x, stop.x, 1e-4f);
    host.advance(1.0);
    EXPECT_TRUE(truck->tweenMove->isPlaying());
    host.advance(0.5);
    EXPECT_GT(truck->transform().localPosition().x, stop.x + 0.01f);
}

TEST_F(WorkerLifeTest, TownFiguresTakeTheirLookFaceTheWayTheyWalkAndStartWithTheirBuilding)
{
    Wokerimg* figure = nullptr;
    BuildingParrent* building = nullptr;
    host.load([&](eng::Scene& scene) {
        eng::GameObject* site = scene.createObject("Site");
        auto* bean = site->addComponent<BuildingBean>();
        bean->idBuilding = "Site";
        bean->level = 1;
        building = site->addComponent<BuildingParrent>();
        building->buildingBean = bean;
        figure = CityLifeScene::buildFigure(scene, site, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
        figure->list.resize(1);
        building->listPeople.emplace_back(figure->gameObject());
    });
    host.frame();
    // One look: always that one; walking up from point 0 it shows its back.
    EXPECT_EQ(figure->peopleSprite.headF, figure->list[0].headF);
    EXPECT_EQ(figure->body->sprite(), figure->list[0].bodyB);
    EXPECT_FALSE(figure->doTweenPath->isPlaying());
    building->checkPeople();
    EXPECT_TRUE(figure->doTweenPath->isPlaying());
    // 0.5 up at 0.25 a second, then across: its front.
    host.advance(2.2);
    EXPECT_EQ(figure->body->sprite(), figure->list[0].bodyF);
    EXPECT_EQ(figure->head->sprite(), figure->list[0].headF);
    // At the end it starts over from the first point.
    host.advance(2.0);
    EXPECT_LT(figure->transform().localPosition().y, 0.3f);
}

TEST_F(WorkerLifeTest, AWorkerStandingAtItsTreeWalksBackWhenItsCampMovesUnderIt)
{
    // The worker's camp is its parent; the tree stands apart. A worker at rest repeats no
    // work, but a camp moved under it must send it back to the tree.
    eng::GameObject* camp = nullptr;
    host.load([&](eng::Scene& scene) {
        eng::GameObject* root = scene.createObject("Root");
        tree = CityLifeScene::buildTree(scene, root, {0.0f, 0.0f, 0.0f}, 0);
        camp = scene.createObject("Camp");
        eng::GameObject* go = scene.instantiate(CityLifeScene::lumberWorkerTemplate(), {-0.5f, 0.0f, 0.0f}, camp);
        worker = go->getComponent<Worker>();
    });
    host.frame();
    worker->setTarget(tree->gameObject());
    host.advance(1.0);
    ASSERT_TRUE(worker->isMoveDone);
    EXPECT_NEAR(worker->transform().position().x, 0.0f, 1e-5f);

    const std::vector<std::pair<eng::Vec3, eng::Vec3>> moves = {
        // camp moved to, camp scaled to
        {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, -0.5f, 0.0f}, {2.0f, 2.0f, 1.0f}},
    };
    for (const auto& [to, scale] : moves) {
        camp->transform().setLocalPosition(to);
        camp->transform().setLocalScale(scale);
        // Pulled 1.1 units away at most; 0.9 units a second.
        host.advance(1.5);
        EXPECT_NEAR(worker->transform().position().x, 0.0f, 1e-4f) << to.x << "," << to.y;
        EXPECT_NEAR(worker->transform().position().y, 0.0f, 1e-4f) << to.x << "," << to.y;
    }
}
