/*
 * Assembles the city's traffic objects in code: vehicles, parking lots, path cars, production
 * machines and the car market's stall. Vehicle builders are registered under a path made from a
 * look name, and later calls fetch them by the same path, so registration has to come first. Path
 * cars and machine out points are found among the road network's objects, so the roads must stand
 * before either is built. The builders create objects and wire their references together; movement
 * and production are left to the components they attach.
 */
#include "city/TrafficScene.h"

#include "city/BankMachine.h"
#include "city/Car.h"
#include "city/CarDoPath.h"
#include "city/CarMarket.h"
#include "city/Parking.h"
#include "city/RoadNetwork.h"
#include "city/ShipMachine.h"
#include "economy/PlayerManager.h"
#include "foundation/Nofi.h"

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

#include <array>
#include <utility>

namespace {

using G = GameItem;

// Lower orders draw first: a parked car (-870) covers its lot (-880), and both stay under the
// machine bars (-110), the vehicles (20) and the missing-input icon (30).
constexpr int kParkingOrder = -880;
constexpr int kParkedOrder = -870;
constexpr int kMachineCanvasOrder = -110;
constexpr int kNofiOrder = 30;
// The stall stands under the vehicles that leave from it.
constexpr int kStallOrder = 17;
// Its animation steps once a second: the boards go up 1, 3 and 5 s after it opens.
constexpr float kStallStepSeconds = 1.0f;
// From the market's start point, on the crossing below it, up and to the left onto its lawn.
constexpr eng::Vec2 kStallBeside{-1.3f, 1.05f};

// The side picks one of a look's two sprites: "car_red" with 'a' loads "world/car_red_a".
const eng::Sprite* look(const std::string& name, char side) { return eng::ResourceImages::load("world/" + name + "_" + side); }

// Registration and lookup both build their keys with these two helpers, so a change to the prefix
// reaches both at once.
std::string carPath(const std::string& name) { return "City/Car/" + name; }
std::string shipPath(const std::string& name) { return "City/Ship/" + name; }

// A vehicle: its body, the Car, a tap collider and the tap marker above it.
eng::GameObject* buildVehicle(eng::Scene& scene, eng::GameObject* parent, const std::string& name, bool ship)
{
    eng::GameObject* go = scene.createObject(ship ? "Ship" : "Car", parent);
    // The sprite sits on a child raised by 0.12 (0.25 for a ship), so the vehicle's own position
    // can stay exactly on the road point while the picture stands above it.
    eng::GameObject* body = scene.createObject("Body", go);
    auto* renderer = body->addComponent<eng::SpriteRenderer>(look(name, 'a'));
    renderer->setSortingOrder(TrafficScene::kVehicleOrder);
    body->transform().setLocalPosition({0.0f, ship ? 0.25f : 0.12f, 0.0f});
    auto* car = go->addComponent<Car>();
    car->spriteRenderer = renderer;
    // Car receives both sides here and the renderer to put them on; the renderer itself begins
    // with side 'a'.
    car->typeA = look(name, 'a');
    car->typeB = look(name, 'b');
    car->isShip = ship;
    go->addComponent<eng::BoxCollider2D>(ship ? eng::Vec2{1.1f, 0.8f} : eng::Vec2{0.7f, 0.5f});
    // The marker hangs on the vehicle and not on the body, so its height is measured from the road
    // point. Its order, 26, keeps it above vehicles at 20.
    eng::GameObject* marker = scene.createObject("Noti", go);
    marker->transform().setLocalPosition({0.0f, ship ? 1.0f : 0.65f, 0.0f});
    marker->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load("world/tapcoin"))
        ->setSortingOrder(TrafficScene::kMarkerOrder);
    car->noti = marker;
    return go;
}

// Sizes and positions are in the canvas's own units, before the scale of the parent objects
// applies.
eng::RectTransform* rect(eng::GameObject* go, eng::Vec2 at, eng::Vec2 size)
{
    eng::RectTransform* r = eng::RectTransform::of(go);
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    return r;
}

// Builds the missing-input marker hidden. VehicleMachine::inputsCovered() passes it to
// ProductionCycle, which shows the short item or hides the marker again.
Nofi* buildMarker(eng::Scene& scene, eng::GameObject* machine)
{
    eng::GameObject* marker = scene.createObject("Nofi", machine);
    marker->transform().setLocalPosition({0.0f, 2.6f, 0.0f});
    auto* nofi = marker->addComponent<Nofi>();
    eng::GameObject* icon = scene.createObject("Icon", marker);
    auto* r = icon->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load("building/nofi"));
    r->setSortingOrder(kNofiOrder);
    nofi->icon = r;
    marker->setActive(false);
    return nofi;
}

