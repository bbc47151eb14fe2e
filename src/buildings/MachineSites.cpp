/*
 * Assembles the sites of the buildings that earn through machines. Each public builder makes the
 * site and its record, hangs art and machines under the site's object, and stores them in the
 * building's fields for its own code to use later. Much of it starts inactive, so a new site shows
 * little until its building turns parts on. The bank, market and yards return their building, with
 * the four yards sharing one template; the car factory is put together by hand from four lines
 * that share one record. Order matters where a later step reads what an earlier one stored or
 * created.
 */
#include "buildings/MachineSites.h"

#include "buildings/Bank.h"
#include "buildings/CarFactoryTable.h"
#include "buildings/CargoShipFactory.h"
#include "buildings/CruiseShipFactory.h"
#include "buildings/SailboatFactory.h"
#include "buildings/SuperMarket.h"
#include "buildings/TrawlerFactory.h"
#include "city/BankBoost.h"
#include "city/BankMachine.h"
#include "city/CarFactory.h"
#include "city/CarMachine.h"
#include "city/CityMap.h"
#include "city/MachineMove.h"
#include "city/RoadNetwork.h"
#include "city/ShipMachine.h"
#include "city/TrafficScene.h"
#include "economy/BuildingUnlockControl.h"
#include "foundation/Nofi.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

#include <array>
#include <string>

namespace {

// Draw orders, low to high: grounds use 0, building art starts at 10, a car line's car and arm
// take 12 and 13, and sparks at 40 cover them all.
constexpr int kBuildingOrder = 10;
constexpr int kLineOrder = 12;
constexpr int kEffectOrder = 40;
// The booster button draws over the machines' bars.
constexpr int kBoosterCanvasOrder = -100;
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// One weld burst comes to about 12 sparks, 30 a second for 0.4 seconds.
constexpr float kWeldSparksPerSecond = 30.0f;
constexpr float kWeldSeconds = 0.4f;

eng::Vec3 at(eng::Vec2 p) { return {p.x, p.y, 0.0f}; }

const CityMap::Site& mapSite(const CityBuildingSites::SiteData& data)
{
    // An id the map does not know yields this empty site instead of a null. It is static because
    // the function returns a reference, which must outlive the call.
    static const CityMap::Site none;
    const CityMap::Site* site = CityMap::findSite(data.id);
    return site ? *site : none;
}

// Position and size are in the units of the parent canvas, and the position is relative to the
// anchor, not to the world.
eng::GameObject* uiBox(eng::Scene& scene, const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size)
{
    eng::GameObject* go = scene.createObject(name, parent);
    eng::RectTransform* r = eng::RectTransform::of(go);
    r->setSizeDelta(size);
    r->setAnchoredPosition(pos);
    return go;
}

eng::Image* uiImage(eng::Scene& scene, const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                    const std::string& art)
{
    return uiBox(scene, name, parent, pos, size)->addComponent<eng::Image>(eng::ResourceImages::load(art));
}

eng::ParticleEmitter* sparks(eng::Scene& scene, eng::GameObject* parent, eng::Vec2 pos, float rate)
{
    eng::GameObject* go = scene.createObject("Effect", parent);
    go->transform().setLocalPosition(at(pos));
    auto* particles = go->addComponent<eng::ParticleEmitter>();
    particles->setSortingOrder(kEffectOrder);
    particles->setSprite(eng::ResourceImages::load("ui/spark"));
    particles->setStartColor({1.0f, 0.85f, 0.3f, 1.0f});
    particles->setEmissionRate(rate);
    particles->setStartLifetime(0.8f);
    particles->setStartSpeed(1.2f);
    particles->setStartSize(0.25f);
    // The emitter stays quiet until its owner starts it; otherwise each site would throw sparks as
    // the scene loads.
    particles->setPlayOnAwake(false);
    return particles;
}

// The step markers along a ship machine's bar, lit one by one as the cycle runs.
void addStepMarkers(eng::Scene& scene, ShipMachine& machine, eng::GameObject* bar)
{
    constexpr float kBarWidth = 112.0f;
    for (int k = 0; k < MachineSites::kStepMarkers; ++k) {
        // The bar is centred on 0, so it runs from -56 to 56. Each marker sits 6 units before the
        // end of its third: about -24.7, 12.7 and 50.
        const float x = -kBarWidth / 2.0f + kBarWidth * static_cast<float>(k + 1) / MachineSites::kStepMarkers - 6.0f;
        eng::Image* marker = uiImage(scene, "Step" + std::to_string(k + 1), bar, {x, 16.0f}, {16, 22}, "city/ship_step");
        // Markers start unlit, and listSep keeps them from left to right, the order in which they
        // are lit.
        marker->gameObject()->setActive(false);
        machine.listSep.emplace_back(marker->gameObject());
    }
}

} // namespace

