/*
 * Assembles the economy's objects in code: building sites in the town, item counters in the HUD,
 * and the templates the sites load by path. Registration has to come first, because buildSite
 * loads its templates while it builds. The site pass walks a table, skips tags that are already
 * present and files each new site under a group named after its hall level. The counter pass walks
 * a second table and ties an ItemZone to a text and icon, taken from the panel or made in an extra
 * row. Both passes only create and wire; the attached components do the running work.
 */
#include "economy/EconomyScene.h"

#include "economy/BuildingBean.h"
#include "economy/BuildingTimeUnlock.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/ItemZone.h"
#include "foundation/DeviceOrientationManager.h"
#include "economy/PlainBuilding.h"
#include "economy/PlayerManager.h"

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

#include <array>
#include <string>

namespace {

using G = PlayerManager::GameItem;

// One row of the site table. The strings are bare pointers, so the table can be constexpr and a
// spec must not outlive the text it points to.
struct SiteSpec {
    // Identifies the kind of site when looking for an existing one, and also picks the model's
    // picture, "building/" plus the tag.
    const char* tag;
    const char* id;
    // Becomes the name of the group object that holds the site; buildSite itself does not read it.
    int hallLevel;
    G kind;
    eng::Vec2 position;
};

// The first site of each tag opens at the hall level that first lists its kind; the hall sits
// in the middle of a 2.5-unit grid.
constexpr std::array<SiteSpec, 21> kSites = {{
    {"CityHall", "CityHall", 1, G::hall, {0.0f, 0.0f}},
    {"PowerPlant", "PowerPlant", 2, G::iconpowerplant, {5.0f, 2.5f}},
    {"House", "House1", 2, G::iconhouse, {2.5f, 0.0f}},
    {"HouseResident", "HouseResident1", 4, G::iconhigh, {-2.5f, 0.0f}},
    {"Bank", "Bank1", 3, G::iconbank, {0.0f, 2.5f}},
    {"Farming", "Farming1", 2, G::iconfarm, {2.5f, 2.5f}},
    {"Lumber", "Lumber1", 1, G::iconwoodb, {-2.5f, 2.5f}},
    {"SawHill", "SawHill1", 5, G::iconsawhill, {-5.0f, 2.5f}},
    {"Coffee", "Coffee1", 4, G::iconcoffee, {5.0f, 0.0f}},
    {"Park", "Park1", 9, G::iconpark, {-5.0f, -2.5f}},
    {"School", "School1", 10, G::iconschool, {-5.0f, 0.0f}},
    {"MineFactory", "MineFactory1", 5, G::iconminer, {0.0f, -2.5f}},
    {"SuperMarket", "SuperMarket", 4, G::iconsupermarket, {2.5f, -2.5f}},
    {"Wonder", "Wonder1", 9, G::iconwonder, {-2.5f, -2.5f}},
    {"Hotel", "Hotel1", 8, G::iconhotel, {5.0f, -2.5f}},
    {"OilPumb", "OilPumb1", 1, G::iconoilpumb, {0.0f, 5.0f}},
    {"BoltFactory", "BoltFactory1", 6, G::iconboltfactory, {2.5f, 5.0f}},
    {"SailboatFactory", "SailboatFactory1", 1, G::iconSailboatFactory, {-5.0f, -5.0f}},
    {"TrawlerFactory", "TrawlerFactory1", 1, G::iconTrawlerFactory, {-2.5f, -5.0f}},
    {"CruiseShipFactory", "CruiseShipFactory1", 3, G::iconCruieShipFactory, {2.5f, -5.0f}},
    {"CargoShipFactory", "CargoShipFactory1", 5, G::iconCagoShipFactory, {5.0f, -5.0f}},
}};

// Whether some site under the level groups already carries the tag.
bool hasSiteWithTag(const eng::GameObject* sites, std::string_view tag)
{
    // Looks exactly two levels down: the groups' own tags are not compared, and a match under any
    // group counts, whatever hall level that group stands for.
    for (int g = 0; g < sites->childCount(); ++g) {
        const eng::GameObject* group = sites->child(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->compareTag(tag)) return true;
    }
    return false;
}

// Describes one HUD counter; both values are copied onto its ItemZone.
struct CounterSpec {
    G item;
    bool needCheckVisiable;
};

// The order matters for items without a panel entry: they take the places of the extra row from
// left to right in table order.
constexpr std::array<CounterSpec, 17> kCounters = {{
    {G::coin, false},     {G::wood, false},  {G::food, false},  {G::woodboard, false}, {G::happy, false},
    {G::stone, false},    {G::gold, true},   {G::ruby, true},   {G::diamond, false},   {G::oil, false},
    {G::bolt, false},     {G::people, false}, {G::electric, true}, {G::worker, false}, {G::car, true},
    {G::ship, true},      {G::iron, true},
}};

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kCounterPlate{0.08f, 0.14f, 0.22f, 0.9f};
constexpr int kCountdownCanvasOrder = -100;

// A string_view does not convert to std::string by itself, and the template calls here are given
// strings.
std::string path(std::string_view p) { return std::string(p); }

// Sorting orders used in this scene stack a site from back to front: build place 9, model 10,
// trees 11, dust 12, upgrade marker 13. A new layer has to fit into that sequence.
eng::GameObject* sprite(eng::Scene& s, const char* name, eng::GameObject* parent, const std::string& spritePath,
                        int order)
{
    eng::GameObject* go = s.createObject(name, parent);
    go->addComponent<eng::SpriteRenderer>(eng::ResourceImages::load(spritePath))->setSortingOrder(order);
    return go;
}

// Hands back the RectTransform so that a caller can go on to change it, as buildHudCounters does
// with the row's anchors.
eng::RectTransform* rect(eng::GameObject* go, eng::Vec2 at, eng::Vec2 size)
{
    eng::RectTransform* r = eng::RectTransform::of(go);
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    return r;
}

// Leaves the text empty; the component that receives the pointer is the one to fill it.
eng::Text* text(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size, float font)
{
    eng::GameObject* go = s.createObject(name, parent);
    rect(go, at, size);
    auto* t = go->addComponent<eng::Text>();
    t->setFontSize(font);
    t->setColor(kWhite);
    return t;
}

// The countdown over a building: a small world-space panel with its name, time and bar.
eng::GameObject* buildCountdown(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject("BuildingTimeUnlock", parent);
    root->transform().setLocalPosition({0.0f, 1.3f, 0.0f});
    // Lets the panel be laid out in pixel-like units: 260 by 110 at this scale comes to 2.6 by 1.1
    // units, about the width of one 2.5-unit grid cell.
    root->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->setMode(eng::CanvasMode::WorldSpace);
    // Part of the town: every HUD canvas and dialog draws over it.
    canvas->setSortingOrder(kCountdownCanvasOrder);
    rect(root, {0, 0}, {260, 110});
    root->addComponent<eng::Image>()->setColor({0.1f, 0.1f, 0.1f, 0.75f});
    auto* countdown = root->addComponent<BuildingTimeUnlock>();
    countdown->title = text(s, "Title", root, {0, 32}, {250, 36}, 24);
    countdown->txt = text(s, "Time", root, {0, -2}, {250, 34}, 26);
    eng::GameObject* bar = s.createObject("Progress", root);
    rect(bar, {0, -36}, {230, 18});
    bar->addComponent<eng::Image>()->setColor({0.25f, 0.25f, 0.25f, 1.0f});
    auto* slider = bar->addComponent<eng::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider->setInteractable(false);
    eng::GameObject* fill = s.createObject("Fill", bar);
    fill->addComponent<eng::Image>()->setColor({0.3f, 0.8f, 0.3f, 1.0f});
    slider->setFillRect(eng::RectTransform::of(fill));
    countdown->progress = slider;
    // Loaded by path when a countdown is built, not when its template is registered, so
    // kBuildEffect may be registered after kCountdown.
    countdown->buildEffectPrelab = eng::Resources::loadTemplate(path(EconomyScene::kBuildEffect));
    return root;
}

// Creates the object with its collider, record, kind and unlock control, and cross-links them:
// kind and control share one BuildingBean, and the kind also points to its control. It does not
// look for an existing site, so callers that want one per tag must check first.
eng::GameObject* buildSite(eng::Scene& s, eng::GameObject* parent, const SiteSpec& spec)
{
    eng::GameObject* go = s.createObject(spec.id, parent);
    go->setTag(spec.tag);
    go->transform().setPosition({spec.position.x, spec.position.y, 0.0f});
    // Slightly smaller than the 2.5-unit grid step, which leaves a gap of 0.1 between neighbouring
    // sites, so a tap cannot hit two of them.
    go->addComponent<eng::BoxCollider2D>(eng::Vec2{2.4f, 2.4f});
    auto* bean = go->addComponent<BuildingBean>();
    bean->idBuilding = spec.id;
    // The hall is the one kind that starts built, at level 1; the others start locked.
    bean->level = spec.kind == G::hall ? 1 : BuildingBean::kLevelLocked;
    bean->icon = spec.kind;
    bean->iconBuilding = spec.kind;
    // The table's name wins; the hall and the hotel are fallbacks for when it has none. A kind
    // that matches no branch keeps the record's default name.
    if (const auto name = PlayerManager::getBuildingNameWordId(spec.kind)) bean->nameOfBuildingID = *name;
    else if (spec.kind == G::hall) bean->nameOfBuildingID = WordIDs::CityHall;
    // The hotel has no name in the building-name table; its record carries its own.
    else if (spec.kind == G::iconhotel) bean->nameOfBuildingID = WordIDs::Hotel;
    if (spec.kind == G::hall || spec.kind == G::iconpowerplant) bean->managerID = BuildingBean::kTakesNoManager;

    // The kind starts before the control, so its tables and times exist when a saved
    // construction resumes.
    auto* kind = go->addComponent<PlainBuilding>();
    kind->buildingBean = bean;
    // The picture is found by tag, not by id, so several sites of one tag share the same model
    // art.
    kind->model = sprite(s, "Model", go, "building/" + std::string(spec.tag), 10)->getComponent<eng::SpriteRenderer>();

    auto* control = go->addComponent<BuildingUnlockControl>();
    control->buildingBean = bean;
    control->treesPrelab = eng::Resources::loadTemplate(path(EconomyScene::kTrees));
    control->buildPlacePrelab = eng::Resources::loadTemplate(path(EconomyScene::kBuildPlace));
    control->buildingTimeUnlockPrelab = eng::Resources::loadTemplate(path(EconomyScene::kCountdown));
    kind->unlockControl = control;
    // The marker is made with the site but stays hidden until something activates it. When nothing
    // could be instantiated, notyUpgradeGo is left unset and the site is still complete.
    eng::GameObject* marker = s.instantiate(eng::Resources::loadTemplate(path(EconomyScene::kUpgradeMarker)), go);
    if (marker) {
        marker->setActive(false);
        control->notyUpgradeGo = marker;
    }
    return go;
}

// The counter's icon pops each time its figure changes: up a quarter and back.
void addCoinAddAnimation(eng::GameObject& icon)
{
    // An icon that already has an Animator is left alone, so the state is not added twice.
    if (icon.getComponent<eng::Animator>()) return;
    eng::AnimationState pop;
    pop.loop = false;
    pop.tween = [](eng::GameObject& g) {
        // Starts from normal size each time; a pop that interrupts another would otherwise grow
        // from a half-scaled icon and settle at the wrong size.
        g.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        eng::TweenPtr t = eng::Tweens::scale(g.transform(), 1.25f, 0.12f);
        // Two yoyo loops are one way up and one way back, 0.12 s each, so a pop lasts 0.24 s and
        // ends at scale 1.
        t->setLoops(2, eng::LoopType::Yoyo);
        return t;
    };
    icon.addComponent<eng::Animator>()->addState(std::string(ItemZone::kCoinAdd), std::move(pop));
}

// The extra counters' places in the strip's single row of a wide screen: its slots 10 to 15
// (the strip's own counters take slots 0 to 9), each slot 120 wide across the 1920 of the
// screen, the row 72 high.
constexpr float kWideSlotWidth = 120.0f;
// The centre of slot 10: -960 + 120 * 10.5 = 300. Slot 15 then lies at 900 and ends at the
// screen's right edge, 960.
constexpr float kWideRowFirstX = -960.0f + kWideSlotWidth * 10.5f;
constexpr float kStripWideHeight = 72.0f;
// Brings the 170-wide zone down to 115.6, which fits a 120-wide slot.
constexpr float kWideExtraScale = 0.68f;

// A counter's text and icon in a row of its own, for items the panel has no entry for.
eng::GameObject* extraZone(eng::Scene& s, eng::GameObject* row, G item, int index)
{
    const std::string name(PlayerManager::gameItemName(item));
    eng::GameObject* zone = s.createObject("Zone" + name, row);
    // Index 0 sits at -450 and index 5 at 450, where its right edge is 535 of the row's 540. Six
    // zones fit; a further one would need a new layout here and on wide screens.
    rect(zone, {-450.0f + 180.0f * static_cast<float>(index), 0.0f}, {170.0f, 60.0f});
    // On a wide screen the row joins the strip's single row, after its ten counters.
    DeviceOrientationManager* wide =
        DeviceOrientationManager::placeOnWideScreens(zone, {kWideRowFirstX + kWideSlotWidth * static_cast<float>(index), 0.0f});
    wide->portraitScale = 1.0f;
    wide->landscapeScale = kWideExtraScale;
    // These counters stand over the map: a dark plate keeps their white figures readable on
    // the pale grass.
    eng::GameObject* plate = s.createObject("Backing", zone);
    rect(plate, {0, 0}, {170.0f, 60.0f});
    plate->addComponent<eng::Image>()->setColor(kCounterPlate);
    eng::GameObject* icon = s.createObject("Icon", zone);
    rect(icon, {-62, 0}, {44, 44});
    icon->addComponent<eng::Image>()->setSprite(eng::ResourceImages::load("icon/" + name));
    // The icon spans -84 to -40 and the text -40 to 84, so they meet without overlapping inside
    // the 170-wide plate.
    eng::Text* count = text(s, "Text", zone, {22, 0}, {124, 50}, 28);
    count->setAlignment(eng::TextAnchor::MiddleLeft);
    // A free/total pair of large figures ("999999/94") gets smaller rather than wrap.
    count->setShrinkToFit(true);
    return zone;
}

} // namespace

