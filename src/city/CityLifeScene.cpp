/*
 * Assembles the town's trees, rocks, workers, truck and walking figures from game objects, sprites
 * and components. Each builder creates an object under the given parent, places it in local space,
 * adds its component, and then fills that component's references with the renderers and children
 * it has just made. The registered templates wrap the same builders in callbacks, so an object
 * made by path is put together exactly like one built directly. The components' behaviour lives in
 * their own classes; here they only receive sprites, children, a route or a path.
 */
#include "city/CityLifeScene.h"

#include "city/Jewel.h"
#include "city/Tree.h"
#include "city/TruckWood.h"
#include "city/Wokerimg.h"
#include "city/Worker.h"

#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

#include <string>

namespace {

// The truck's pace and the figures' walking pace, in world units a second.
constexpr float kTruckSpeed = 0.35f;
constexpr float kFigureSpeed = 0.25f;
constexpr int kTreeLooks = 2;
constexpr int kRockLooks = 3;
constexpr int kFigureLooks = 3;

const eng::Sprite* sprite(const std::string& path) { return eng::ResourceImages::load(path); }

// Returns the renderer so that a builder can store it in its component in the same statement.
eng::SpriteRenderer* drawn(eng::GameObject* go, const eng::Sprite* s, int order)
{
    auto* r = go->addComponent<eng::SpriteRenderer>(s);
    r->setSortingOrder(order);
    return r;
}

// The tool is a child of the worker, so its rest position is in the worker's local space and it
// inherits the worker's scale. It sorts at 21 against the body's 20, which keeps it in front.
eng::GameObject* buildWorker(eng::Scene& scene, eng::GameObject* parent, const std::string& look,
                             const std::string& tool)
{
    eng::GameObject* go = scene.createObject("Worker", parent);
    go->transform().setLocalScale(CityLifeScene::kWorkerScale);
    drawn(go, sprite("city/" + look), CityLifeScene::kWorkerOrder);
    auto* worker = go->addComponent<Worker>();
    eng::GameObject* axe = scene.createObject("Axe", go);
    axe->transform().setLocalPosition(Worker::kAxeRest);
    drawn(axe, sprite("city/" + tool), CityLifeScene::kToolOrder);
    worker->axe = axe;
    return go;
}

// The two sprite names are captured by value because the callback runs after this function and its
// parameters are gone.
eng::Template workerTemplate(std::string_view name, std::string look, std::string tool)
{
    return eng::Template(std::string(name), [look, tool](eng::Scene& scene, eng::GameObject* parent) {
        return buildWorker(scene, parent, look, tool);
    });
}

} // namespace

void CityLifeScene::registerTemplates()
{
    eng::Resources::registerTemplate(std::string(kLumberWorker), lumberWorkerTemplate());
    eng::Resources::registerTemplate(std::string(kMineWorker), mineWorkerTemplate());
    // A template has no route to pass on, so the figure gets an empty path and simply stands at
    // its parent's origin.
    eng::Resources::registerTemplate(
        std::string(kFigure), eng::Template(std::string(kFigure), [](eng::Scene& scene, eng::GameObject* parent) {
            return buildFigure(scene, parent, {})->gameObject();
        }));
    eng::Resources::registerTemplate(
        std::string(kTruck), eng::Template(std::string(kTruck), [](eng::Scene& scene, eng::GameObject* parent) {
            return buildTruck(scene, parent, {-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f})->gameObject();
        }));
}

eng::Template CityLifeScene::lumberWorkerTemplate() { return workerTemplate(kLumberWorker, "worker_lumber", "axe"); }

eng::Template CityLifeScene::mineWorkerTemplate() { return workerTemplate(kMineWorker, "worker_miner", "pick"); }

Tree* CityLifeScene::buildTree(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 localPosition, int look)
{
    // The double remainder keeps the index in 0 to kTreeLooks - 1 for negative numbers too: -3 % 2
    // is -1, adding 2 gives 1, and 1 % 2 stays 1. A single remainder would ask for a sprite named
    // with "-1".
    const std::string n = std::to_string(((look % kTreeLooks) + kTreeLooks) % kTreeLooks);
    eng::GameObject* go = scene.createObject("Tree", parent);
    go->setTag("Tree");
    go->transform().setLocalPosition(localPosition);
    go->transform().setLocalScale(kTreeScale);
    auto* tree = go->addComponent<Tree>();
    tree->wood1 = sprite("city/tree_stump");
    tree->wood2 = sprite("city/tree_trunk");
    // A new tree shows the trunk; the stump sprite is only handed to the component here.
    tree->spriteRenderer = drawn(go, tree->wood2, kTreeOrder);
    eng::GameObject* crown = scene.createObject("TreeLeaf", go);
    drawn(crown, sprite("city/tree_crown_" + n), kCrownOrder);
    tree->treeLeaf = crown;
    return tree;
}

