/*
 * Puts the tutorial, tour and level-up screens together from code and prepares the scene to use
 * them. The builders are first registered under path keys; build then loads templates by those
 * keys, fills the tutorial's steps with objects found in the scene, and gives the HUD its level-up
 * template and building groups. So registerTemplates has to run before build, and build before the
 * Tutorial component wakes, because that is when it counts its steps. Tutorial and tour share one
 * talking panel, while the level-up dialog stands on a shaded root.
 */
#include "economy/TutorialHud.h"

#include "economy/BuildingBean.h"
#include "economy/DialogLevelUp.h"
#include "economy/DialogTuorNew.h"
#include "economy/DialogTutorial.h"
#include "foundation/CameraManager.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/UIControl.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

#include <functional>

namespace {

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kInk{0.17f, 0.11f, 0.05f, 1.0f};
constexpr eng::Color kGain{0.09f, 0.38f, 0.18f, 1.0f};
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
// The talking panel of the tutorial and the tour, along the top of the screen where the
// upgrade dialog leaves room.
constexpr eng::Vec2 kTalkPanelSize{1040.0f, 230.0f};
// Measured from the screen's top edge, to which the panel's own top is pinned; a negative value
// moves it down.
constexpr float kTalkPanelTop = -20.0f;
// The text wraps at a fixed size, 16 px on a 540 x 960 screen: the steps are worded to fit the
// box in every language rather than drawn smaller.
constexpr float kTalkTextSize = 32.0f;
// Leaves 20 above and 20 below the text in the 230 high panel.
constexpr float kTalkTextHeight = 190.0f;

// Names are relative to the tutorial folder; art from elsewhere, such as the green shell button,
// has to be loaded by its full path.
const eng::Sprite* art(const std::string& name) { return eng::ResourceImages::load("tutorial/" + name); }

eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const eng::Sprite* sprite)
{
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    image->setSprite(sprite);
    return image;
}

eng::Text* localized(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     float fontSize, WordIDs id, eng::Color colour)
{
    // The label is made with the words of the current language at once, and the id stays on the
    // object for TextLocalized.
    eng::Text* text = UiParts::label(s, name, parent, at, size, fontSize, colour, eng::Localization::current().text(id));
    text->gameObject()->addComponent<TextLocalized>()->id = id;
    text->setBold(true);
    text->setShrinkToFit(true);
    return text;
}

// The label is sized from the button: 220 x 100 gives a 190 x 76 box and text of size 40.
eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        const eng::Sprite* sprite, WordIDs label, std::function<void()> onClick)
{
    eng::GameObject* go = picture(s, name, parent, at, size, sprite)->gameObject();
    go->addComponent<ShrinkButton>()->onClick().addListener(std::move(onClick));
    localized(s, "Text", go, {0.0f, 4.0f}, {size.x - 30.0f, size.y - 24.0f}, size.y * 0.4f, label, kWhite);
    return go;
}

// A root over the whole screen; with a shade it takes every tap under the dialog.
eng::GameObject* screenRoot(eng::Scene& s, const char* name, eng::GameObject* parent, bool shaded)
{
    eng::GameObject* root = s.createObject(name, parent);
    eng::RectTransform::of(root)->stretchToParent();
    if (shaded) root->addComponent<eng::Image>()->setColor(kShade);
    return root;
}

// Borrowed pointers to objects the scene already holds. A caller copies what it needs into its own
// dialog and drops the struct.
struct TalkPanel {
    eng::GameObject* panel = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* text = nullptr;
};

// The presenter on the left of the panel and the text beside it.
TalkPanel talkPanel(eng::Scene& s, eng::GameObject* root, const std::string& panelArt, float textWidth, float textX)
{
    TalkPanel talk;
    talk.panel = picture(s, "Panel", root, {0.0f, kTalkPanelTop}, kTalkPanelSize, art(panelArt))->gameObject();
    eng::RectTransform* rect = eng::RectTransform::of(talk.panel);
    rect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->setPivot({0.5f, 1.0f});
    // The position is measured from the anchors and the pivot, so it is set again once both have
    // moved to the top centre. The panel then stays 20 below the top edge whatever the screen's
    // height.
    rect->setAnchoredPosition({0.0f, kTalkPanelTop});
    // Covers -500 to -310 of the panel, which decides how far left the text may begin. The mayor
    // is just the first picture; each tutorial step names its own.
    talk.icon = picture(s, "Icon", talk.panel, {-405.0f, 0.0f}, {190.0f, 190.0f}, art("presenter_mayor"));
    talk.text = UiParts::label(s, "Text", talk.panel, {textX, 0.0f}, {textWidth, kTalkTextHeight}, kTalkTextSize, kInk);
    talk.text->setAlignment(eng::TextAnchor::MiddleLeft);
    talk.text->setWrap(true);
    return talk;
}