// Only stores the builders. They need a scene and a parent, which do not exist here, so they run
// later and the order of these calls is free.
void EconomyScene::registerEconomyTemplates()
{
    const auto add = [](std::string_view p, eng::Template::Builder b) {
        eng::Resources::registerTemplate(path(p), eng::Template(path(p), std::move(b)));
    };
    add(kCountdown, buildCountdown);
    add(kTrees, [](eng::Scene& s, eng::GameObject* parent) { return sprite(s, "Trees", parent, "building/trees", 11); });
    add(kBuildPlace,
        [](eng::Scene& s, eng::GameObject* parent) { return sprite(s, "BuildPlace", parent, "building/buildplace", 9); });
    add(kBuildEffect, [](eng::Scene& s, eng::GameObject* parent) {
        eng::GameObject* go = s.createObject("BuildEffect", parent);
        auto* dust = go->addComponent<eng::ParticleEmitter>();
        dust->setSortingOrder(12);
        dust->setSprite(eng::ResourceImages::load("ui/dust"));
        dust->setStartColor({0.85f, 0.75f, 0.6f, 0.9f});
        // With a lifetime of 1.2 s this keeps about 17 particles alive at once (14 * 1.2).
        dust->setEmissionRate(14.0f);
        dust->setStartLifetime(1.2f);
        dust->setStartSpeed(1.2f);
        dust->setStartSize(0.25f);
        dust->setDirection(90.0f, 70.0f);
        dust->setShapeRadius(0.8f);
        dust->setFadeOut(true);
        return go;
    });
    add(kUpgradeMarker, [](eng::Scene& s, eng::GameObject* parent) {
        eng::GameObject* go = sprite(s, "NotyUpgrade", parent, "ui/upgrade", 13);
        go->transform().setLocalPosition({0.9f, 0.9f, 0.0f});
        go->transform().setLocalScale({0.5f, 0.5f, 1.0f});
        return go;
    });
}