// An empty object that only marks a spot; as a child of the building it moves along with it.
eng::GameObject* MachineSites::managerPlace(eng::Scene& scene, eng::GameObject* building)
{
    eng::GameObject* place = scene.createObject("ManagerPos", building);
    place->transform().setLocalPosition(at(kManagerPlace));
    return place;
}

BuildingParrent* MachineSites::buildBank(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* bank = CityBuildingSites::makeSite<Bank>(scene, group, data);
    eng::GameObject* go = bank->gameObject();
    bank->buildingBean->levelOfSkill = kBankCarLifetime;
    eng::GameObject* plate = CityBuildingSites::art(scene, "BaseFool", "building/bank_ground", go, {}, 0);
    // The plate starts hidden and is handed to the bank, which has to show it.
    plate->setActive(false);
    bank->baseFool = plate;
    for (int i = 0; i < kBankModels; ++i) {
        const std::string n = std::to_string(i);
        // The models are stored as templates, not placed in the scene, so the site has no bank
        // model until one is made from this list. The index in the list matches the number in the
        // art name, bank_0 to bank_5.
        bank->listUnlockByLevelPrelab.push_back(CityBuildingSites::artTemplate("Bank" + n, "building/bank_" + n, kBuildingOrder));
    }
    bank->managerPos = managerPlace(scene, go);
    bank->bankMachine = TrafficScene::addBankMachine(scene, go, mapSite(data));
    // Must follow the machine's creation, because the booster copies bank.bankMachine while it is
    // being built.
    buildBooster(scene, *bank);
    return bank;
}

void MachineSites::buildBooster(eng::Scene& scene, Bank& bank)
{
    eng::GameObject* holder = scene.createObject("BankBoost", bank.gameObject());
    holder->transform().setLocalPosition(at(kBoosterPlace));
    eng::GameObject* root = scene.createObject("Canvas", holder);
    // One canvas unit is 0.008 of a holder unit, so the 110 by 130 canvas measures 0.88 by 1.04
    // there.
    root->transform().setLocalScale({0.008f, 0.008f, 0.008f});
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->setMode(eng::CanvasMode::WorldSpace);
    canvas->setSortingOrder(kBoosterCanvasOrder);
    eng::RectTransform::of(root)->setSizeDelta({110, 130});
    auto* boost = holder->addComponent<BankBoost>();
    boost->bankMachine = bank.bankMachine;

    eng::Image* face = uiImage(scene, "Button", root, {0, 12}, {92, 92}, "city/bankboost_button");
    auto* button = face->gameObject()->addComponent<eng::Button>();
    // The listener keeps a Ref and checks it at each click, so a tap does nothing once the booster
    // is gone.
    button->onClick().addListener([b = eng::Ref<BankBoost>(boost)] {
        if (BankBoost* booster = b.get()) booster->onClick();
    });
    boost->panel = face->gameObject();
    // The track's top edge at -31 reaches over the button's lower edge at -34. Ignoring taps here
    // leaves that strip to the button.
    uiImage(scene, "Track", root, {0, -44}, {100, 26}, "city/bankboost_track")->setRaycastTarget(false);
    eng::Image* fill = uiImage(scene, "Fill", root, {0, -44}, {92, 18}, "city/bankboost_fill");
    // The Filled type lets the bar be drawn in part, so progress changes the filled share and not
    // the image's size.
    fill->setType(eng::ImageType::Filled);
    fill->setRaycastTarget(false);
    boost->imgProgress = fill;
    eng::GameObject* label = uiBox(scene, "Text", root, {0, -44}, {92, 22});
    auto* text = label->addComponent<eng::Text>();
    text->setFontSize(17.0f);
    text->setColor(kWhite);
    text->setBold(true);
    text->setShrinkToFit(true);
    text->setText(BankBoost::readyText());
    text->setRaycastTarget(false);
    boost->timeTxt = text;
    eng::Image* hand = uiImage(scene, "Hand", root, {36, 0}, {56, 64}, "city/bankboost_hand");
    // The hand lies over the right part of the button and is drawn after it, so it must let taps
    // through to the button below.
    hand->setRaycastTarget(false);
    hand->gameObject()->setActive(false);
    boost->handtut = hand->gameObject();
    // The sparks hang under the bank and not under the holder, so hiding the holder does not hide
    // them.
    boost->effect = sparks(scene, bank.gameObject(), {0.0f, 0.2f}, 18.0f);
    // Hiding the holder hides the canvas with everything on it; the bank gets the holder so that
    // one switch shows the whole button.
    holder->setActive(false);
    bank.bankBooster = holder;
}

