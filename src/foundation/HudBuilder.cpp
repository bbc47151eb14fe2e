#include "foundation/HudBuilder.h"

#include "foundation/CritTextControler.h"
#include "foundation/DelayToDestoryRT.h"
#include "foundation/DelayToDestroyOnStart.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/ItemEffect.h"
#include "foundation/MessageFace.h"
#include "foundation/MessageFaceManager.h"
#include "foundation/Pools.h"
#include "foundation/UIControl.h"
#include "foundation/UiParts.h"

#include "economy/PlayerManager.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <array>
#include <string>

namespace {

using Item = PlayerManager::GameItem;

// Opaque and near black: the red of a refusal reads at 4.5:1 or better only on such a plate.
constexpr eng::Color kToastBack{0.03f, 0.03f, 0.04f, 1.0f};
// Behind a floating yield text over the pale grass.
constexpr eng::Color kCritPlate{0.06f, 0.1f, 0.08f, 0.82f};
constexpr eng::Color kPanelBack{0.12f, 0.2f, 0.3f, 0.85f};
constexpr eng::Color kTextWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Drawn above the buildings and their figures.
constexpr int kEffectOrder = 1000;
// The counters' strip: two rows of five on a tall screen; on a wide one a single low row of
// sixteen slots across the screen (the ten counters here, then the six that wait to be
// earned), each counter drawn smaller.
constexpr float kStripHeight = 200.0f;
constexpr float kStripWideHeight = 72.0f;
constexpr float kWideSlotWidth = 120.0f;
constexpr float kWideSlotFirstX = -960.0f + kWideSlotWidth / 2.0f;
constexpr float kWideZoneScale = 0.6f;

// The sprite of an item: the player's when it has one, else the icon by resource path.
const eng::Sprite* itemSprite(Item item)
{
    const auto index = static_cast<std::size_t>(item);
    if (PlayerManager* player = PlayerManager::instane.get(); player && index < player->ListGameItemSprite.size())
        return &player->ListGameItemSprite[index];
    return eng::ResourceImages::load("icon/" + std::string(PlayerManager::gameItemName(item)));
}

eng::GameObject* toastRoot(eng::Scene& s, eng::GameObject* parent, eng::Vec2 size)
{
    eng::GameObject* root = UiParts::box(s, "Toast", parent, {0.0f, 0.0f}, size);
    root->setTag("Toast");
    eng::Image* plate = root->addComponent<eng::Image>();
    plate->setColor(kToastBack);
    // A message over the town never takes the tap meant for the building under it.
    plate->setRaycastTarget(false);
    root->addComponent<eng::CanvasGroup>();
    return root;
}

eng::GameObject* buildToast(eng::Scene& s, eng::GameObject* parent)
{
    // Each newer toast pushes the older ones 0.35 world units down; at the city's zoom that is
    // a little more than this height, so stacked toasts do not overlap.
    eng::GameObject* root = toastRoot(s, parent, {900.0f, 40.0f});
    UiParts::label(s, "Text", root, {0.0f, 0.0f}, {880.0f, 40.0f}, 30.0f, kTextWhite)->setRaycastTarget(false);
    return root;
}

eng::GameObject* buildToastTwoRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = toastRoot(s, parent, {900.0f, 90.0f});
    UiParts::label(s, "Title", root, {0.0f, 22.0f}, {820.0f, 40.0f}, 30.0f, kTextWhite)->setRaycastTarget(false);
    UiParts::label(s, "Content", root, {0.0f, -22.0f}, {820.0f, 40.0f}, 26.0f, kTextWhite)->setRaycastTarget(false);
    eng::Image* close = UiParts::image(s, "Close", root, {425.0f, 22.0f}, {40.0f, 40.0f}, kTextWhite);
    close->setSprite(eng::ResourceImages::load("ui/close"));
    close->gameObject()->addComponent<eng::Button>();
    return root;
}

eng::GameObject* buildCritText(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = UiParts::box(s, "critText", parent, {0.0f, 0.0f}, {220.0f, 70.0f});
    auto* crit = root->addComponent<CritTextControler>();
    eng::GameObject* panel = UiParts::box(s, "Panel", root, {0.0f, 0.0f}, {220.0f, 70.0f});
    crit->panel = panel;
    eng::Image* plate = UiParts::image(s, "Plate", panel, {0.0f, 0.0f}, {220.0f, 70.0f}, kCritPlate);
    plate->setSprite(eng::ResourceImages::load("ui/plate"));
    plate->setRaycastTarget(false);
    crit->spriteRenderer = UiParts::image(s, "Icon", panel, {-70.0f, 0.0f}, {60.0f, 60.0f}, kTextWhite);
    crit->text = UiParts::label(s, "Text", panel, {35.0f, 0.0f}, {150.0f, 70.0f}, 44.0f, kTextWhite);
    crit->text->setAlignment(eng::TextAnchor::MiddleLeft);
    crit->text->setBold(true);
    // Feedback over a building never takes the tap meant for the building.
    crit->spriteRenderer->setRaycastTarget(false);
    crit->text->setRaycastTarget(false);
    return root;
}

