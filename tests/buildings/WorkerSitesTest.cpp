// The lumber camp and the mine: tables against rows worked out by hand, their cycles with
// techs and the booster, diamonds drawn one time in three, and the crews they hire and point.
#include "ResourceTestScene.h"

#include "buildings/LumberFactory.h"
#include "buildings/MineFactory.h"
#include "city/Jewel.h"
#include "city/Tree.h"
#include "city/Worker.h"

#include <gtest/gtest.h>

#include <set>

using namespace buildingstest;

namespace {

using G = GameItem;
using Row = std::vector<std::pair<GameItem, int>>;

// The table tests compare rows as the producers' tests do. The others run cycles on the simulated
// clock and also look at the scene itself: which Worker objects hang under a site's workers
// object, and which trees they hold as targets. Several tests load more than one town, which takes
// a reset of the statics, a shutdown and a restart in between.
class WorkerSitesTest : public ::testing::Test {
protected:
    void SetUp() override { resetResourceStatics(); }
    void TearDown() override { resetResourceStatics(); }

    // Child order is kept, so index i here is the worker the tests mean by position. It expects a
    // Worker on each child; a child without one would give a null entry.
    static std::vector<Worker*> crew(eng::GameObject* workers)
    {
        std::vector<Worker*> out;
        for (int i = 0; i < workers->childCount(); ++i) out.push_back(workers->child(i)->getComponent<Worker>());
        return out;
    }

    ResourceTown town;
};

} // namespace

TEST_F(WorkerSitesTest, LumberCampTables)
{
    const std::vector<std::pair<int, Row>> prices = {
        {0, {{G::coin, 1000}, {G::electric, 1}}},
        {1, {{G::coin, 2000}, {G::electric, 1}, {G::people, 2}}},
        {6, {{G::coin, 17000}, {G::electric, 1}, {G::people, 2}, {G::food, 1000}}},
        {14, {{G::coin, 269000}, {G::electric, 2}, {G::people, 2}, {G::food, 32000}, {G::stone, 1000}}},
        {23,
         {{G::coin, 1445000},
          {G::electric, 3},
          {G::people, 3},
          {G::food, 121500},
          {G::happy, 800},
          {G::stone, 26000},
          {G::bolt, 100}}},
        {50,
         {{G::coin, 17105000},
          {G::electric, 5},
          {G::people, 5},
          {G::food, 633000},
          {G::happy, 22400},
          {G::stone, 321000},
          {G::bolt, 2800}}},
    };
    // The price rows come from a plain function and are compared whole and in order, before any
    // town is loaded.
    for (const auto& [k, want] : prices) EXPECT_EQ(pairs(LumberFactory::priceAt(k).listItem), want) << "row " << k;

    LumberFactory& camp = town.load<LumberFactory>(1);
    const BuildingBean& bean = *camp.buildingBean;
    ASSERT_EQ(bean.listUpgrade.size(), 51u);
    // Production has one row more than prices because it runs from level 0 to level 51.
    ASSERT_EQ(bean.listUnlock.size(), 52u);
    // Level -> cycle, machines, wood.
    const std::vector<std::tuple<int, float, int, int>> rows = {
        {0, 15.0f, 1, 0},    {1, 15.0f, 2, 8},    {14, 12.4f, 23, 113}, {28, 9.6f, 49, 240},
        {42, 6.8f, 77, 381}, {50, 5.2f, 94, 469}, {51, 5.0f, 94, 479},
    };
    // The cycle loses 0.2 s a level from level 1 on: level 14 gives 15.0 - 13 x 0.2 = 12.4.
    for (const auto& [L, time, machines, wood] : rows) {
        const auto& row = bean.listUnlock.at(static_cast<std::size_t>(L));
        EXPECT_FLOAT_EQ(row.timeProduct, time) << L;
        EXPECT_EQ(row.machines, machines) << L;
        // The camp lists no inputs at all, so its cycle has nothing to run short of.
        EXPECT_TRUE(row.listInput.empty());
        EXPECT_EQ(pairs(row.listOutput), (Row{{G::wood, wood}})) << L;
    }
    const auto& times = camp.getComponent<BuildingUnlockControl>()->ListTime();
    ASSERT_EQ(times.size(), 54u);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 6), (std::vector<int>{6, 12, 18, 24, 36, 48}));
    EXPECT_EQ(times.back(), 2352);
}