eng::GameObject* buildDialogTutorial(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = screenRoot(s, "DialogTutorial", parent, false);
    auto* dialog = root->addComponent<DialogTutorial>();
    // Between the presenter's edge and the continue button, a little clear of both.
    const TalkPanel talk = talkPanel(s, root, "panel_tutorial", 540.0f, -5.0f);
    dialog->icon = talk.icon;
    dialog->txt = talk.text;
    const eng::Ref<DialogTutorial> ref = dialog;
    // Spans 278 to 498: 13 clear of the text, which runs from -275 to 265, and 22 inside the
    // panel's right edge at 520.
    dialog->btn = button(s, "ButtonContinue", talk.panel, {388.0f, -50.0f}, {220.0f, 100.0f}, art("button_continue"),
                         WordIDs::TutContinue, [ref] { if (ref) ref->onClick(); });
    // Hidden at first, because only steps with showButtonContinue ask for it; the others wait for
    // the player's action.
    dialog->btn->setActive(false);
    // Looked up when the dialog is built, not when it is registered, so the order of the
    // registrations does not matter.
    dialog->handPrelab = eng::Resources::loadTemplate(TutorialHud::kHand);
    return root;
}

// The fingertip sits on the hand's origin; the picture bobs toward it.
eng::GameObject* buildHand(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = UiParts::box(s, "TutorialHand", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The picture reaches from -38 to 82 across and from 6 down to -134, so the origin lies just
    // under its top edge. Art with the fingertip elsewhere needs another offset.
    eng::Image* hand = picture(s, "Hand", root, {22.0f, -64.0f}, {120.0f, 140.0f}, art("hand"));
    // The hand lies over the very thing the player should tap; as a raycast target it would take
    // that tap itself.
    hand->setRaycastTarget(false);
    // Swings 12 right and 16 down and back again, half a second each way; -1 repeats it without
    // end.
    eng::Tweens::moveLocal(hand->transform(), {34.0f, -80.0f, 0.0f}, 0.5f)->setLoops(-1, eng::LoopType::Yoyo);
    return root;
}

// The row has no component of its own and returns no references to its parts, so code that fills
// it has the child names icon, name and num to go by. Renaming one breaks that.
eng::GameObject* buildLevelUpRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* row = picture(s, "Row", parent, {0.0f, 0.0f}, {360.0f, 110.0f}, art("row_levelup"))->gameObject();
    eng::Image* icon = UiParts::image(s, "icon", row, {-125.0f, 2.0f}, {76.0f, 76.0f}, kWhite);
    // Keeps a picture that is not square from being stretched to the 76 x 76 box.
    icon->setPreserveAspect(true);
    eng::Text* name = UiParts::label(s, "name", row, {50.0f, 20.0f}, {240.0f, 46.0f}, 28.0f, kInk);
    name->setAlignment(eng::TextAnchor::MiddleLeft);
    name->setShrinkToFit(true);
    eng::Text* num = UiParts::label(s, "num", row, {50.0f, -24.0f}, {240.0f, 44.0f}, 34.0f, kGain);
    num->setAlignment(eng::TextAnchor::MiddleLeft);
    num->setBold(true);
    return row;
}