eng::GameObject* buildItemEffect(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = UiParts::box(s, "ItemEffect", parent, {0.0f, 0.0f}, {90.0f, 90.0f});
    auto* effect = root->addComponent<ItemEffect>();
    eng::Image* trail = UiParts::image(s, "Trail", root, {0.0f, 0.0f}, {70.0f, 70.0f}, kTextWhite);
    trail->setSprite(eng::ResourceImages::load("ui/trail"));
    // A flying icon never takes a tap meant for what lies under it (a plane tapped again).
    trail->setRaycastTarget(false);
    auto* fade = trail->gameObject()->addComponent<DelayToDestroyOnStart>();
    fade->time = 0.5f;
    fade->setEnabled(false);
    effect->effect = trail->gameObject();
    // The icon after the trail, so it is drawn over it.
    auto* icon = root->addComponent<eng::Image>();
    icon->setSprite(itemSprite(Item::coin));
    icon->setRaycastTarget(false);
    effect->icon = icon;
    return root;
}

eng::GameObject* worldSprite(eng::Scene& s, const std::string& name, eng::GameObject* parent, const std::string& sprite)
{
    eng::GameObject* go = s.createObject(name, parent);
    auto* r = go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load(sprite));
    r->setSortingOrder(kEffectOrder);
    return go;
}

eng::GameObject* buildBubble(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = worldSprite(s, "MessageBubbles", parent, "ui/bubble");
    auto* face = root->addComponent<MessageFace>();
    face->background = root->getComponent<eng::SpriteRenderer>();
    eng::GameObject* icon = worldSprite(s, "Face", root, "ui/face");
    icon->getComponent<eng::SpriteRenderer>()->setSortingOrder(kEffectOrder + 1);
    face->icon = icon->getComponent<eng::SpriteRenderer>();
    return root;
}

eng::GameObject* buildFireWork(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject("FireWork", parent);
    auto* particles = root->addComponent<eng::ParticleEmitter>();
    particles->setSortingOrder(kEffectOrder);
    particles->setSprite(eng::ResourceImages::load("ui/spark"));
    particles->setStartColor({1.0f, 0.85f, 0.3f, 1.0f});
    particles->setEmissionRate(0.0f);
    particles->setStartLifetime(1.2f);
    particles->setStartSpeed(3.0f);
    particles->setStartSize(0.22f);
    particles->setGravity({0.0f, -2.0f});
    particles->setPlayOnAwake(true);
    particles->emit(60);
    root->addComponent<DelayToDestroyOnStart>()->time = 2.0f;
    return root;
}

eng::GameObject* buildTouchEffect(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = worldSprite(s, "touchEffect", parent, "ui/touch");
    auto* end = root->addComponent<DelayToDestoryRT>();
    end->time = 0.5f;
    end->isDeactiveOnly = true;
    return root;
}

void add(std::string_view path, eng::Template::Builder builder)
{
    const std::string p(path);
    eng::Resources::registerTemplate(p, eng::Template(p.substr(p.find('/') + 1), std::move(builder)));
}

struct ZoneSpec {
    Item item;
    eng::Ref<eng::GameObject> UIControl::*field;
};

} // namespace

void HudBuilder::registerFoundationTemplates()
{
    add(kToast, buildToast);
    add(kToast2, buildToast);
    add(kToast3, buildToast);
    add(kToastTwoRow, buildToastTwoRow);
    add(kCritText, buildCritText);
    add(kItemEffect, buildItemEffect);
    add(kLocation, [](eng::Scene& s, eng::GameObject* parent) { return worldSprite(s, "Location", parent, "ui/location"); });
    add(kMessageBubble, buildBubble);
    add(kFireWork, buildFireWork);
    add(kTouchEffect, buildTouchEffect);
}