BuildingParrent* MachineSites::buildSuperMarket(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    auto* market = CityBuildingSites::makeSite<SuperMarket>(scene, group, data);
    eng::GameObject* go = market->gameObject();
    market->buildingBean->levelOfSkill = kMarketCarLifetime;
    CityBuildingSites::addGroundAndParts(scene, *market, "building/supermarket", kMarketParts);
    market->managerPos = managerPlace(scene, go);
    const CityMap::Site& site = mapSite(data);
    // Both machines are made from the same map site, so the second lands on the first until it is
    // moved below.
    BankMachine* first = TrafficScene::addBankMachine(scene, go, site, true);
    // The market's stall by the road, where its delivery cars set off.
    if (eng::GameObject* start = first->startPoint.get()) TrafficScene::addCarMarket(scene, start);
    BankMachine* second = TrafficScene::addBankMachine(scene, go, site, true);
    // The second bar under the first, its marker beside the first's.
    second->gameObject()->setName("BankMachine2");
    second->transform().setLocalPosition({0.0f, -1.3f, 0.0f});
    if (Nofi* marker = second->nofi.get()) marker->transform().setLocalPosition({0.6f, 2.9f, 0.0f});
    // The market starts with one machine at work; the second is complete but inactive, and
    // bankMachine2 is the handle for turning it on.
    second->gameObject()->setActive(false);
    market->bankMachine1 = first;
    market->bankMachine2 = second;
    return market;
}

// Works for any yard type that has buildingBean, mask, buidlingList and shipMachine fields. The
// body sits in this source file, so the builders that use it have to be here as well.
template <class Yard>
BuildingParrent* MachineSites::buildYard(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data,
                                         const char* art, int lifetime)
{
    auto* yard = CityBuildingSites::makeSite<Yard>(scene, group, data);
    eng::GameObject* go = yard->gameObject();
    yard->buildingBean->levelOfSkill = lifetime;
    // The art name is the stem of all the yard's images: "sailboat" gives building/sailboat_ground
    // and building/sailboat_0 to building/sailboat_5.
    const std::string path = std::string("building/") + art;
    eng::GameObject* ground = CityBuildingSites::art(scene, "Mask", path + "_ground", go, {}, 0);
    ground->setActive(false);
    yard->mask = ground;
    eng::GameObject* list = scene.createObject("BuildingList", go);
    for (int i = 0; i < kYardParts; ++i) {
        const std::string n = std::to_string(i);
        // Each part draws one order above the part before it, 10 to 15, so the stack overlaps the
        // same way whichever parts are shown.
        CityBuildingSites::art(scene, "Part" + n, path + "_" + n, list, {}, kBuildingOrder + i)->setActive(false);
    }
    yard->buidlingList = list;
    ShipMachine* machine = TrafficScene::addShipMachine(scene, go, mapSite(data), true);
    // The bar is looked up by its object names under the site, so it is there only after
    // addShipMachine. If either name changes, the lookup finds nothing and the yard gets no step
    // markers.
    if (eng::GameObject* bar = go->find("ShipMachine/Bar")) addStepMarkers(scene, *machine, bar);
    yard->shipMachine = machine;
    return yard;
}

BuildingParrent* MachineSites::buildSailboatFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    return buildYard<SailboatFactory>(scene, group, data, "sailboat", kSailboatLifetime);
}

BuildingParrent* MachineSites::buildTrawlerFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    return buildYard<TrawlerFactory>(scene, group, data, "trawler", kTrawlerLifetime);
}

BuildingParrent* MachineSites::buildCruiseShipFactory(eng::Scene& scene, eng::GameObject* group,
                                                      CityBuildingSites::SiteData data)
{
    return buildYard<CruiseShipFactory>(scene, group, data, "cruise", kCruiseLifetime);
}

BuildingParrent* MachineSites::buildCargoShipFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    return buildYard<CargoShipFactory>(scene, group, data, "cargo", kCargoLifetime);
}

