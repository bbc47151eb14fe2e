// The road graph: each node's two links from its crossing and the neighbour's, the next node
// chosen two times in three toward the neighbour, the facing band of each leg, and a vehicle
// that drives the graph node to node and stops where the road ends.
#include "CityTestScene.h"

#include "city/CarDoPath.h"
#include "city/Parking.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace citytest;

namespace {

class RoadGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildingstest::resetStatics();
        eng::Random::setSource(&random);
        eng::Presentation::install(host.engine());
        host.load([this](eng::Scene& scene) {
            town.build(scene);
            road.build(scene);
        });
        host.frame();
    }
    void TearDown() override
    {
        eng::Random::setSource(nullptr);
        buildingstest::resetStatics();
    }
    eng::GameObject* node(Point4* c, const char* name) { return c->gameObject()->find(name); }
    Car* sendCar(eng::Vec3 at, eng::GameObject* target, int lifetime = 100)
    {
        eng::GameObject* go = host.scene().instantiate(eng::Resources::loadTemplate("City/Car/car_red"), at);
        Car* car = go->getComponent<Car>();
        car->target = target;
        car->play(true, lifetime, 1);
        return car;
    }

    ScriptedRandom random;
    eng::TestHost host;
    Town town;
    TwoCrossings road;
};

TEST_F(RoadGraphTest, EachNodeLinksRoundItsCrossingAndOverToTheNeighbour)
{
    struct Case {
        Point4* crossing;
        const char* name;
        const char* link1;
        Point4* neighbour;
        const char* link2;
    };
    Point4* P = road.p;
    Point4* Q = road.q;
    const Case cases[] = {
        {P, "A", "B", Q, "D"},       {P, "B", "C", nullptr, nullptr}, {P, "C", "D", nullptr, nullptr},
        {P, "D", "A", nullptr, nullptr}, {Q, "A", "B", nullptr, nullptr}, {Q, "B", "C", nullptr, nullptr},
        {Q, "C", "D", P, "B"},       {Q, "D", "A", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        NoteRoad* n = TwoCrossings::node(c.crossing, c.name);
        SCOPED_TRACE(c.crossing->gameObject()->name() + c.name);
        EXPECT_EQ(n->link1.get(), node(c.crossing, c.link1));
        EXPECT_EQ(n->link2.get(), c.neighbour ? node(c.neighbour, c.link2) : nullptr);
    }
}

TEST_F(RoadGraphTest, TheNeighbourTwiceInThreeAndTheOtherLinkWhenOneIsMissing)
{
    NoteRoad* a = TwoCrossings::node(road.p, "A");
    random.ints = {0, 1, 2};
    EXPECT_EQ(a->getNextLink(), node(road.p, "B"));
    EXPECT_EQ(a->getNextLink(), node(road.q, "D"));
    EXPECT_EQ(a->getNextLink(), node(road.q, "D"));
    EXPECT_EQ(random.asked.back(), (std::pair<int, int>{0, 3}));
    // A node without a neighbour always goes round its own crossing.
    NoteRoad* b = TwoCrossings::node(road.p, "B");
    random.ints = {0, 1, 2};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b->getNextLink(), node(road.p, "C"));
    // Nothing on either side: no next node.
    b->link1.reset();
    EXPECT_EQ(b->getNextLink(), nullptr);
}

TEST_F(RoadGraphTest, FacingBandsTurnTheBodyWithTheLeg)
{
    struct Case {
        float heading; // direction of travel, degrees from +x
        bool typeB;
        bool mirrored;
        float wheels;
    };
    const Case cases[] = {
        {26.57f, true, true, 1.0f},     // up and to the right
        {-26.57f, false, false, -1.0f}, // down and to the right
        {-153.43f, false, true, 1.0f},  // down and to the left
        {153.43f, true, false, -1.0f},  // up and to the left
    };
    Car* car = sendCar({0, 0, 0}, nullptr);
    eng::GameObject* wheels = host.scene().createObject("Wheels", car->gameObject());
    car->wheelTire = wheels;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const float r = c.heading * 3.14159265f / 180.0f;
        car->fixAngel({std::cos(r), std::sin(r)});
        EXPECT_EQ(car->spriteRenderer->sprite(), c.typeB ? car->typeB : car->typeA);
        EXPECT_EQ(car->spriteRenderer->flipX(), c.mirrored);
        EXPECT_EQ(wheels->transform().localScale().x, c.wheels);
    }
    // Between the bands (straight along an axis, or on a band's edge) nothing changes.
    for (float heading : {0.0f, 90.0f, 180.0f, -90.0f, 20.0f, 40.0f}) {
        const float r = heading * 3.14159265f / 180.0f;
        car->fixAngel({std::cos(r), std::sin(r)});
        EXPECT_EQ(car->spriteRenderer->sprite(), car->typeB) << heading;
        EXPECT_FALSE(car->spriteRenderer->flipX()) << heading;
    }
    EXPECT_FALSE(Car::facingFor(-160.0f).has_value());
    EXPECT_FALSE(Car::facingFor(140.0f).has_value());
}