Jewel* CityLifeScene::buildJewel(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 localPosition)
{
    eng::GameObject* go = scene.createObject("Jewel", parent);
    go->setTag("Jewel");
    go->transform().setLocalPosition(localPosition);
    auto* jewel = go->addComponent<Jewel>();
    // The scale is read from the component, so the component has to be added first. Jewel::start
    // later takes this scale as the size to return to after a shake.
    go->transform().setLocalScale(jewel->scale3);
    // The looks must be loaded before the renderer is made, since it takes the first of them;
    // Jewel::start then picks one at random.
    for (int i = 0; i < kRockLooks; ++i) jewel->list.push_back(sprite("city/jewel_" + std::to_string(i)));
    jewel->spriteRenderer = drawn(go, jewel->list.front(), kTreeOrder);
    return jewel;
}

TruckWood* CityLifeScene::buildTruck(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 from, eng::Vec3 to)
{
    eng::GameObject* go = scene.createObject("TruckWood", parent);
    go->transform().setLocalPosition(from);
    go->transform().setLocalScale(kTruckScale);
    auto* truck = go->addComponent<TruckWood>();
    truck->typeA = sprite("city/truck_a");
    truck->typeB = sprite("city/truck_b");
    truck->spriteRenderer = drawn(go, truck->typeA, kTruckOrder);
    truck->spriteBoard1 = sprite("city/truck_load_1");
    truck->spriteBoard2 = sprite("city/truck_load_2");
    truck->spriteBoard3 = sprite("city/truck_load_3");
    truck->spriteBoard4 = sprite("city/truck_load_4");
    truck->spriteBoard5 = sprite("city/truck_load_5");
    eng::GameObject* load = scene.createObject("Board", go);
    truck->spriteRendererBoard = drawn(load, truck->spriteBoard1, kLoadOrder);
    // Out and back without end; each end of the route is one step. It waits for the truck to
    // first show.
    const eng::Ref<TruckWood> ref = truck;
    // The duration is distance over speed, so trucks on routes of different length drive at the
    // same average pace: a route of 1 unit takes 1 / 0.35, about 2.9 s each way.
    truck->tweenMove = eng::Tweens::moveLocal(go->transform(), to, (to - from).length() / kTruckSpeed);
    // The callback holds a Ref and tests it instead of keeping the raw pointer, so a step that
    // ends after the truck is gone does nothing.
    truck->tweenMove->setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo).onStepComplete([ref] {
        if (TruckWood* t = ref.get()) t->onStep();
    });
    truck->tweenMove->pause();
    return truck;
}

Wokerimg* CityLifeScene::buildFigure(eng::Scene& scene, eng::GameObject* parent, std::vector<eng::Vec3> path)
{
    eng::GameObject* go = scene.createObject("Wokerimg", parent);
    go->transform().setLocalScale(kFigureScale);
    // This must read the path before it is moved away below. With a single point the figure is
    // placed there and stands still.
    if (!path.empty()) go->transform().setLocalPosition(path.front());
    auto* figure = go->addComponent<Wokerimg>();
    for (int i = 0; i < kFigureLooks; ++i) {
        const std::string n = std::to_string(i);
        // The four sprites are matched to the element's fields by position, so their order here
        // has to follow the order of its declaration.
        figure->list.push_back({sprite("city/people_head_front_" + n), sprite("city/people_body_front_" + n),
                                sprite("city/people_head_back_" + n), sprite("city/people_body_back_" + n)});
    }
    // Body and head borrow the worker's and the tool's orders, 20 and 21, so the head draws over
    // the body.
    figure->body = drawn(scene.createObject("Body", go), figure->list.front().bodyF, kWorkerOrder);
    figure->head = drawn(scene.createObject("Head", go), figure->list.front().headF, kToolOrder);
    figure->canShowFace = true;
    if (path.size() >= 2) Wokerimg::makePath(*figure, std::move(path), kFigureSpeed);
    return figure;
}