TEST_F(WorkerSitesTest, MineTables)
{
    // Rows 17 and 18 lie on either side of the point where bolts join the price.
    const std::vector<std::pair<int, Row>> prices = {
        {0,
         {{G::coin, 240000},
          {G::electric, 3},
          {G::people, 4},
          {G::food, 4000},
          {G::wood, 6000},
          {G::woodboard, 6200}}},
        {17,
         {{G::coin, 1820000},
          {G::electric, 4},
          {G::people, 6},
          {G::food, 80000},
          {G::wood, 99500},
          {G::woodboard, 33600}}},
        {18,
         {{G::coin, 2070000},
          {G::electric, 5},
          {G::people, 6},
          {G::food, 92000},
          {G::wood, 114500},
          {G::woodboard, 41600},
          {G::bolt, 200}}},
        {50,
         {{G::coin, 20420000},
          {G::electric, 6},
          {G::people, 6},
          {G::food, 697000},
          {G::wood, 764500},
          {G::woodboard, 416600},
          {G::bolt, 18800}}},
    };
    for (const auto& [k, want] : prices) EXPECT_EQ(pairs(MineFactory::priceAt(k).listItem), want) << "row " << k;

    MineFactory& mine = town.load<MineFactory>(1);
    const BuildingBean& bean = *mine.buildingBean;
    ASSERT_EQ(bean.listUnlock.size(), 52u);
    // Level -> cycle, machines, coin, stone, gold, diamond.
    const std::vector<std::tuple<int, float, int, int, int, int, int>> rows = {
        {0, 20.0f, 1, 0, 0, 0, 0},          {1, 20.0f, 1, -8, 8, 0, 0},         {5, 19.2f, 1, -40, 40, 4, 0},
        {6, 19.0f, 1, -48, 48, 4, 0},       {7, 18.8f, 2, -56, 56, 5, 0},       {23, 15.6f, 4, -184, 184, 18, 1},
        {49, 10.4f, 8, -392, 392, 39, 2},   {50, 10.2f, 8, -400, 400, 40, 2},  {51, 10.0f, 8, -416, 416, 41, 2},
    };
    // Coin and stone are 8 a level with opposite signs (23 x 8 = 184), and the last row counts as
    // 52 levels: 52 x 8 = 416. Cycles shorten by 0.2 s a level, so level 23 takes 20.0 - 22 x 0.2
    // = 15.6 s.
    for (const auto& [L, time, machines, coin, stone, gold, diamond] : rows) {
        const auto& row = bean.listUnlock.at(static_cast<std::size_t>(L));
        EXPECT_FLOAT_EQ(row.timeProduct, time) << L;
        EXPECT_EQ(row.machines, machines) << L;
        EXPECT_EQ(pairs(row.listInput), (Row{{G::coin, coin}})) << L;
        // Gold and diamond keep their places in the row even at 0, unlike items that are missing
        // from a price row.
        EXPECT_EQ(pairs(row.listOutput), (Row{{G::stone, stone}, {G::gold, gold}, {G::diamond, diamond}})) << L;
    }
    const auto& times = mine.getComponent<BuildingUnlockControl>()->ListTime();
    ASSERT_EQ(times.size(), 54u);
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 6), (std::vector<int>{30, 60, 90, 120, 150, 210}));
    EXPECT_EQ(times.back(), 9570);
}

TEST_F(WorkerSitesTest, LumberCampPaysWoodWithItsTechsAndTheBooster)
{
    LumberFactory& camp = town.load<LumberFactory>(1, [] {
        ResourceTown::setTech(LumberFactory::kTimeTech, 0.5f);
        ResourceTown::setTech(LumberFactory::kIncomeTech, 1.5f);
        BtnBoost::boostActive = 2;
    });
    // Without the booster: 8 wood + R(1.5) = 10.
    EXPECT_EQ(camp.buildingBean->ValuePerMinus(), 10);
    // Cycles fall at 0, 14.5 and 14 + 14.5 = 28.5 s, so three fit into the 30 s.
    town.host.advance(30.0);
    const auto wood = town.changesOf("wood");
    ASSERT_EQ(wood.size(), 3u);
    // 15 s less exactly 0.5 s, from the whole second of each due frame: 0, 14.5, 28.5.
    EXPECT_NEAR(wood[1].at, 14.5, 1.0 / 30);
    EXPECT_NEAR(wood[2].at, 28.5, 1.0 / 30);
    // The tech is added before the booster multiplies: (8 + 2) x 2 = 20.
    for (const auto& e : wood) EXPECT_EQ(e.param2, 20);
    EXPECT_EQ(town.textsWithIcon(G::wood).at(0).param, "20");

    // A tech of 0.5 adds R(0.5) = 0.
    ResourceTown::setTech(LumberFactory::kIncomeTech, 0.5f);
    BtnBoost::boostActive = 1;
    // The fourth cycle is due at 28 + 14.5 = 42.5 s and the clock now reaches 44 s, so the last
    // entry is a payment made with the new tech and booster values. Both are therefore read at
    // payment time.
    town.host.advance(14.0);
    EXPECT_EQ(town.changesOf("wood").back().param2, 8);
}

