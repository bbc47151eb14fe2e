/*
 * Builds the scenery around the town in code: planes and balloons, clouds and rain, and the
 * decorations at the edge. registerTemplates files builders for the plane, the balloon and the
 * claim dialog under resource paths; it has to run before build, because the sky part loads two of
 * them by path. The helpers make object trees, attach components and fill their public fields, and
 * leave the behaviour over time to those components. build returns pointers to what it made.
 */
#include "city/CityAmbience.h"

#include "city/Apple.h"
#include "city/BaloonSwamp.h"
#include "city/DialogVideoItemRewand.h"
#include "city/Kiter.h"
#include "city/LineMover.h"
#include "city/OrderSpriteAuto.h"
#include "city/PlaneSky.h"
#include "city/PlaneSwamp.h"
#include "city/RandomSprite.h"
#include "city/SliderAuto.h"
#include "city/SpriteRenderEnableStart.h"
#include "city/Weather.h"
#include "city/baloon.h"
#include "foundation/ShrinkButton.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Localization.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

#include <string>
#include <vector>

namespace {

constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kInk{0.22f, 0.16f, 0.1f, 1.0f};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kString{0.3f, 0.22f, 0.15f, 1.0f};
// World-space labels belong to the town: every HUD canvas and dialog draws over them.
constexpr int kWorldLabelOrder = -100;
constexpr float kWorldCanvasScale = 0.01f;

const eng::Sprite* sprite(const std::string& path) { return eng::ResourceImages::load(path); }

eng::Image* uiImage(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const std::string& art)
{
    // The white tint leaves the art in its own colours.
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    image->setSprite(sprite(art));
    return image;
}

eng::Text* uiText(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                  float fontSize, eng::Color colour)
{
    eng::Text* text = UiParts::label(s, name, parent, at, size, fontSize, colour);
    text->setBold(true);
    // fontSize is therefore an upper limit: a long amount or translation gets smaller instead of
    // running out of its box.
    text->setShrinkToFit(true);
    return text;
}

// A world sprite under parent at a local position.
eng::SpriteRenderer* worldSprite(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                                 const std::string& art, int order = 0)
{
    eng::GameObject* go = s.createObject(name, parent);
    go->transform().setLocalPosition(at);
    auto* r = go->addComponent<eng::SpriteRenderer>(sprite(art));
    r->setSortingOrder(order);
    return r;
}

// A small UI tree placed in the world (a label on a balloon, a gauge on a tower).
eng::GameObject* worldCanvas(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                             eng::Vec2 size)
{
    eng::GameObject* go = s.createObject(name, parent);
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale(kWorldCanvasScale);
    auto* canvas = go->addComponent<eng::Canvas>();
    canvas->setMode(eng::CanvasMode::WorldSpace);
    canvas->setSortingOrder(kWorldLabelOrder);
    // The size is in canvas units, before the scale set above shrinks it.
    eng::RectTransform::of(go)->setSizeDelta(size);
    return go;
}

// The object must already carry its SpriteRenderer, since the sorter's reference is looked up
// here, once.
OrderSpriteAuto* depthOrdered(eng::GameObject* go)
{
    auto* order = go->addComponent<OrderSpriteAuto>();
    order->spriteRenderer = go->getComponent<eng::SpriteRenderer>();
    return order;
}

eng::GameObject* buildPlane(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = s.createObject("PlaneSky", parent);
    go->addComponent<eng::SpriteRenderer>(sprite("sky/plane"))->setSortingOrder(CityAmbience::kPlaneOrder);
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 1.1f});
    auto* anim = go->addComponent<eng::Animator>();
    eng::AnimationState touch;
    touch.loop = false;
    // Captures nothing: the tween is built on whichever object the animator hands in, so one state
    // definition holds no pointer to a particular plane.
    touch.tween = [](eng::GameObject& g) { return eng::Tweens::shakeScale(g.transform(), 0.4f, 0.3f); };
    // The state is added under PlaneSky's own constant, so the name the component knows and the
    // name in the animator cannot drift apart.
    anim->addState(PlaneSky::kTouchState, std::move(touch));
    go->addComponent<PlaneSky>()->anim = anim;
    return go;
}

