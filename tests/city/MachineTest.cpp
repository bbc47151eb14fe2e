// The production machines on a small fixture building, set up as the building kinds set them
// up (fields, then onClick() and play()): the input check and its marker, the consumption
// posted 0.5 s apart, the 0.1 s auto collect, house cycles, the bank booster's six 2-s cycles,
// the ship machine's step markers and auto run, and the car factory line's stages.
#include "CityTestScene.h"

#include "city/CarMachine.h"
#include "city/CarMarket.h"
#include "city/MachineMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace citytest;

namespace {

using G = GameItem;

// SetUp leaves the scene empty. A test calls load() or market() first, then adds its machine, sets
// the fields and calls onClick(), so the machine never runs a frame half set up.
class MachineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildingstest::resetStatics();
        eng::Random::setSource(&random);
        eng::Presentation::install(host.engine());
    }
    void TearDown() override
    {
        // The engine keeps a pointer to this fixture's random member, so it is taken back before
        // the member is destroyed.
        eng::Random::setSource(nullptr);
        buildingstest::resetStatics();
    }
    // Rows are indexed by level and the fixture building stands at level 1, so tests put an empty
    // row 0 in front of the row they mean. The rows are moved into the building, so one call
    // builds one scene.
    void load(G icon, std::vector<BuildingBean::BUnlock> rows)
    {
        host.load([&](eng::Scene& scene) {
            town.build(scene);
            building.build(scene, icon, std::move(rows));
        });
        host.frame();
    }
    // The supermarket's set-up: income from entry 0, automatic, inputs taken.
    BankMachine* market(bool withMarker = true)
    {
        // Inputs are negative amounts, posted to the stocks as they stand: a collect takes 10 food
        // and 5 wood. Food is listed first, which decides the item marked when both are short.
        load(G::iconsupermarket, {row(0, {}, {}), row(4, {{G::food, -10}, {G::wood, -5}}, {{G::coin, 3}})});
        BankMachine* m = building.machine<BankMachine>(host.scene(), withMarker);
        building.bean->levelOfSkill = 30;
        m->valueIncome = 3;
        m->isAuto = true;
        m->allowSubInput = true;
        return m;
    }
    // Vehicles ever sent: all car and ship posts less the departures. One car that came and went
    // made two posts, one of them negative, and still counts as 1.
    int sent() const { return static_cast<int>(town.posts("car").size() + town.posts("ship").size()) - gone(); }
    int gone() const
    {
        int n = 0;
        for (const auto& e : town.recorder->named("updateItemUI"))
            if ((e.param == "car" || e.param == "ship") && e.param2 < 0) ++n;
        return n;
    }
    const eng::Sprite* markerIcon(VehicleMachine& m) { return m.nofi->icon->sprite(); }
    // Icons are compared by address within the player's sprite list, so the list must not grow
    // between the machine's choice and the check.
    const eng::Sprite* itemIcon(G item) { return &town.player->ListGameItemSprite[static_cast<std::size_t>(item)]; }

    ScriptedRandom random;
    eng::TestHost host;
    Town town;
    FixtureBuilding building;
};

TEST_F(MachineTest, TheInputCheckPassesOnEqualStockAndMarksTheFirstShortItem)
{
    struct Case {
        int food;
        int wood;
        bool passes;
        G marked;
    };
    // The first case has exactly what a collect takes and must pass; its marked item is not looked
    // at. With 0/0 both are short and the first in the row, food, is marked.
    const Case cases[] = {
        {10, 5, true, G::coin}, {9, 5, false, G::food}, {10, 4, false, G::wood}, {0, 0, false, G::food},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + "/" + std::to_string(c.wood));
        BankMachine* m = market();
        PlayerManager::food = c.food;
        PlayerManager::wood = c.wood;
        m->onClick();
        m->play();
        // One car after both calls: when onClick() has collected, the play() that follows must not
        // send another.
        EXPECT_EQ(PlayerManager::car, c.passes ? 1 : 0);
        EXPECT_EQ(m->nofi->gameObject()->activeSelf(), !c.passes);
        if (!c.passes) {
            EXPECT_EQ(markerIcon(*m), itemIcon(c.marked));
        }
        // A refused collect leaves the machine done: the following play starts a cycle without
        // a vehicle; a collect that passes has started the cycle itself.
        EXPECT_FALSE(m->isDone);
        // The next case needs a fresh scene. The restarted engine needs its presentation again,
        // and town and building hold raw pointers into the scene just shut down, so both are
        // replaced before market() builds anew.
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        eng::Presentation::install(host.engine());
        town = Town{};
        building = FixtureBuilding{};
    }
}