TEST_F(WorkerSitesTest, MinePaysCoinStoneGoldAndSometimesDiamonds)
{
    ScriptedRandom random;
    // The source is set before the town is loaded, so the draws made during the first frame are
    // scripted too.
    eng::Random::setSource(&random);
    MineFactory& mine = town.load<MineFactory>(23, [&] {
        ResourceTown::setTech(MineFactory::kStoneTech, 1.5f);
        ResourceTown::setTech(MineFactory::kGoldTech, 2.5f);
        BtnBoost::boostActive = 2;
        // 100 coin is less than the 184 the cycle costs. The mine does not refuse the cycle as the
        // bolt factory does: it takes the coin and leaves the stock at -84.
        PlayerManager::coin = 100;
        // A diamond needs a draw of 0. If the crew's picks use up this value first, ScriptedRandom
        // falls back to the lower bound of the range, which is 0 as well.
        random.ints = {0};
    });
    town.host.advance(2.0);
    const auto coin = town.changesOf("coin");
    const auto stone = town.changesOf("stone");
    const auto gold = town.changesOf("gold");
    const auto diamond = town.changesOf("diamond");
    ASSERT_EQ(coin.size(), 1u);
    ASSERT_EQ(stone.size(), 1u);
    ASSERT_EQ(gold.size(), 1u);
    ASSERT_EQ(diamond.size(), 1u);
    // Coin without booster or tech, even past the stock; stone (184 + 2) x 2; gold (18 + 2) x 2.
    EXPECT_EQ(coin[0].param2, -184);
    EXPECT_EQ(PlayerManager::coin, 100 - 184);
    EXPECT_EQ(stone[0].param2, 372);
    EXPECT_EQ(gold[0].param2, 40);
    // Level 23 lists one diamond, and the booster doubles it.
    EXPECT_EQ(diamond[0].param2, 2);
    // The four changes come half a second apart, so the 2 s run holds the whole first cycle.
    EXPECT_NEAR(stone[0].at - coin[0].at, 0.5, 1.0 / 30);
    EXPECT_NEAR(gold[0].at - coin[0].at, 1.0, 1.0 / 30);
    EXPECT_NEAR(diamond[0].at - coin[0].at, 1.5, 1.0 / 30);
    EXPECT_EQ(town.textsWithIcon(G::stone).at(0).param, "372");
    // For the mine ValuePerMinus gives 0, although stone and gold are being paid.
    EXPECT_EQ(mine.buildingBean->ValuePerMinus(), 0);

    // The next cycle (15.6 s) draws 1 or 2: no diamonds.
    random.ints = {1};
    town.host.advance(15.0);
    EXPECT_EQ(town.changesOf("diamond").size(), 1u);
    EXPECT_EQ(town.changesOf("stone").size(), 2u);
    // The source is global while random lives on this function's stack, so it is detached before
    // random goes away.
    eng::Random::setSource(nullptr);
}

TEST_F(WorkerSitesTest, AMineBelowLevel23DrawsNoDiamond)
{
    ScriptedRandom random;
    eng::Random::setSource(&random);
    town.load<MineFactory>(22);
    // The crew's first picks and, a frame later, the rocks' looks are drawn at the start.
    town.host.frame();
    // The draws of the start are forgotten, so the ranges checked below are those asked for while
    // the cycle runs.
    random.asked.clear();
    town.host.advance(1.9);
    EXPECT_EQ(town.changesOf("gold").at(0).param2, 17);
    EXPECT_TRUE(town.changesOf("diamond").empty());
    // The diamond draw asks for the range (0, 3). Below level 23 it must not be made at all, which
    // is a stronger check than finding no diamonds, since a draw of 1 or 2 gives none either.
    for (const auto& range : random.asked) EXPECT_NE(range, std::make_pair(0, 3));
    eng::Random::setSource(nullptr);
}

TEST_F(WorkerSitesTest, CrewsGrowWithTheLevelSixAtATimeAtTheCamp)
{
    // Level -> workers after the start: the camp hires at most 6 per refresh, the mine all.
    LumberFactory& small = town.load<LumberFactory>(1);
    // The row of level 1 lists 2 machines, below the limit of 6, so the whole crew is there after
    // one refresh.
    EXPECT_EQ(small.workers->childCount(), 2);
    for (Worker* w : crew(small.workers.get())) EXPECT_TRUE(w->hasTarget());

    resetResourceStatics();
    town.host.shutdown();
    town.host.restart();
    LumberFactory& big = town.load<LumberFactory>(50);
    // Level 50 lists 94 machines, yet the first refresh hires 6. The event below causes one more
    // refresh and brings the crew to 12.
    EXPECT_EQ(big.workers->childCount(), 6);
    EventManager::TriggerEvent("Lumber1", nullptr, "", 0);
    EXPECT_EQ(big.workers->childCount(), 12);
    // New workers appear at the camp's door.
    const eng::Vec3 door = big.workerOutputPoint->transform().position();
    // Child 11 is the newest worker. No frame has run since the event, so it has not yet moved
    // away from the door.
    const eng::Vec3 last = big.workers->child(11)->transform().position();
    EXPECT_NEAR(last.x, door.x, 1e-4);
    EXPECT_NEAR(last.y, door.y, 1e-4);

    resetResourceStatics();
    town.host.shutdown();
    town.host.restart();
    MineFactory& mine = town.load<MineFactory>(49);
    // Level 49 lists 8 machines, and all 8 workers are there after the first frame, more than the
    // camp hires in one refresh.
    EXPECT_EQ(mine.workers->childCount(), 8);
}