TEST_F(RoadGraphTest, AVehicleDrivesNodeToNodeAndStopsWhereTheRoadEnds)
{
    // From P's A over to Q's D (the neighbour), then round Q: its D goes on to A.
    random.ints = {1, 1, 0};
    Car* car = sendCar(node(road.p, "A")->transform().position(), node(road.p, "A"));
    host.advance(0.1);
    EXPECT_EQ(car->target.get(), node(road.q, "D"));
    // 2.6 units at 0.9 a second.
    host.advance(3.2);
    EXPECT_EQ(car->target.get(), node(road.q, "A"));
    const eng::Vec3 d = node(road.q, "D")->transform().position();
    // A leg to the right faces the front sprite, unmirrored.
    EXPECT_FALSE(car->spriteRenderer->flipX());

    // A target off the graph: the vehicle drives there, stops, and still leaves in time.
    eng::GameObject* field = host.scene().createObject("Field");
    field->transform().setPosition({d.x, d.y + 0.5f, 0});
    Car* lost = sendCar(d, field, 3);
    host.advance(1.0);
    EXPECT_EQ(lost->transform().position().y, d.y + 0.5f);
    EXPECT_EQ(lost->target.get(), nullptr);
    // No out point at all: it stands where it was made.
    Car* parked = sendCar({5, 5, 0}, nullptr, 2);
    host.advance(1.0);
    EXPECT_EQ(parked->transform().position().x, 5.0f);
    EXPECT_EQ(PlayerManager::car, 3);
    host.advance(1.5);
    EXPECT_EQ(PlayerManager::car, 1);
    EXPECT_EQ(vehicles(host.scene()).size(), 1u);
}

TEST_F(RoadGraphTest, ParkingSpacesComeAndGoOnTheirDraws)
{
    eng::GameObject* space = host.scene().createObject("Space");
    auto* parking = space->addComponent<Parking>();
    eng::GameObject* carGo = host.scene().createObject("Car", space);
    auto* r = carGo->addComponent<eng::SpriteRenderer>();
    carGo->setActive(false);
    parking->spriteRenderer = r;
    const eng::Sprite* red = eng::ResourceImages::load("world/car_red_a");
    const eng::Sprite* blue = eng::ResourceImages::load("world/car_blue_a");
    parking->listA = {red, blue};
    parking->ishascar = true;
    // First check: the next one 25 s on; a draw of 1 keeps the car.
    random.ints = {25, 1};
    host.frame();
    EXPECT_TRUE(carGo->activeSelf());
    EXPECT_EQ(parking->time, 25);
    // Then 0: it leaves; the next 0 brings a car of the look drawn.
    random.ints = {20, 0, 20, 0, 1};
    host.advance(25.5, 0.25);
    EXPECT_FALSE(parking->ishascar);
    EXPECT_FALSE(carGo->activeSelf());
    host.advance(21.0, 0.25);
    EXPECT_TRUE(parking->ishascar);
    EXPECT_TRUE(carGo->activeSelf());
    EXPECT_EQ(r->sprite(), blue);
    // An empty list keeps the sprite the space had.
    parking->listA.clear();
    parking->toggle();
    parking->toggle();
    EXPECT_EQ(r->sprite(), blue);
}

TEST_F(RoadGraphTest, APathCarRestsFiveSecondsThenDrivesItsLapFacingEachLeg)
{
    eng::GameObject* go = host.scene().createObject("PathCar");
    auto* path = go->addComponent<CarDoPath>();
    auto* body = host.scene().createObject("Body", go)->addComponent<eng::SpriteRenderer>();
    path->spriteRenderer = body;
    path->typeA = eng::ResourceImages::load("world/car_red_a");
    path->typeB = eng::ResourceImages::load("world/car_red_b");
    // Up-right, then down-right, back to the start: 1 s per leg at the duration given.
    const float l = std::sqrt(5.0f) / 2.0f;
    path->waypoints = {{0, 0, 0}, {1, 0.5f, 0}, {2, 0, 0}, {0, 0, 0}};
    path->duration = 2 * l + 2 + 0.0f;
    go->transform().setPosition({0, 0, 0});
    host.frame();
    host.advance(4.5);
    EXPECT_EQ(go->transform().position().x, 0.0f);
    host.advance(1.0);
    EXPECT_GT(go->transform().position().x, 0.0f);
    EXPECT_EQ(body->sprite(), path->typeB);
    EXPECT_TRUE(body->flipX());
    host.advance(1.2);
    EXPECT_EQ(body->sprite(), path->typeA);
    EXPECT_FALSE(body->flipX());
}

} // namespace