TEST_F(MachineTest, ConsumptionIsPostedHalfASecondApartAndShortInputsRetryEveryTenthOfASecond)
{
    BankMachine* m = market();
    // One food short of the 10 needed, with wood in plenty, so food alone holds the collect back.
    PlayerManager::food = 9;
    PlayerManager::wood = 100;
    // The owner's set-up is refused; the auto collect keeps trying while the bar stays full.
    m->onClick();
    host.advance(1.0);
    EXPECT_TRUE(m->isDone);
    EXPECT_EQ(sent(), 0);
    EXPECT_TRUE(m->nofi->gameObject()->activeSelf());
    // The counter in the scene applies this post and brings food to 10. The collect is not called
    // from here: the next retry finds the stock covered, at most about 0.1 s later.
    EventManager::TriggerEvent("updateItemUI", nullptr, "food", 1);
    const double covered = eng::Time::timeSinceLevelLoadAsDouble();
    host.advance(0.12, 0.02);
    EXPECT_EQ(sent(), 1);
    EXPECT_FALSE(m->nofi->gameObject()->activeSelf());
    host.advance(0.6, 0.02);
    const auto food = town.posts("food");
    const auto wood = town.posts("wood");
    // Two food posts: the +1 sent by the test and the -10 of the collect. The one wood post also
    // shows that no second collect fell into this window, which is shorter than the 4-s cycle.
    ASSERT_EQ(food.size(), 2u);
    ASSERT_EQ(wood.size(), 1u);
    EXPECT_EQ(food[1].param2, -10);
    EXPECT_EQ(wood[0].param2, -5);
    EXPECT_NEAR(food[1].at - covered, 0.1, 0.03);
    EXPECT_NEAR(wood[0].at - food[1].at, 0.5, 0.03);
    EXPECT_EQ(PlayerManager::food, 0);
    EXPECT_EQ(PlayerManager::wood, 95);
    // The car carries the income the owner set.
    ASSERT_EQ(vehicles(host.scene()).size(), 1u);
    EXPECT_EQ(vehicles(host.scene())[0]->coin, 3);
    EXPECT_EQ(vehicles(host.scene())[0]->target.get(), building.out);
}