HudBuilder::Hud HudBuilder::buildHud(eng::Scene& scene, eng::GameObject* hud)
{
    if (!hud) hud = scene.find("HUD");
    if (!hud) hud = scene.createObject("HUD");
    if (!hud->getComponent<eng::Canvas>()) hud->addComponent<eng::Canvas>();
    hud->getComponent<eng::Canvas>()->setMinTextSize(kReadableTextSize);

    Hud built;
    UIControl* control = hud->addComponent<UIControl>();
    built.control = control;
    control->itemEffectPrelab = eng::Resources::loadTemplate(std::string(kItemEffect));
    control->locationPrelab = eng::Resources::loadTemplate(std::string(kLocation));

    // The counters' strip along the top of the screen.
    eng::GameObject* panel = scene.createObject("UIPanel", hud);
    eng::RectTransform* strip = eng::RectTransform::of(panel);
    strip->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    strip->setPivot({0.5f, 1.0f});
    strip->setSizeDelta({0.0f, kStripHeight});
    strip->setAnchoredPosition({0.0f, 0.0f});
    panel->addComponent<eng::Image>()->setColor(kPanelBack);
    // A wide screen has height to spare for the town, not width: one low row of counters.
    DeviceOrientationManager::reshapeOnWideScreens(panel, {0.0f, kStripWideHeight});
    control->uiPanel = panel;
    built.uiPanel = panel;

    const std::array<ZoneSpec, 10> zones = {{
        {Item::coin, &UIControl::iconCoinZone},
        {Item::worker, &UIControl::iconWorkerZone},
        {Item::food, &UIControl::iconFoodZone},
        {Item::wood, &UIControl::iconWoodZone},
        {Item::happy, &UIControl::iconHappyZone},
        {Item::woodboard, &UIControl::iconWoodBoardZone},
        {Item::oil, &UIControl::iconOilZone},
        {Item::bolt, &UIControl::iconBoltZone},
        {Item::stone, &UIControl::iconStoneZone},
        {Item::diamond, &UIControl::iconDiamondZone},
    }};
    // Two rows of five.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const float x = -432.0f + 216.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? -50.0f : -145.0f;
        const std::string name(PlayerManager::gameItemName(zones[i].item));
        eng::GameObject* zone = UiParts::box(scene, "Zone" + name, panel, {x, y}, {200.0f, 80.0f});
        eng::RectTransform::of(zone)->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        DeviceOrientationManager* row =
            DeviceOrientationManager::placeOnWideScreens(zone, {kWideSlotFirstX + kWideSlotWidth * static_cast<float>(i),
                                                                -kStripWideHeight / 2.0f});
        row->portraitScale = 1.0f;
        row->landscapeScale = kWideZoneScale;
        eng::Image* icon = UiParts::image(scene, "Icon", zone, {-60.0f, 0.0f}, {70.0f, 70.0f}, kTextWhite);
        icon->setSprite(itemSprite(zones[i].item));
        eng::Text* count = UiParts::label(scene, "Text", zone, {35.0f, 0.0f}, {130.0f, 70.0f}, 36.0f, kTextWhite, "0");
        count->setAlignment(eng::TextAnchor::MiddleLeft);
        // Large counts ("900.00 M") get smaller rather than break onto a second line.
        count->setShrinkToFit(true);
        control->*zones[i].field = icon->gameObject();
        if (zones[i].item == Item::diamond) control->diamondZone = zone;
    }

    // The confirm dialog's button icons and backgrounds, by the indices its callers pass.
    for (const char* icon : {"ui/check", "ui/close", "icon/coin", "icon/diamond", "ui/upgrade", "icon/builder",
                             "icon/tech", "ui/location", "ui/icon_exit"})
        control->iconList.push_back(eng::ResourceImages::load(icon));
    for (const char* bg : {"ui/button", "ui/button_green", "ui/button_grey", "ui/button_blue", "ui/button_orange",
                           "ui/button_red"})
        control->buttonBgList.push_back(eng::ResourceImages::load(bg));

    eng::GameObject* poolsObject = scene.createObject("Pools");
    Pools* pools = poolsObject->addComponent<Pools>();
    pools->UI = hud;
    pools->toast = eng::Resources::loadTemplate(std::string(kToast));
    pools->critText = eng::Resources::loadTemplate(std::string(kCritText));
    pools->fireWork = eng::Resources::loadTemplate(std::string(kFireWork));
    built.pools = pools;

    MessageFaceManager* faces = scene.createObject("MessageFaceManager")->addComponent<MessageFaceManager>();
    faces->prelabItem = eng::Resources::loadTemplate(std::string(kMessageBubble));
    faces->listHappy = {eng::ResourceImages::load("face/happy")};
    faces->listSad = {eng::ResourceImages::load("face/sad")};
    faces->listAngry = {eng::ResourceImages::load("face/angry")};
    faces->colorHappy = {0.85f, 1.0f, 0.8f, 1.0f};
    faces->colorSad = {0.8f, 0.88f, 1.0f, 1.0f};
    faces->colorAngry = {1.0f, 0.8f, 0.78f, 1.0f};
    built.faces = faces;
    return built;
}