// Returns the object that holds the ItemZone components, or null without a HUD. The visible zones
// live elsewhere, under the panel.
eng::GameObject* EconomyScene::buildHudCounters(eng::Scene& scene, eng::GameObject* hud)
{
    if (!hud) return nullptr;
    eng::GameObject* counters = scene.createObject("Counters", hud);
    eng::GameObject* panel = hud->find("UIPanel");
    eng::GameObject* row = scene.createObject("CountersRow", panel ? panel : hud);
    eng::RectTransform* rowRect = rect(row, {0.0f, -240.0f}, {1080.0f, 70.0f});
    // Anchored to the top centre, so the -240 above is measured down from the parent's top edge.
    rowRect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // Half the strip's height, -36, puts the row's centre line on that of the strip.
    DeviceOrientationManager::placeOnWideScreens(row, {0.0f, -kStripWideHeight / 2.0f});
    int extras = 0;
    for (const CounterSpec& spec : kCounters) {
        const std::string name(PlayerManager::gameItemName(spec.item));
        eng::GameObject* zone = panel ? panel->find("Zone" + name) : nullptr;
        // The index advances only when a zone is really made, so the row has no holes. If the
        // panel lacked just car and ship, they would take places 0 and 1. Iron never gets an extra
        // zone.
        if (!zone && spec.item != G::iron) zone = extraZone(scene, row, spec.item, extras++);
        auto* counter = scene.createObject("Counter" + name, counters)->addComponent<ItemZone>();
        counter->gameItem = spec.item;
        counter->needCheckVisiable = spec.needCheckVisiable;
        // Reached without a zone only for iron when the panel has no entry for it; its counter
        // still exists, with no icon or text.
        if (!zone) continue;
        if (eng::GameObject* plate = zone->find("Backing")) counter->backing = plate;
        if (eng::GameObject* icon = zone->find("Icon")) {
            counter->icon = icon->getComponent<eng::Image>();
            addCoinAddAnimation(*icon);
        }
        if (eng::GameObject* label = zone->find("Text")) counter->txt = label->getComponent<eng::Text>();
    }
    return counters;
}