TEST_F(WorkerSitesTest, IdleWorkersTakeTheFreeTreesInChildOrderAndTheRestWait)
{
    LumberFactory* camp = nullptr;
    camp = &town.load<LumberFactory>(50, [&] {});
    // Start again with all but two trees claimed or regrowing before the crew is hired.
    resetResourceStatics();
    town.host.shutdown();
    town.host.restart();
    std::vector<Tree*> trees;
    // The scene is loaded by hand so that the trees can be changed between building the town and
    // the first frame, in which the crew is hired and picks its targets.
    town.host.load([&](eng::Scene& scene) {
        town.city.build(scene);
        camp = scene.findObjectOfType<LumberFactory>(true);
        camp->buildingBean->level = 50;
        for (int i = 0; i < camp->trees->childCount(); ++i) trees.push_back(camp->trees->child(i)->getComponent<Tree>());
        // Trees 0 and 1 stay free. The others alternate between the two reasons a tree is passed
        // over: even ones are already targeted, odd ones have a healh of 1.
        for (std::size_t i = 2; i < trees.size(); ++i) {
            if (i % 2 == 0) trees[i]->isTargeted = true;
            else trees[i]->healh = 1;
        }
    });
    town.host.frame();
    const auto workers = crew(camp->workers.get());
    ASSERT_EQ(workers.size(), 6u);
    std::set<eng::GameObject*> taken;
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(workers[i]->hasTarget()) << i;
        taken.insert(workers[i]->target.get());
    }
    // Comparing sets checks that both free trees were taken and that no tree was given to two
    // workers.
    EXPECT_EQ(taken, (std::set<eng::GameObject*>{trees[0]->gameObject(), trees[1]->gameObject()}));
    for (std::size_t i = 2; i < workers.size(); ++i) EXPECT_FALSE(workers[i]->hasTarget()) << i;

    // A tree let go later goes to the first idle worker at the next re-targeting.
    trees[2]->isTargeted = false;
    // Idle workers look for a target again from time to time, not at the moment a tree is let go,
    // so the clock has to move on first.
    town.host.advance(2.1);
    EXPECT_EQ(workers[2]->target.get(), trees[2]->gameObject());
    // One tree was let go, so the next idle worker still has nothing to take.
    EXPECT_FALSE(workers[3]->hasTarget());
}

TEST_F(WorkerSitesTest, MineOutputsByLevelWithoutTechsOrBooster)
{
    // Level -> coin, stone, gold, diamond posted in the first cycle (none where 0), a draw of 0.
    const std::vector<std::tuple<int, int, int, int, int>> cases = {
        {1, -8, 8, 0, 0}, {5, -40, 40, 4, 0}, {50, -400, 400, 40, 2}, {51, -416, 416, 41, 2}};
    for (const auto& [level, coin, stone, gold, diamond] : cases) {
        // Each case needs a town of its own, because the first cycle runs at the start and the
        // recorded entries must belong to this level alone.
        resetResourceStatics();
        town.host.shutdown();
        town.host.restart();
        ScriptedRandom random;
        eng::Random::setSource(&random);
        // No tech or booster is set after the reset, so the amounts posted must equal the table
        // row.
        town.load<MineFactory>(level, [&] { random.ints = {0}; });
        // The draws of the crew's first picks are taken first; the diamond draw comes last.
        random.ints.assign(64, 0);
        town.host.advance(2.0);
        EXPECT_EQ(town.changesOf("coin").at(0).param2, coin) << level;
        EXPECT_EQ(town.changesOf("stone").at(0).param2, stone) << level;
        const auto g = town.changesOf("gold");
        const auto d = town.changesOf("diamond");
        // An output of 0 posts no change, so a missing entry counts as 0 here. Level 1 has neither
        // gold nor diamonds, while level 5 posts 4 gold.
        EXPECT_EQ(g.empty() ? 0 : g[0].param2, gold) << level;
        EXPECT_EQ(d.empty() ? 0 : d[0].param2, diamond) << level;
        // random ends with this pass of the loop, so the global source must let go of it before
        // the next pass sets its own.
        eng::Random::setSource(nullptr);
    }
}