BuildingParrent* MachineSites::buildCarFactory(eng::Scene& scene, eng::GameObject* group, CityBuildingSites::SiteData data)
{
    // This site starts from a bare record, with no building component on it; the CarFactory added
    // below takes the record instead.
    BuildingBean* bean = CityBuildingSites::makeRecordSite(scene, group, data);
    eng::GameObject* go = bean->gameObject();
    bean->levelOfSkill = CarFactoryTable::kCarLifetime;
    // The table is filled here, by the builder, because no building class does it for this site.
    CarFactoryTable::fill(*bean);
    if (auto* control = go->getComponent<BuildingUnlockControl>()) control->setListTime(CarFactoryTable::listTime());
    auto* factory = go->addComponent<CarFactory>();
    factory->buildingBean = bean;
    factory->managerPos = managerPlace(scene, go);

    // The lines' sheds stand two by two; line 1's shed is the factory a first level shows.
    constexpr std::array<eng::Vec2, CarFactoryTable::kMaxLines> kLines{
        {{-0.45f, 0.35f}, {0.45f, 0.35f}, {-0.45f, -0.3f}, {0.45f, -0.3f}}};
    const CityMap::Site& site = mapSite(data);
    eng::GameObject* road = RoadNetwork::outPointFor(scene, site);
    // Pointers to the factory's four separate fields let the loop fill them by index; their order
    // decides which line becomes carMachine1 to carMachine4.
    std::array<eng::Ref<CarMachine>*, CarFactoryTable::kMaxLines> slots{&factory->carMachine1, &factory->carMachine2,
                                                                        &factory->carMachine3, &factory->carMachine4};
    for (int i = 0; i < CarFactoryTable::kMaxLines; ++i) {
        const std::string n = std::to_string(i + 1);
        eng::GameObject* lineGo = scene.createObject("CarMachine" + n, go);
        lineGo->transform().setLocalPosition(at(kLines[static_cast<std::size_t>(i)]));
        CityBuildingSites::art(scene, "Shed", "building/carfactory_line_" + std::to_string(i), lineGo, {}, kBuildingOrder);
        // The paved lot comes with the first line: it stands once the factory is built.
        if (i == 0) {
            const eng::Vec2 p = kLines[0];
            CityBuildingSites::art(scene, "Ground", "building/carfactory_ground", lineGo, {-p.x, -p.y, 0.0f}, 0);
        }
        auto* line = lineGo->addComponent<CarMachine>();
        // All four lines share the factory's record and the same road point.
        line->buildingBean = bean;
        line->outPoint = road;
        line->car1 = eng::ResourceImages::load("city/carline_car_1");
        line->car2 = eng::ResourceImages::load("city/carline_car_2");
        line->car3 = eng::ResourceImages::load("city/carline_car_3");
        eng::GameObject* body = CityBuildingSites::art(scene, "Car", "city/carline_car_1", lineGo, {0.0f, -0.12f, 0.0f}, kLineOrder);
        line->car = body->getComponent<eng::SpriteRenderer>();
        eng::GameObject* arm = CityBuildingSites::art(scene, "Arm", "city/carline_arm", lineGo, {0.2f, 0.1f, 0.0f}, kLineOrder + 1);
        auto* move = arm->addComponent<MachineMove>();
        // The first stop repeats the position the arm was created at, so the list begins where the
        // arm already stands.
        move->list = {{0.2f, 0.1f, 0.0f}, {0.05f, 0.15f, 0.0f}, {0.28f, 0.02f, 0.0f}};
        // A short shower of sparks at each of the arm's hops.
        eng::ParticleEmitter* weld = sparks(scene, arm, {-0.1f, -0.1f}, kWeldSparksPerSecond);
        // The duration bounds each burst; the rate alone would set no end.
        weld->setDuration(kWeldSeconds);
        move->effect = weld;
        eng::GameObject* barGo = scene.createObject("Machine", lineGo);
        barGo->transform().setLocalPosition({0.0f, -0.38f, 0.0f});
        barGo->transform().setLocalScale({0.6f, 0.6f, 1.0f});
        // addBar comes before the two steps below, which work on the images it makes and on the
        // IconDone it sets.
        TrafficScene::addBar(scene, barGo, line->progress, line->IconDone);
        // A finished car waits for the manager's run; a tap on the bar or its coin is a tap on
        // the factory, which opens its dialog.
        for (eng::Image* image : barGo->getComponentsInChildren<eng::Image>(true)) image->setRaycastTarget(false);
        if (eng::Image* done = line->IconDone.get()) {
            eng::RectTransform::of(done->gameObject())->setSizeDelta({48, 48});
            done->gameObject()->setActive(false);
        }
        // Each line is hidden once it is complete, the first one included, so the sheds, the lot
        // and the bars appear only when a line is switched on.
        lineGo->setActive(false);
        *slots[static_cast<std::size_t>(i)] = line;
    }
    for (int i = 0; i < kCarFactoryDecorations; ++i) {
        const std::string n = std::to_string(i);
        // Order 9 puts the decorations behind the sheds and above the lot.
        eng::GameObject* deco = CityBuildingSites::art(scene, "Decoration" + n, "building/carfactory_deco_" + n, go, {}, kBuildingOrder - 1);
        deco->setActive(false);
        factory->listUnlockByLevel.emplace_back(deco);
    }
    // Null is the normal result here and no sign of failure; the factory is reached through the
    // site's object.
    return nullptr;
}