// Can be run again without doubling sites, since the tags placed by the first run are found by the
// second.
eng::GameObject* EconomyScene::buildBuildingSites(eng::Scene& scene, eng::GameObject* city)
{
    if (!city) city = scene.find("City");
    if (!city) city = scene.createObject("City");
    eng::GameObject* sites = city->find("Buildings");
    if (!sites) sites = scene.createObject("Buildings", city);
    for (const SiteSpec& spec : kSites) {
        if (hasSiteWithTag(sites, spec.tag)) continue;
        const std::string groupName = std::to_string(spec.hallLevel);
        eng::GameObject* group = sites->find(groupName);
        // Groups appear in the order the table first needs them (1, 2, 4, 3, ...), so find a group
        // by its name, not by its child index.
        if (!group) group = scene.createObject(groupName, sites);
        buildSite(scene, group, spec);
    }
    return sites;
}

// Unlike buildBuildingSites, this adds a site even when the tag is already present. The 0 stands
// in for the hall level, which does not matter because the caller supplies the group.
eng::GameObject* EconomyScene::buildPlainSite(eng::Scene& scene, eng::GameObject* group, const std::string& tag,
                                              const std::string& id, GameItem kind, eng::Vec2 position)
{
    return buildSite(scene, group, SiteSpec{tag.c_str(), id.c_str(), 0, kind, position});
}