TEST_F(MachineTest, TheBankCollectsByItselfAsEachCycleEndsWithItsTechBonuses)
{
    load(G::iconbank, {row(0, {}, {}), row(3, {}, {{G::coin, 0}, {G::coin, 8}})});
    PlayerManager& pm = *town.player;
    // Entry 6 adds seconds to a car's life and entry 7 adds coins to its income. Both are set
    // before the machine exists, yet they reach the cars only once a cycle has read them.
    pm.listTechUpgrade[6].level = 2;
    pm.listTechUpgrade[7].level = 3;
    building.bean->levelOfSkill = 10;
    BankMachine* m = building.machine<BankMachine>(host.scene(), false);
    m->valueIncome = 8;
    m->isAuto = true;
    m->allowSubInput = false;
    m->onClick();
    m->play();
    // Sent at once: isDone starts true. Then one every 3 s, within a tenth of a second.
    EXPECT_EQ(sent(), 1);
    host.advance(6.5, 0.02);
    // One car at the start, then one shortly after 3 s and one shortly after 6 s. Each collect may
    // come a tenth late, and 6.5 s leaves room for both delays.
    EXPECT_EQ(sent(), 3);
    EXPECT_EQ(m->maxTime, 3.0f);
    // The expected bonus is rounded to the nearest whole number, halves to the even one, and not
    // cut off.
    const int lifeBonus = static_cast<int>(std::nearbyint(pm.listTechUpgrade[6].getCurrentValue()));
    const int coinBonus = static_cast<int>(std::nearbyint(pm.listTechUpgrade[7].getCurrentValue()));
    EXPECT_EQ(m->addCarDuration, lifeBonus);
    EXPECT_EQ(m->addValueIncome, coinBonus);
    Car* last = vehicles(host.scene()).back();
    EXPECT_EQ(last->coin, 8 + coinBonus);
    EXPECT_TRUE(last->canCoin);
    // The first car left before the first cycle set the bonuses; the others live the skill
    // level plus the tech's seconds.
    host.advance(static_cast<double>(10 + lifeBonus), 0.1);
    std::vector<double> in;
    std::vector<double> out;
    // Arrivals and departures are paired by index below. This holds because the first car, with
    // the shorter life, also left first: out near 10 s, the second near 13 s plus the bonus.
    for (const auto& e : town.posts("car")) (e.param2 > 0 ? in : out).push_back(e.at);
    ASSERT_GE(out.size(), 2u);
    EXPECT_NEAR(out[0] - in[0], 10.0, 0.12);
    EXPECT_NEAR(out[1] - in[1], 10.0 + lifeBonus, 0.12);
}

TEST_F(MachineTest, AHouseCycleIsDrawnAnewEachTimeAndItsCarsPayOnlyTheirTapBonus)
{
    load(G::iconhouse, {row(0, {}, {}), row(0, {}, {{G::people, 4}, {G::coin, 1}, {G::coin, 6}})});
    BankMachine* m = building.machine<BankMachine>(host.scene(), false);
    m->valueIncome = 6;
    m->isAuto = true;
    m->allowSubInput = false;
    m->canCoin = false;
    building.bean->levelOfSkill = 60;
    // The second draw is the first cycle's length and the fifth the next one's; the zeros answer
    // the other draws made before and between them. A change in the order of draws would put 22 or
    // 27 in the wrong place.
    random.ints = {0, 22, 0, 0, 27};
    m->onClick();
    EXPECT_EQ(m->maxTime, 22.0f);
    // Just past the 22-s cycle, with half a second for the automatic collect and the
    // quarter-second frames. The row's own time of 0 plays no part in the length.
    host.advance(22.5, 0.25);
    EXPECT_EQ(sent(), 2);
    EXPECT_EQ(m->maxTime, 27.0f);
    ASSERT_FALSE(vehicles(host.scene()).empty());
    EXPECT_FALSE(vehicles(host.scene()).back()->canCoin);
    EXPECT_TRUE(town.posts("coin").empty());
    EXPECT_EQ(random.asked[1], (std::pair<int, int>{20, 30}));
}

TEST_F(MachineTest, TheBoosterCutsTheCycleShortAndRunsSixTwoSecondCycles)
{
    load(G::iconbank, {row(0, {}, {}), row(10, {}, {{G::coin, 0}, {G::coin, 8}})});
    BankMachine* m = building.machine<BankMachine>(host.scene(), false);
    m->isAuto = true;
    m->allowSubInput = false;
    m->onClick();
    m->play();
    // Half of the 10-s cycle is done when the booster starts, so a car sent for it would show up
    // in the count below.
    host.advance(5.0, 0.02);
    ASSERT_EQ(sent(), 1);
    m->setTimeBoost();
    m->setTimeBoost(); // a second call while the run goes on changes nothing
    EXPECT_TRUE(m->isBooster);
    // Six cycles take 12 s, and the collect after each adds a little; 13.5 s covers both.
    host.advance(13.5, 0.02);
    EXPECT_FALSE(m->isBooster);
    // The half-done cycle sent nothing; each 2-s cycle sent one car.
    EXPECT_EQ(sent(), 1 + 6);
    // 2.5 s is longer than a boosted cycle, so even one begun at the end of the run is over before
    // the length is read.
    host.advance(2.5, 0.02);
    EXPECT_EQ(m->maxTime, 10.0f);
}