eng::GameObject* buildBalloon(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = s.createObject("Baloon", parent);
    go->addComponent<eng::SpriteRenderer>(sprite("sky/balloon"))->setSortingOrder(CityAmbience::kBalloonOrder);
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{1.4f, 2.0f});
    // The component is added before the label so that its icon and txt fields can be filled as the
    // parts are made.
    auto* b = go->addComponent<baloon>();
    // The reward hangs under the basket on a plate of its own.
    eng::GameObject* label = worldCanvas(s, "Label", go, {0.0f, -1.3f, 0.0f}, {150.0f, 60.0f});
    eng::Image* plate = uiImage(s, "Plate", label, {0.0f, 0.0f}, {150.0f, 60.0f}, "sky/labelplate");
    // Plate, icon and text all let the pointer through; the label is only for show and must not
    // take a tap from what lies behind it.
    plate->setRaycastTarget(false);
    b->icon = uiImage(s, "icon", label, {-46.0f, 0.0f}, {44.0f, 44.0f}, "icon/coin");
    b->icon->setRaycastTarget(false);
    b->txt = uiText(s, "txt", label, {20.0f, 0.0f}, {96.0f, 44.0f}, 30.0f, kInk);
    b->txt->setAlignment(eng::TextAnchor::MiddleLeft);
    b->txt->setRaycastTarget(false);
    return go;
}

eng::GameObject* buildClaimDialog(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(DialogVideoItemRewand::kName, parent);
    eng::RectTransform::of(root)->stretchToParent();
    // The root fills its parent, so this tint darkens the whole area behind the panel.
    root->addComponent<eng::Image>()->setColor(kDim);
    auto* dialog = root->addComponent<DialogVideoItemRewand>();
    // The button listeners stay behind after this function returns. They hold a copy of this Ref
    // and test it, so a click that comes when the dialog is gone does nothing instead of using a
    // dead pointer.
    const eng::Ref<DialogVideoItemRewand> ref = dialog;

    eng::GameObject* panel = uiImage(s, "Panel", root, {0.0f, 0.0f}, {720.0f, 560.0f}, "sky/claimpanel")->gameObject();
    dialog->icon = uiImage(s, "icon", panel, {0.0f, 110.0f}, {170.0f, 170.0f}, "icon/coin");
    // The box is square; art of another shape keeps its proportions inside it.
    dialog->icon->setPreserveAspect(true);
    dialog->txt = uiText(s, "txt", panel, {0.0f, -40.0f}, {620.0f, 90.0f}, 60.0f, kInk);

    eng::GameObject* claim = uiImage(s, "ButtonClaim", panel, {0.0f, -180.0f}, {380.0f, 130.0f}, "ui/claimbutton")
                                 ->gameObject();
    claim->addComponent<ShrinkButton>()->onClick().addListener([ref] {
        if (ref) ref->OnClick();
    });
    dialog->iconVideoButton = uiImage(s, "IconVideo", claim, {-130.0f, 0.0f}, {70.0f, 70.0f}, "ui/video")->gameObject();
    eng::Text* label = uiText(s, "Text", claim, {0.0f, 0.0f}, {320.0f, 100.0f}, 50.0f, kWhite);
    // Looked up once, as the dialog is built, in the language current at that moment.
    label->setText(eng::Localization::current().text(WordIDs::Claim));
    // The text lies over most of the button, so it must let clicks through to it.
    label->setRaycastTarget(false);

    eng::GameObject* close = uiImage(s, "ButtonClose", panel, {320.0f, 240.0f}, {100.0f, 100.0f}, "ui/close")
                                 ->gameObject();
    close->addComponent<ShrinkButton>()->onClick().addListener([ref] {
        if (ref) ref->onClose();
    });
    return root;
}