// Shared by both machine kinds. Machine must offer the fields that VehicleMachine declares
// (buildingBean, progress, IconDone, startPoint, outPoint, nofi), as they are filled in by name.
template <class Machine>
Machine* addMachine(eng::Scene& scene, eng::GameObject* building, const CityMap::Site& site, bool withMarker,
                    const char* name)
{
    eng::GameObject* go = scene.createObject(name, building);
    // The machine sits one unit below the building's origin and carries the bar there. The marker,
    // 2.6 above the machine, therefore ends up 1.6 above the building's origin when the building
    // is unscaled.
    go->transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    auto* machine = go->addComponent<Machine>();
    machine->buildingBean = building->getComponent<BuildingBean>();
    TrafficScene::addBar(scene, go, machine->progress, machine->IconDone);
    eng::GameObject* start = scene.createObject("StartPoint", go);
    const eng::Vec2 from = RoadNetwork::startPointFor(site);
    // The start point is placed in world space after it has its parent, so the machine's offset of
    // -1 does not shift it off its spot on the block.
    start->transform().setPosition({from.x, from.y, 0.0f});
    machine->startPoint = start;
    machine->outPoint = RoadNetwork::outPointFor(scene, site);
    // Without a marker nofi stays empty, and the input check then runs with a null marker.
    if (withMarker) machine->nofi = buildMarker(scene, go);
    return machine;
}

} // namespace

const std::vector<std::string>& TrafficScene::carLooks()
{
    static const std::vector<std::string> all = {"car_red", "car_blue", "car_taxi", "car_van"};
    return all;
}

// The order matters: shipFor() picks ships by index, so a new look belongs at the end unless the
// switch there changes too.
const std::vector<std::string>& TrafficScene::shipLooks()
{
    static const std::vector<std::string> all = {"ship_sailboat", "ship_trawler", "ship_cruise", "ship_cargo"};
    return all;
}

void TrafficScene::registerTrafficTemplates()
{
    // Each builder keeps its own copy of the look name. Sprites are loaded when a vehicle is
    // built, not when its template is registered.
    for (const std::string& name : carLooks())
        eng::Resources::registerTemplate(carPath(name), eng::Template(carPath(name), [name](eng::Scene& s, eng::GameObject* p) {
                                             return buildVehicle(s, p, name, false);
                                         }));
    for (const std::string& name : shipLooks())
        eng::Resources::registerTemplate(shipPath(name), eng::Template(shipPath(name), [name](eng::Scene& s, eng::GameObject* p) {
                                             return buildVehicle(s, p, name, true);
                                         }));
}

void TrafficScene::fillCarTemplates(PlayerManager& player)
{
    // Clearing first means a second call replaces the list and does not double every look, which
    // would happen if the entries were only appended.
    player.listCar.clear();
    for (const std::string& name : carLooks()) player.listCar.push_back(eng::Resources::loadTemplate(carPath(name)));
}

// The indexes follow shipLooks(): 0 sailboat, 1 trawler, 2 cruise, 3 cargo.
eng::Template TrafficScene::shipFor(G shipyard)
{
    const auto& ships = shipLooks();
    switch (shipyard) {
    case G::iconSailboatFactory: return eng::Resources::loadTemplate(shipPath(ships[0]));
    case G::iconTrawlerFactory: return eng::Resources::loadTemplate(shipPath(ships[1]));
    case G::iconCruieShipFactory: return eng::Resources::loadTemplate(shipPath(ships[2]));
    case G::iconCagoShipFactory: return eng::Resources::loadTemplate(shipPath(ships[3]));
    // An empty template is a valid answer: VehicleMachine::sendVehicle() then takes a random car
    // from the player state.
    default: return {};
    }
}

// Visits the corners (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) and comes back to (i, j). For
// (2, 2) that is (2, 2), (3, 2), (3, 3), (2, 3), (2, 2). The first and last stops are the same
// node, so the path closes on itself.
std::vector<eng::Vec3> TrafficScene::loopPath(eng::Scene& scene, int i, int j)
{
    // Round the block on the lanes the road graph drives: out of each crossing's node toward
    // the next crossing, then round that crossing to the node that turns.
    const std::array<std::pair<std::string, const char*>, 13> stops = {{
        {RoadNetwork::crossingName(i, j), "A"},
        {RoadNetwork::crossingName(i + 1, j), "D"},
        {RoadNetwork::crossingName(i + 1, j), "A"},
        {RoadNetwork::crossingName(i + 1, j), "B"},
        {RoadNetwork::crossingName(i + 1, j + 1), "A"},
        {RoadNetwork::crossingName(i + 1, j + 1), "B"},
        {RoadNetwork::crossingName(i + 1, j + 1), "C"},
        {RoadNetwork::crossingName(i, j + 1), "B"},
        {RoadNetwork::crossingName(i, j + 1), "C"},
        {RoadNetwork::crossingName(i, j + 1), "D"},
        {RoadNetwork::crossingName(i, j), "C"},
        {RoadNetwork::crossingName(i, j), "D"},
        {RoadNetwork::crossingName(i, j), "A"},
    }};
    std::vector<eng::Vec3> points;
    // A node that isn't in the scene is left out and its neighbours are joined directly. With no
    // roads at all the result is empty, which the caller has to check.
    for (const auto& [cross, node] : stops)
        if (eng::GameObject* go = scene.find("City/Roads/" + cross + "/" + node)) points.push_back(go->transform().position());
    return points;
}