TEST_F(MachineTest, ShipStepMarkersLightAThirdOfTheWayApartAndTheYardCollectsOnlyWithAMarker)
{
    load(G::iconSailboatFactory, {row(0, {}, {}), row(30, {{G::food, -1}}, {{G::coin, 0}, {G::coin, 5}})});
    PlayerManager::food = 100;
    ShipMachine* m = building.machine<ShipMachine>(host.scene(), true);
    m->carPrelab = TrafficScene::shipFor(G::iconSailboatFactory);
    m->value = 5;
    m->isAuto = true;
    m->allowSubInput = true;
    // The markers are created active. Starting a cycle has to put them out, or the count at 9.9 s
    // would not be 0.
    for (int k = 0; k < 3; ++k) m->listSep.emplace_back(host.scene().createObject("Sep", m->gameObject()));
    m->onClick();
    m->play();
    EXPECT_EQ(PlayerManager::ship, 1);
    EXPECT_EQ(vehicles(host.scene())[0]->coin, 5);
    const auto lit = [&] {
        int n = 0;
        for (const auto& s : m->listSep) n += s->activeSelf();
        return n;
    };
    // With 30 s and three markers the steps fall at 10, 20 and 30 s. The checks come at 9.9, 10.1
    // and 20.1 s, on both sides of the first step and just past the second.
    host.advance(9.9, 0.1);
    EXPECT_EQ(lit(), 0);
    host.advance(0.2, 0.1);
    EXPECT_EQ(lit(), 1);
    host.advance(10.0, 0.1);
    EXPECT_EQ(lit(), 2);
    // The bar fills at 30 s with the last marker; the 1-s auto run sends the next ship.
    host.advance(10.0, 0.1);
    // At 30.1 s the auto run may already have sent the ship, and the new cycle puts the markers
    // out, so either state is right. After another 1.1 s the ship must be gone.
    EXPECT_TRUE(lit() == 3 || sent() == 2);
    host.advance(1.1, 0.1);
    EXPECT_EQ(sent(), 2);

    // Without a marker the yard waits for a collect.
    m->nofi = nullptr;
    host.advance(32.0, 0.25);
    EXPECT_TRUE(m->isDone);
    EXPECT_EQ(sent(), 2);
}

TEST_F(MachineTest, ACycleOfNoLengthEndsAtTheNextUpdate)
{
    load(G::iconTrawlerFactory, {row(0, {}, {}), row(4, {}, {{G::coin, 0}, {G::coin, 5}})});
    // A tech that cuts more than the whole cycle.
    town.player->listTechUpgrade[28].level = 100;
    ShipMachine* m = building.machine<ShipMachine>(host.scene(), false);
    m->listSep.emplace_back(host.scene().createObject("Sep", m->gameObject()));
    m->onClick();
    // The length may fall to zero or below. onClick() still starts a cycle and leaves isDone
    // false; the end comes from the update, which also lights the markers passed over.
    EXPECT_LE(m->maxTime, 0.0f);
    EXPECT_FALSE(m->isDone);
    host.frames(2);
    EXPECT_TRUE(m->isDone);
    EXPECT_TRUE(m->listSep[0]->activeSelf());
}