// Only files the builder under the path and name; it is not called here, so no object comes into
// the scene at this point.
void registerAt(std::string_view path, std::string name, eng::Template::Builder builder)
{
    eng::Resources::registerTemplate(std::string(path), eng::Template(std::move(name), std::move(builder)));
}

eng::ParticleEmitter* clouds(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = s.createObject("Cloud", parent);
    // Clouds come in from the left of the view and drift across it.
    go->transform().setLocalPosition({-6.0f, 1.0f, 0.0f});
    auto* e = go->addComponent<eng::ParticleEmitter>();
    e->setSprite(sprite("sky/cloud"));
    e->setSortingOrder(CityAmbience::kCloudOrder);
    // Stays idle until it is told to play; the emitter is handed to Weather in buildWeather.
    e->setPlayOnAwake(false);
    // One cloud about every 8 s (1 / 0.12). With a life of 40 s about 5 are in the sky at once,
    // well under the cap of 12; a higher rate or longer life would bring that cap into play.
    e->setEmissionRate(0.12f);
    e->setStartLifetime(40.0f);
    // Over its 40 s a cloud travels 0.35 x 40 = 14 units, so one that starts at x = -6 gets to
    // about x = 8. Speed and lifetime have to be changed together to keep the crossing whole.
    e->setStartSpeed(0.35f);
    e->setStartSize(2.2f);
    e->setDirection(0.0f, 6.0f);
    e->setShapeRadius(5.0f);
    e->setMaxParticles(12);
    e->setFadeOut(true);
    return e;
}

eng::ParticleEmitter* rain(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = s.createObject("Rain", parent);
    go->transform().setLocalPosition({0.0f, 4.0f, 0.0f});
    auto* e = go->addComponent<eng::ParticleEmitter>();
    e->setSprite(sprite("sky/raindrop"));
    e->setSortingOrder(CityAmbience::kRainOrder);
    e->setPlayOnAwake(false);
    // At rate 0 even a playing emitter gives no drops: rain needs both a rate above 0 and a start.
    e->setEmissionRate(0.0f);
    e->setStartLifetime(1.3f);
    // A drop covers 9 x 1.3 = 11.7 units in its life, enough to fall from y = 4 to about y = -7.5
    // relative to the weather object.
    e->setStartSpeed(9.0f);
    e->setStartSize(0.22f);
    // Straight down would be 270 degrees; 260 slants the rain a little to the left, with a small
    // spread.
    e->setDirection(260.0f, 3.0f);
    e->setShapeRadius(6.0f);
    // With a life of 1.3 s this cap carries about 690 drops a second (900 / 1.3); a higher rate
    // would not make the rain denser.
    e->setMaxParticles(900);
    e->setFadeOut(false);
    return e;
}

void buildAppleTree(eng::Scene& s, eng::GameObject* parent)
{
    eng::SpriteRenderer* tree = worldSprite(s, "AppleTree", parent, {-7.2f, 4.2f, 0.0f}, "decor/appletree");
    // The apples sit at the tree's own origin, so the two images have to line up there.
    worldSprite(s, "Apples", tree->gameObject(), {}, "decor/apples")->gameObject()->addComponent<Apple>();
    depthOrdered(tree->gameObject());
}