eng::GameObject* buildDialogLevelUp(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = screenRoot(s, DialogLevelUp::kName, parent, true);
    auto* dialog = root->addComponent<DialogLevelUp>();
    eng::GameObject* panel = picture(s, "Panel", root, {0.0f, 0.0f}, {860.0f, 1100.0f}, art("panel_levelup"))->gameObject();
    // The panel is scaled as one piece on wide screens, so the parts inside need no second
    // placement.
    DeviceOrientationManager::scaleOnWideScreens(*panel);
    localized(s, "Title", panel, {0.0f, 465.0f}, {760.0f, 100.0f}, 52.0f, WordIDs::LevelUpTitle, kWhite);
    eng::GameObject* badge = picture(s, "Badge", panel, {0.0f, 270.0f}, {220.0f, 220.0f}, art("level_badge"))->gameObject();
    dialog->txt = UiParts::label(s, "Level", badge, {0.0f, 0.0f}, {150.0f, 140.0f}, 96.0f, kInk);
    dialog->txt->setBold(true);
    dialog->txt->setShrinkToFit(true);
    eng::GameObject* grid = UiParts::box(s, "grid", panel, {0.0f, -140.0f}, {740.0f, 470.0f});
    auto* cells = grid->addComponent<eng::GridLayoutGroup>();
    // Two cells of 360 with a gap of 20 fill the 740 width, and four rows of 110 with three gaps
    // of 10 fill the 470 height. The box therefore holds eight entries, and a ninth would fall
    // below it.
    cells->setCellSize({360.0f, 110.0f});
    cells->setSpacing({20.0f, 10.0f});
    cells->setColumnCount(2);
    cells->setChildAlignment(eng::TextAnchor::UpperCenter);
    dialog->grid = grid;
    dialog->itemPrelab = eng::Template("Row", buildLevelUpRow);
    dialog->dialogTourNewPrelab = eng::Resources::loadTemplate(TutorialHud::kDialogTuorNew);
    const eng::Ref<DialogLevelUp> ref = dialog;
    button(s, "ButtonClose", panel, {0.0f, -450.0f}, {400.0f, 124.0f}, eng::ResourceImages::load("shell/button_green"),
           WordIDs::LevelUpOk, [ref] { if (ref) ref->onClose(); });
    return root;
}

eng::GameObject* buildDialogTuorNew(eng::Scene& s, eng::GameObject* parent)
{
    // Without a shade no image covers the screen, so the town stays in view around the panel.
    eng::GameObject* root = screenRoot(s, DialogTuorNew::kName, parent, false);
    auto* tour = root->addComponent<DialogTuorNew>();
    // There is no continue button to keep clear of, so the text is wider than the tutorial's: 110
    // plus or minus 360 gives -250 to 470, still inside the half width of 520.
    const TalkPanel talk = talkPanel(s, root, "panel_tour", 720.0f, 110.0f);
    tour->icon = talk.icon;
    tour->txt = talk.text;
    tour->listSprite = {art("presenter_mayor"), art("presenter_builder"), art("presenter_guide")};
    return root;
}

void add(const char* path, eng::Template::Builder builder)
{
    const std::string p(path);
    // The template is named by what follows the first slash, so "a/b" gives "b". A path without a
    // slash keeps its whole text, because npos + 1 wraps to 0.
    eng::Resources::registerTemplate(p, eng::Template(p.substr(p.find('/') + 1), std::move(builder)));
}

// Sets only what every step has. The flags stay false, the camera size 7 and the delay 1 second
// until the caller changes them.
Tutorial::TutorialBean step(WordIDs text, const char* presenter, eng::GameObject* target)
{
    Tutorial::TutorialBean bean;
    bean.txtID = text;
    bean.img = art(presenter);
    bean.target = target;
    return bean;
}

} // namespace

void TutorialHud::registerTemplates()
{
    add(kHand, buildHand);
    add(kDialogTuorNew, buildDialogTuorNew);
    add(kDialogTutorial, buildDialogTutorial);
    add(kDialogLevelUp, buildDialogLevelUp);
}

// The tag narrows the search to one kind and the id picks a single building of it. Tagged objects
// without a bean are passed over, the first match wins, and no match gives null.
eng::GameObject* TutorialHud::findBuilding(eng::Scene& scene, const std::string& tag, const std::string& id)
{
    for (eng::GameObject* go : scene.findGameObjectsWithTag(tag))
        if (const BuildingBean* bean = go->getComponent<BuildingBean>(); bean && bean->idBuilding == id) return go;
    return nullptr;
}