void TrafficScene::buildDecorations(eng::Scene& scene, eng::GameObject* city)
{
    eng::GameObject* traffic = scene.createObject("Traffic", city);
    // Parking lots: four spaces each, every other one taken at the start.
    std::vector<const eng::Sprite*> parked;
    for (const std::string& name : carLooks()) parked.push_back(look(name, 'a'));
    // Counts spaces across all lots and is not reset per lot. Space 5, the second bay of the
    // second lot, gets look 5 % 4 = 1, car_blue.
    int space = 0;
    for (const eng::Vec2& lot : CityMap::parkingLots()) {
        eng::GameObject* go = scene.createObject("Parking", traffic);
        go->transform().setPosition({lot.x, lot.y, 0.0f});
        auto* lotArt = go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load("world/parking"));
        lotArt->setSortingOrder(kParkingOrder);
        // Drawn after the roads and before anything that moves: part of the ground's cached layer.
        lotArt->setStatic(true);
        // The bays run along v in two rows either side of the lot's middle.
        constexpr std::array<std::pair<float, float>, 4> bays = {{{-0.1125f, 0.125f}, {0.1125f, 0.125f}, {-0.1125f, -0.125f}, {0.1125f, -0.125f}}};
        for (const auto& [du, dv] : bays) {
            eng::GameObject* bay = scene.createObject("Space", go);
            // ground() gives a place on the map, so the place of (0, 0) is subtracted to leave
            // only the bay's offset, which is then added to the lot's position.
            const eng::Vec2 g = CityMap::ground(0, 0);
            const eng::Vec2 off = CityMap::ground(du, dv);
            bay->transform().setPosition({lot.x + off.x - g.x, lot.y + off.y - g.y, 0.0f});
            auto* parking = bay->addComponent<Parking>();
            eng::GameObject* carGo = scene.createObject("Car", bay);
            carGo->transform().setLocalPosition({0.0f, 0.1f, 0.0f});
            auto* r = carGo->addComponent<eng::SpriteRenderer>(parked[static_cast<std::size_t>(space) % parked.size()]);
            r->setSortingOrder(kParkedOrder);
            // The car object starts inactive in taken bays too; whether a bay is taken is told to
            // Parking through ishascar.
            carGo->setActive(false);
            parking->spriteRenderer = r;
            parking->listA = parked;
            // Even spaces are taken. A lot has four bays, so each lot starts with its first and
            // third bays full.
            parking->ishascar = space % 2 == 0;
            ++space;
        }
    }
    // Path cars round three blocks: the hall's, by the coast and by the market.
    constexpr std::array<std::pair<int, int>, 3> loops = {{{2, 2}, {0, 1}, {3, 1}}};
    // Counts the cars built, not the loops tried, so a skipped loop uses up no look. With all
    // three built they are car_blue, car_taxi and car_van.
    int n = 0;
    for (const auto& [i, j] : loops) {
        std::vector<eng::Vec3> path = loopPath(scene, i, j);
        // This check must come before path.front(), which is undefined on an empty vector.
        if (path.empty()) continue;
        const std::string& name = carLooks()[static_cast<std::size_t>(n + 1) % carLooks().size()];
        eng::GameObject* go = scene.createObject("PathCar", traffic);
        go->transform().setPosition(path.front());
        eng::GameObject* body = scene.createObject("Body", go);
        body->transform().setLocalPosition({0.0f, 0.12f, 0.0f});
        auto* r = body->addComponent<eng::SpriteRenderer>(look(name, 'a'));
        r->setSortingOrder(kVehicleOrder);
        auto* car = go->addComponent<CarDoPath>();
        // Adds up the straight legs between waypoints. Dividing by Car::kSpeed gives each path car
        // the same average speed whatever its block's size: twice the length takes twice the time.
        float length = 0.0f;
        for (std::size_t k = 1; k < path.size(); ++k) length += (path[k] - path[k - 1]).length();
        car->duration = length / Car::kSpeed;
        // The path is moved out here, so anything that reads it, such as the start position and
        // the length, has to come earlier.
        car->waypoints = std::move(path);
        car->spriteRenderer = r;
        car->typeA = look(name, 'a');
        car->typeB = look(name, 'b');
        ++n;
    }
}