void buildKiteFlyer(eng::Scene& s, eng::GameObject* parent)
{
    eng::SpriteRenderer* kid = worldSprite(s, "KiteFlyer", parent, {-7.4f, -7.2f, 0.0f}, "decor/kid");
    eng::GameObject* flyer = kid->gameObject();
    eng::GameObject* hand = s.createObject("Hand", flyer);
    hand->transform().setLocalPosition({0.26f, 0.26f, 0.0f});

    // The kite hangs under the flyer, like the hand and the string, so moving the flyer moves the
    // whole group.
    eng::SpriteRenderer* kiteArt = worldSprite(s, "Kite", flyer, {0.45f, 1.7f, 0.0f}, "decor/kite_a");
    eng::GameObject* kite = kiteArt->gameObject();
    auto* kiter = kite->addComponent<Kiter>();
    kiter->spriteRenderer = kiteArt;
    kiter->typeA = sprite("decor/kite_a");
    kiter->typeB = sprite("decor/kite_b");
    kiter->wooden = worldSprite(s, "Tail", kite, {0.05f, -0.85f, 0.0f}, "decor/kite_tail")->gameObject();
    // The kite bobs on the wind and turns every second and a half.
    auto* anim = kite->addComponent<eng::Animator>();
    eng::AnimationState fly;
    fly.loop = true;
    // The event is kept by the animator, so it holds a Ref and tests it before the call.
    const eng::Ref<Kiter> kiterRef = kiter;
    fly.events.emplace_back(1.5f, [kiterRef] {
        if (kiterRef) kiterRef->onChange();
    });
    fly.tween = [](eng::GameObject& g) {
        eng::TweenPtr bob = eng::Tweens::moveLocalY(g.transform(), 0.2f, 1.5f);
        // Relative makes 0.2 an offset: the kite rises from y = 1.7 to 1.9 in 1.5 s and sinks back
        // in the same time. Without it the kite would head for y = 0.2, down by the hand.
        bob->setRelative().setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo);
        return bob;
    };
    anim->addState("fly", std::move(fly));
    anim->setDefaultState("fly");

    eng::GameObject* string = s.createObject("String", flyer);
    auto* line = string->addComponent<eng::LineRenderer>();
    line->setWidth(0.025f);
    line->setColor(kString);
    // Two points, one for each end: the hand and the kite.
    line->setPositionCount(2);
    auto* mover = string->addComponent<LineMover>();
    mover->pos1 = hand;
    mover->pos2 = kite;
    mover->line = line;
    // Hand, kite and string are children of the same flyer, and the string object stays at its
    // origin, so local positions of the two ends can serve as the line's points.
    mover->isLocal = true;

    auto* order = depthOrdered(flyer);
    // The flyer's sorter is told to take the line along, since the string has a renderer of its
    // own.
    order->applyLine = true;
}

void buildRandomSprite(eng::Scene& s, eng::GameObject* parent, const std::string& name, eng::Vec3 at,
                       const std::string& art, int timeDelay)
{
    eng::SpriteRenderer* r = worldSprite(s, name, parent, at, art + "_1");
    auto* random = r->gameObject()->addComponent<RandomSprite>();
    random->spriteRenderer = r;
    // Three images must exist for each name: "decor/flowers" needs decor/flowers_1, _2 and _3. The
    // first is also the one shown at the start.
    random->list = {sprite(art + "_1"), sprite(art + "_2"), sprite(art + "_3")};
    random->timeDelay = timeDelay;
    depthOrdered(r->gameObject());
}

void buildStreetLamp(eng::Scene& s, eng::GameObject* parent)
{
    eng::SpriteRenderer* lamp = worldSprite(s, "StreetLamp", parent, {-7.3f, -1.4f, 0.0f}, "decor/lamp");
    eng::SpriteRenderer* glow = worldSprite(s, "Glow", lamp->gameObject(), {}, "decor/lamp_glow");
    glow->gameObject()->addComponent<SpriteRenderEnableStart>()->delayToEnable = 2;
    // Lit a moment after the town appears, and drawn lifted while it settles.
    depthOrdered(lamp->gameObject())->reLoadAtFirst = true;
}