std::vector<Tutorial::TutorialBean> TutorialHud::steps(eng::Scene& scene)
{
    eng::GameObject* hall = findBuilding(scene, "CityHall", "CityHall");
    eng::GameObject* shipyard = findBuilding(scene, "SailboatFactory", "SailboatFactory1");
    eng::GameObject* lumber = findBuilding(scene, "Lumber", "Lumber1");
    // Found by path, so renaming or moving one of these HUD objects leaves its step without a
    // target; the step itself is still added.
    eng::GameObject* missions = scene.find("HUD/MissonPanel");
    eng::GameObject* tech = scene.find("HUD/BtnDialogTech");
    eng::GameObject* buildingList = scene.find("HUD/BtnBuilding");
    // A construction lasts 3 s while the tutorial runs: the step after one waits it out, so
    // its text speaks of a finished building.
    constexpr float kAfterBuild = 4.0f;

    // The road follows the first story missions with what a new town holds: the starting coin
    // builds the shipyard, its reward the lumber camp, whose reward is wood. Each step waits for
    // the action its text asks for.
    const auto build = [](WordIDs text, const char* presenter, eng::GameObject* site) {
        Tutorial::TutorialBean bean = step(text, presenter, site);
        bean.cameraTarget = true;
        bean.hand = true;
        // Without this the tutorial refuses the building's tap, and the player could not do what
        // the step asks.
        bean.isCanShowUprade = true;
        return bean;
    };
    const auto claim = [missions](WordIDs text, const char* presenter) {
        Tutorial::TutorialBean bean = step(text, presenter, missions);
        bean.hand = true;
        // Four seconds against a construction of three leaves one to spare; the default delay of 1
        // would ask for the reward while the building is still going up.
        bean.delayshowHand = kAfterBuild;
        return bean;
    };
    const auto talk = [](WordIDs text, const char* presenter, eng::GameObject* target, bool onBuilding) {
        Tutorial::TutorialBean bean = step(text, presenter, target);
        bean.cameraTarget = onBuilding;
        // Camera and hand exclude each other here: a step on a building moves the camera, another
        // one gets the hand, provided its target was found.
        bean.hand = !onBuilding && target;
        bean.showButtonContinue = true;
        return bean;
    };

    // The saved preference is an index into this list, so moving a step changes where a player
    // halfway through resumes. With nine steps a saved 9 means finished; with a tenth added, the
    // same 9 would start the tutorial again.
    std::vector<Tutorial::TutorialBean> road;
    // The welcome leaves the town as it opens: the first view of the screen's shape.
    Tutorial::TutorialBean welcome = talk(WordIDs::Tut0, "presenter_mayor", hall, false);
    // talk gives the hand to a found target that is not treated as a building, so it is taken back
    // here.
    welcome.hand = false;
    // Read once, while the steps are made; turning the screen later does not change this size.
    welcome.cameraSize = CameraManager::firstView(DeviceOrientationManager::isScreenLandscape()).size;
    road.push_back(welcome);
    road.push_back(build(WordIDs::TutBuildShipyard, "presenter_builder", shipyard));
    road.push_back(claim(WordIDs::TutClaimFirst, "presenter_guide"));
    road.push_back(build(WordIDs::TutBuildLumber, "presenter_builder", lumber));
    road.push_back(claim(WordIDs::TutClaimWood, "presenter_guide"));
    // From here the missions lead, in their order: the trawler yard, the oil pump, then the
    // hall's next level, each paid for by the rewards before it.
    Tutorial::TutorialBean missionsNext = talk(WordIDs::TutFollowMissions, "presenter_guide", missions, false);
    road.push_back(missionsNext);
    road.push_back(talk(WordIDs::Tut7, "presenter_builder", tech, false));
    road.push_back(talk(WordIDs::TutBuildingList, "presenter_guide", buildingList, false));
    road.push_back(talk(WordIDs::Tut8, "presenter_mayor", hall, true));
    return road;
}

void TutorialHud::build(eng::Scene& scene, eng::GameObject* hud)
{
    if (auto* tutorial = scene.findObjectOfType<Tutorial>(true)) {
        tutorial->listProduct = steps(scene);
        tutorial->DialogTutorial = eng::Resources::loadTemplate(kDialogTutorial);
    }
    UIControl* control = hud ? hud->getComponent<UIControl>() : nullptr;
    // The tutorial above is already set up by now; without a UIControl only the HUD's share is
    // skipped.
    if (!control) return;
    control->dialogLevelUp = eng::Resources::loadTemplate(kDialogLevelUp);
    // Emptied first, so that building again does not append the groups a second time.
    control->listBuildingGroup.clear();
    // Group n lands at index n - 1. An entry is added whatever the search finds, so a group absent
    // from the scene does not shift those after it.
    for (int level = 1; level <= kHallLevels; ++level)
        control->listBuildingGroup.emplace_back(scene.find("City/Buildings/" + std::to_string(level)));
}