TEST_F(MachineTest, ACarFactoryLineShowsItsStagesAndSendsItsCarWhenFull)
{
    load(G::iconboltfactory, {row(0, {}, {}), row(10, {}, {{G::coin, 0}, {G::coin, 9}})});
    eng::GameObject* go = host.scene().createObject("Line", building.go);
    // The object stays inactive while its fields are filled in, so the line and its moving part
    // first become active with everything set.
    go->setActive(false);
    auto* line = go->addComponent<CarMachine>();
    line->buildingBean = building.bean;
    building.bean->levelOfSkill = 30;
    line->outPoint = building.out;
    line->isAuto = true;
    line->car = host.scene().createObject("Car", go)->addComponent<eng::SpriteRenderer>();
    line->car1 = eng::ResourceImages::load("world/car_red_a");
    line->car2 = eng::ResourceImages::load("world/car_blue_a");
    line->car3 = eng::ResourceImages::load("world/car_van_a");
    auto* part = host.scene().createObject("Arm", go)->addComponent<MachineMove>();
    part->list = {{0.1f, 0, 0}};
    go->setActive(true);
    EXPECT_EQ(line->stageFor(0.3f), line->car1);
    // The upper limit belongs to the lower stage: exactly 0.7 still shows the second picture, 0.71
    // the third.
    EXPECT_EQ(line->stageFor(0.7f), line->car2);
    EXPECT_EQ(line->stageFor(0.71f), line->car3);
    host.frame();
    EXPECT_EQ(line->maxTime, 10.0f);
    EXPECT_TRUE(part->CanMove());
    host.advance(5.0, 0.1);
    // 5 of 10 s is a fill of 0.5, inside the second stage, and the arm has by then reached its one
    // listed position.
    EXPECT_EQ(line->car->sprite(), line->car2);
    EXPECT_EQ(part->transform().localPosition().x, 0.1f);
    host.advance(5.5, 0.1);
    // One car after 10.5 s: unlike the bank's machine, the line sends nothing at the start. Its
    // coin of 9 comes from the row's second output entry, as no income was set on the line.
    EXPECT_EQ(PlayerManager::car, 1);
    EXPECT_EQ(vehicles(host.scene())[0]->coin, 9);
    EXPECT_FALSE(line->isDone);
}

TEST_F(MachineTest, TheStallRaisesItsBoardsAndClosesForTwoSecondsWhenACarLeaves)
{
    BankMachine* m = market(false);
    eng::GameObject* start = m->startPoint.get();
    auto* own = start->addComponent<eng::SpriteRenderer>();
    // The stall sits on the machine's start point. The machine is given no other reference to it,
    // so a car leaving has to reach it through that object.
    auto* stall = start->addComponent<CarMarket>();
    eng::GameObject* boards[3];
    for (int i = 0; i < 3; ++i) boards[i] = host.scene().createObject("Board", start);
    for (eng::GameObject* b : boards) b->setActive(false);
    stall->spriteBoard1 = boards[0];
    stall->spriteBoard2 = boards[1];
    stall->spriteBoard3 = boards[2];
    // Five steps are enough to raise all three boards from the lowered state set above.
    for (int step = 0; step < 5; ++step) stall->onStep();
    EXPECT_TRUE(boards[0]->activeSelf() && boards[1]->activeSelf() && boards[2]->activeSelf());
    PlayerManager::food = 100;
    PlayerManager::wood = 100;
    // The stock covers the inputs, so this collect sends a car and closes the stall at once: its
    // own picture and the boards go before any frame runs.
    m->onClick();
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(boards[0]->activeSelf());
    stall->onStep();
    EXPECT_EQ(stall->count, 0) << "a closed stall does not step";
    host.advance(2.1);
    EXPECT_TRUE(own->enabled());
}

} // namespace

namespace {

TEST_F(MachineTest, WithNoVehicleTemplateTheCycleGoesOnWithoutAVehicle)
{
    load(G::iconbank, {row(0, {}, {}), row(2, {}, {{G::coin, 0}, {G::coin, 8}})});
    // The machine finds no vehicle to send, but the collect must still count as done; otherwise
    // the bar would stay full for good.
    town.player->listCar.clear();
    BankMachine* m = building.machine<BankMachine>(host.scene(), false);
    m->isAuto = true;
    m->allowSubInput = false;
    m->onClick();
    m->play();
    EXPECT_FALSE(m->isDone);
    // Two 2-s cycles and their collects fit into 4.5 s, so the third is under way at the check and
    // isDone is false.
    host.advance(4.5, 0.05);
    EXPECT_EQ(sent(), 0);
    EXPECT_TRUE(vehicles(host.scene()).empty());
    EXPECT_FALSE(m->isDone) << "still cycling";
}

} // namespace