void buildWaterTower(eng::Scene& s, eng::GameObject* parent)
{
    eng::SpriteRenderer* tower = worldSprite(s, "WaterTower", parent, {7.2f, -2.0f, 0.0f}, "decor/watertower");
    // The tank's gauge fills as the town starts up.
    eng::GameObject* gauge = worldCanvas(s, "Gauge", tower->gameObject(), {0.0f, 0.3f, 0.0f}, {70.0f, 18.0f});
    eng::Image* back = uiImage(s, "Back", gauge, {0.0f, 0.0f}, {70.0f, 18.0f}, "decor/gauge_back");
    back->setRaycastTarget(false);
    auto* slider = back->gameObject()->addComponent<eng::Slider>();
    // The upper end comes from SliderAuto, the component that fills the gauge, so that its full
    // value and a full bar stay the same.
    slider->setRange(0.0f, SliderAuto::kFullValue);
    // A display only: the player cannot drag it.
    slider->setInteractable(false);
    eng::Image* fill = uiImage(s, "Fill", back->gameObject(), {0.0f, 0.0f}, {70.0f, 18.0f}, "decor/gauge_fill");
    fill->setRaycastTarget(false);
    slider->setFillRect(eng::RectTransform::of(fill->gameObject()));
    // Starts empty, and without telling listeners, as this is setup and not a change of value.
    slider->setValueWithoutNotify(0.0f);
    back->gameObject()->addComponent<SliderAuto>()->duration = 6;
    depthOrdered(tower->gameObject());
}

} // namespace

void CityAmbience::registerTemplates()
{
    registerAt(kPlaneSky, "PlaneSky", buildPlane);
    registerAt(kBaloon, "Baloon", buildBalloon);
    // Path and name come from the dialog's class; buildClaimDialog gives its root the same name.
    registerAt(DialogVideoItemRewand::kTemplatePath, DialogVideoItemRewand::kName, buildClaimDialog);
}

CityAmbience::Built CityAmbience::build(eng::Scene& scene, eng::GameObject* city)
{
    // A given city wins, then an object named "City" in the scene, then a new one, so the parts
    // below have a parent in each case.
    if (!city) city = scene.find("City");
    if (!city) city = scene.createObject("City");
    Built built = buildSky(scene, city);
    built.weather = buildWeather(scene);
    built.decorations = buildDecorations(scene, city);
    return built;
}

// Fills only the planes and balloons of the result; build adds the weather and the decorations.
CityAmbience::Built CityAmbience::buildSky(eng::Scene& scene, eng::GameObject* city)
{
    Built built;
    eng::GameObject* sky = scene.createObject("Sky", city);
    built.planes = scene.createObject("PlaneSwamp", sky)->addComponent<PlaneSwamp>();
    // The spawner gets the template, not a plane: no plane or balloon stands in the scene after
    // this.
    built.planes->planePrelab = eng::Resources::loadTemplate(std::string(kPlaneSky));
    built.balloons = scene.createObject("BaloonSwamp", sky)->addComponent<BaloonSwamp>();
    built.balloons->planePrelab = eng::Resources::loadTemplate(std::string(kBaloon));
    return built;
}

Weather* CityAmbience::buildWeather(eng::Scene& scene)
{
    // Over the camera, so rain and clouds fall wherever the player looks.
    eng::GameObject* camera = scene.find("Main Camera");
    eng::GameObject* go = scene.createObject("Weather", camera);
    // Set off along z, so the emitters do not lie at the camera's own depth. Without a camera the
    // object has no parent to follow and keeps its default position.
    if (camera) go->transform().setLocalPosition({0.0f, 0.0f, 10.0f});
    auto* weather = go->addComponent<Weather>();
    weather->cloud = clouds(scene, go);
    weather->rain1 = rain(scene, go);
    return weather;
}

eng::GameObject* CityAmbience::buildDecorations(eng::Scene& scene, eng::GameObject* city)
{
    // Around the edge of the town, clear of the building sites.
    eng::GameObject* decorations = scene.createObject("Decorations", city);
    buildAppleTree(scene, decorations);
    buildKiteFlyer(scene, decorations);
    buildRandomSprite(scene, decorations, "Windsock", {7.3f, 4.2f, 0.0f}, "decor/windsock", 1);
    buildRandomSprite(scene, decorations, "FlowerBed", {7.2f, 1.2f, 0.0f}, "decor/flowers", 0);
    buildStreetLamp(scene, decorations);
    buildWaterTower(scene, decorations);
    return decorations;
}