CarMarket* TrafficScene::addCarMarket(eng::Scene& scene, eng::GameObject* startPoint)
{
    // The stall stands on the market's lawn beside the crossing its cars leave from, off the
    // road they take.
    eng::GameObject* place = scene.createObject("CarMarket", startPoint);
    place->transform().setLocalPosition({kStallBeside.x, kStallBeside.y, 0.0f});
    // The name serves twice, as the object's name and as the end of the picture's path: "stall"
    // loads "city/carmarket_stall".
    const auto art = [&scene](const std::string& name, eng::GameObject* parent, int order) {
        eng::GameObject* go = scene.createObject(name, parent);
        go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load("city/carmarket_" + name))->setSortingOrder(order);
        return go;
    };
    art("stall", place, kStallOrder);
    // The goods on the counter are the stall's own picture: they go while it is closed.
    place->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load("city/carmarket_goods"))
        ->setSortingOrder(kStallOrder + 1);
    auto* stall = place->addComponent<CarMarket>();
    // Pointers to the three fields let one loop fill them: i = 0 builds "board_1" and stores it in
    // spriteBoard1.
    eng::Ref<eng::GameObject>* boards[] = {&stall->spriteBoard1, &stall->spriteBoard2, &stall->spriteBoard3};
    for (int i = 0; i < 3; ++i) {
        // Stall 17, goods 18 and boards 19 stack in that order, all still under a passing vehicle
        // at 20. Boards begin hidden, so none is up when the stall is built.
        eng::GameObject* board = art("board_" + std::to_string(i + 1), place, kStallOrder + 2);
        board->setActive(false);
        *boards[i] = board;
    }
    eng::AnimationState work;
    work.loop = true;
    // The event holds a Ref and tests it on every call, so a step that finds no stall does
    // nothing.
    work.events.emplace_back(kStallStepSeconds, [s = eng::Ref<CarMarket>(stall)] {
        if (CarMarket* m = s.get()) m->onStep();
    });
    auto* animator = place->addComponent<eng::Animator>();
    // The state is moved into the animator, so its loop flag and event have to be set before this.
    animator->addState("Work", std::move(work));
    animator->setDefaultState("Work");
    return stall;
}

eng::GameObject* TrafficScene::addBar(eng::Scene& scene, eng::GameObject* machine, eng::Ref<eng::Image>& progress,
                                      eng::Ref<eng::Image>& done)
{
    eng::GameObject* root = scene.createObject("Bar", machine);
    // At a scale of 0.01 the 120 by 22 bar measures 1.2 by 0.22 units under an unscaled parent.
    root->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->setMode(eng::CanvasMode::WorldSpace);
    canvas->setSortingOrder(kMachineCanvasOrder);
    rect(root, {0, 0}, {120, 22});
    root->addComponent<eng::Image>()->setColor({0.13f, 0.15f, 0.17f, 0.85f});
    eng::GameObject* fill = scene.createObject("Fill", root);
    // The fill is 8 units smaller than the background both ways, which leaves an edge of 4 on
    // every side when both are centred.
    rect(fill, {0, 0}, {112, 14});
    auto* image = fill->addComponent<eng::Image>(eng::ResourceImages::load("ui/bar"));
    image->setType(eng::ImageType::Filled);
    // Starts empty; VehicleMachine::startBar() later drives this amount from 0 to 1 through the
    // reference handed back in progress.
    image->setFillAmount(0.0f);
    progress = image;
    eng::GameObject* icon = scene.createObject("IconDone", root);
    // With centred rects the bar ends at x = 60 and the icon covers 55 to 89, so it overlaps the
    // bar's right end by 5.
    rect(icon, {72, 0}, {34, 34});
    done = icon->addComponent<eng::Image>(eng::ResourceImages::load("icon/coin"));
    // The bar only shows progress: a tap or a drag on it belongs to the building and the town.
    for (eng::Image* part : root->getComponentsInChildren<eng::Image>(true)) part->setRaycastTarget(false);
    return root;
}

BankMachine* TrafficScene::addBankMachine(eng::Scene& scene, eng::GameObject* building, const CityMap::Site& site,
                                          bool withMarker)
{
    // No vehicle template is set here, so unless the owner gives one the bank sends random cars.
    return addMachine<BankMachine>(scene, building, site, withMarker, "BankMachine");
}

ShipMachine* TrafficScene::addShipMachine(eng::Scene& scene, eng::GameObject* building, const CityMap::Site& site,
                                          bool withMarker)
{
    auto* machine = addMachine<ShipMachine>(scene, building, site, withMarker, "ShipMachine");
    // The ship follows from the site's icon. An icon that shipFor() doesn't list leaves the
    // template empty, and the machine falls back to a car.
    machine->carPrelab = shipFor(site.icon);
    return machine;
}
