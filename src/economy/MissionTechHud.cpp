/*
 * Builds the mission panel, the tech button and the tech screen in code and wires their parts into
 * the components that run them. Panel and button are created at once under the HUD by build, while
 * the screen, its rows and the purchase effects are only registered as builders that run when a
 * template is instantiated. Click listeners hold a Ref and test it, so a press after the component
 * is gone does nothing. Positions are offsets from the parent's middle unless a rect is anchored
 * elsewhere, and the wide-screen variants are registered right beside the tall ones.
 */
#include "economy/MissionTechHud.h"

#include "economy/BtnDialogTech.h"
#include "economy/DialogTechUpgrade.h"
#include "economy/DialogTechUpgrade_Item.h"
#include "economy/HudArt.h"
#include "economy/MissonPanel.h"
#include "economy/PlayerManager.h"
#include "foundation/DelayToDestoryRT.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"
#include "foundation/DeviceOrientationManager.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

#include <functional>
#include <string>

namespace {

using Item = PlayerManager::GameItem;

constexpr eng::Color kWhite = HudArt::kWhite;
constexpr eng::Color kInk{0.2f, 0.12f, 0.05f, 1.0f};
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
// A button that cannot be pressed darkens instead of fading, so its label stays readable.
constexpr eng::Color kDisabledTint{0.55f, 0.55f, 0.55f, 1.0f};

// The mission panel sits along the bottom edge between the building-list button and the tech
// button; the tech button takes the bottom-right corner.
constexpr eng::Vec2 kMissionPanelAt{0.0f, 120.0f};
// Centred on the bottom edge, so it reaches 350 units to either side of the middle; widening it
// eats into the room of the two corner buttons.
constexpr eng::Vec2 kMissionPanelSize{700.0f, 190.0f};
// Measured from the bottom-right corner, so the negative x moves the button inwards.
constexpr eng::Vec2 kTechButtonAt{-100.0f, 120.0f};

constexpr eng::Vec2 kTechPanelSize{1000.0f, 1560.0f};
constexpr float kTechPanelWideHeight = 1000.0f;
// The header band the panel's art draws at its tall height.
constexpr float kTechHeaderBand = 152.0f;
// The height comes from the screen's own constant, so the rows built here and the screen that
// places them agree on one figure.
constexpr eng::Vec2 kRowSize{920.0f, DialogTechUpgrade::kRowHeight};

const eng::Sprite* sprite(const std::string& path) { return HudArt::sprite(path); }
const eng::Sprite* itemSprite(Item item) { return HudArt::itemSprite(item); }

// Pictures keep their art's proportions unless the caller stretches them.
eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const eng::Sprite* art)
{
    eng::Image* image = HudArt::picture(s, name, parent, at, size, art);
    image->setPreserveAspect(true);
    return image;
}

eng::Text* text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                float fontSize, eng::Color colour, std::string content = {}, bool bold = false)
{
    return HudArt::text(s, name, parent, at, size, fontSize, colour, std::move(content), bold);
}

// Makes an object a button with the shared tints. Callers whose button may be disabled without
// looking so, such as the tech row and the mission panel, pass a lighter disabled colour.
ShrinkButton* pressable(eng::GameObject* go, eng::Color disabled = kDisabledTint)
{
    auto* press = go->addComponent<ShrinkButton>();
    press->setTints(kWhite, kPressedTint, disabled);
    return press;
}

// Both anchors are the same point, so the rect keeps its size when the parent is resized and just
// follows that point. It replaces the position the picture was created with.
eng::RectTransform* anchored(eng::GameObject* go, eng::Vec2 anchor, eng::Vec2 at)
{
    eng::RectTransform* rect = eng::RectTransform::of(go);
    rect->setAnchors(anchor, anchor);
    rect->setAnchoredPosition(at);
    return rect;
}

// A short burst over the buy button: grows and turns, then goes.
eng::GameObject* buildEffect(eng::Scene& s, eng::GameObject* parent, const char* name, const char* art, float size,
                             float spin)
{
    eng::Image* image = UiParts::image(s, name, parent, {0, 0}, {size, size}, kWhite);
    image->setSprite(sprite(art));
    // The burst covers the buy button, so it must let taps through while it plays.
    image->setRaycastTarget(false);
    eng::GameObject* go = image->gameObject();
    go->transform().setLocalScale({0.4f, 0.4f, 1.0f});
    // These tweens run in real time, so the burst also finishes while game time stands still.
    // Growth from 0.4 to full size takes 0.5 s; the fade waits 0.45 s and lasts 0.35 s, ending at
    // 0.8 s together with the turn and the object's removal. Change one of these times and the
    // others must follow, or the burst is cut off or lingers unseen.
    eng::Tweens::scale(go->transform(), 1.0f, 0.5f)->setEase(eng::Ease::OutBack).setRealTime();
    eng::Tweens::rotate(go->transform(), spin, 0.8f)->setRealTime();
    eng::Tweens::fade(*image, 0.0f, 0.35f)->setDelay(0.45f).setRealTime();
    go->addComponent<DelayToDestoryRT>()->time = 0.8f;
    return go;
}

// Builds one row and hands each part to its DialogTechUpgrade_Item; the texts stay blank here.
// Children are placed from the row's middle, so x runs from -460 to 460: the id label at -428, 56
// wide, starts at -456, just inside the left edge.
eng::GameObject* buildTechRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* row = picture(s, "DialogTechUpgrade_Item", parent, {0, 0}, kRowSize, sprite("ui/tech_row"))->gameObject();
    auto* item = row->addComponent<DialogTechUpgrade_Item>();
    item->btnItemMain = pressable(row, {0.9f, 0.9f, 0.9f, 1.0f});
    // The row starts out not pressable as a whole; its disabled tint is close to white, so this
    // hardly shows.
    item->btnItemMain->setInteractable(false);
    // Looked up when a row is built rather than when the row's template is registered. That is why
    // registerTemplates may add the effects after the row.
    item->effect = eng::Resources::loadTemplate(std::string(MissionTechHud::kEffect));
    item->effect2 = eng::Resources::loadTemplate(std::string(MissionTechHud::kEffect2));

    item->idTxt = text(s, "Id", row, {-428, 72}, {56, 40}, 28, kInk, {}, true);
    item->icon = picture(s, "Icon", row, {-340, 4}, {140, 140}, itemSprite(Item::coin));
    eng::GameObject* badge = picture(s, "Badge", row, {-282, -52}, {76, 76}, sprite("ui/tech_badge"))->gameObject();
    item->icon2 = picture(s, "Icon2", badge, {0, 0}, {54, 54}, itemSprite(Item::coin));
    // Room for a long title on two lines at the size the player reads.
    item->nameTxt = text(s, "Name", row, {-20, 28}, {440, 100}, 32, kInk, {}, true);
    // The text box runs from x -240 to 200. The badge ends at -244 and the buy button begins at
    // 204, so a wider box would overlap one of them.
    item->nameTxt->setAlignment(eng::TextAnchor::MiddleLeft);
    item->levelTxt = text(s, "Level", row, {-20, -52}, {440, 46}, 30, item->greenColor);
    item->levelTxt->setAlignment(eng::TextAnchor::MiddleLeft);

    eng::GameObject* buy = picture(s, "ButtonBuy", row, {322, 0}, {236, 112}, sprite("ui/btn_green"))->gameObject();
    eng::RectTransform::of(buy)->setSizeDelta({236, 112});
    // picture() keeps the art's proportions, which could leave bare strips inside the rect; the
    // button has to fill its 236 by 112 to match the price box laid over it.
    buy->getComponent<eng::Image>()->setPreserveAspect(false);
    item->btn = pressable(buy);
    // Coin and amount share one box, so the item can show or hide the whole price through
    // costPanel.
    eng::GameObject* price = UiParts::box(s, "CostPanel", buy, {0, 0}, {236, 112});
    picture(s, "Coin", price, {-72, 4}, {58, 58}, itemSprite(Item::coin));
    item->costTxt = text(s, "Cost", price, {26, 4}, {130, 60}, 38, kWhite, {}, true);
    item->costPanel = price;
    // The tick stands on the same spot as the buy button and starts hidden; the two are meant to
    // take turns.
    eng::GameObject* tick = picture(s, "Tick", row, {322, 0}, {104, 104}, sprite("ui/tech_max"))->gameObject();
    tick->getComponent<eng::Image>()->setRaycastTarget(false);
    tick->setActive(false);
    item->iconTick = tick;
    return row;
}

// Lays a full-screen shade with the panel on top, then title, close button and an empty scrolling
// grid. No rows are made here: the screen receives the row template and the grid to put them in.
eng::GameObject* buildTechScreen(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(DialogTechUpgrade::kName, parent);
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kShade);
    auto* screen = root->addComponent<DialogTechUpgrade>();
    screen->itemPrelab = eng::Resources::loadTemplate(std::string(MissionTechHud::kRowTemplate));
    // A Ref instead of a plain pointer, because the close listener may outlive the screen and has
    // to be able to tell.
    const eng::Ref<DialogTechUpgrade> ref = screen;

    // On a wide screen the panel keeps its width and its rows' size, and shows fewer rows.
    eng::Image* panelImage = picture(s, "Panel", root, {0, -40}, kTechPanelSize, sprite("ui/dialog_tech"));
    panelImage->setPreserveAspect(false);
    eng::GameObject* panel = panelImage->gameObject();
    // The 0 in the size leaves the width alone; only the height drops from 1560 to 1000.
    DeviceOrientationManager::reshapeOnWideScreens(panel, {0, kTechPanelWideHeight}, {0, 0});
    // The art's header band stretches with the panel: on the shorter wide panel the title keeps
    // to the band's middle and height, so no letter falls onto the light body below.
    const float header = kTechPanelSize.y / 2 - 75;
    // On the tall panel the title line lies at 1560 / 2 - 75 = 705 above the middle, which would
    // be outside the wide panel, whose top edge is at 500. So each header part gets a second
    // height.
    const float wideHeader = HudArt::headerMiddle(kTechPanelWideHeight, kTechPanelSize.y, kTechHeaderBand);
    DeviceOrientationManager::placeOnWideScreens(
        picture(s, "TitleIcon", panel, {-300, header}, {96, 96}, sprite("ui/tech_gear"))->gameObject(), {-300, wideHeader});
    // The band shrinks with the panel, to 152 * 1000 / 1560, about 97 units. Less a margin of 10,
    // the title box is about 87 high there instead of 100.
    DeviceOrientationManager::reshapeOnWideScreens(
        TextLocalized::bind(text(s, "Title", panel, {0, header}, {480, 100}, 56, kWhite, {}, true), WordIDs::TechTitle)
            ->gameObject(),
        {0, kTechHeaderBand * kTechPanelWideHeight / kTechPanelSize.y - 10}, {0, wideHeader});
    // x is 500 - 58 = 442, so the 96-wide button ends at 490, 10 units inside the panel's right
    // edge.
    eng::GameObject* close = picture(s, "ButtonClose", panel, {kTechPanelSize.x / 2 - 58, header}, {96, 96},
                                     sprite("ui/btn_close"))->gameObject();
    DeviceOrientationManager::placeOnWideScreens(close, {kTechPanelSize.x / 2 - 58, wideHeader});
    pressable(close)->onClick().addListener([ref] {
        if (ref) ref->onClose();
    });

    // The tall view is 1340 high around -70, so it runs from 600 down to -740. The header band
    // ends at 780 - 152 = 628 and the panel at -780, so rows touch neither.
    eng::GameObject* view = UiParts::box(s, "Scroll", panel, {0, -70}, {kRowSize.x + 20, kTechPanelSize.y - 220});
    DeviceOrientationManager::reshapeOnWideScreens(view, {0, kTechPanelWideHeight - 200}, {0, -60});
    // The view itself takes the wheel and drags, so that the gaps between rows scroll too.
    view->addComponent<eng::Image>()->setColor({1, 1, 1, 0});
    auto* scroll = view->addComponent<eng::ScrollRect>();
    scroll->setScrollSensitivity(120.0f);
    eng::GameObject* grid = s.createObject("Grid", view);
    eng::RectTransform* content = eng::RectTransform::of(grid);
    // Anchored across the view's top edge with the pivot at its own top, so added height extends
    // the grid downwards and the first row stays at the top.
    content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({0.0f, 0.0f});
    content->setAnchoredPosition({0.0f, 0.0f});
    scroll->setContent(content);
    screen->grid = grid;
    screen->scroll = scroll;
    return root;
}

// Stores a builder under its path without running it; the string_view is copied because both the
// registry call and the template take a std::string.
void add(std::string_view path, eng::Template::Builder builder)
{
    const std::string p(path);
    eng::Resources::registerTemplate(p, eng::Template(p, std::move(builder)));
}

// Builds the panel with its icon, title, progress bar and reward, and hands them to a MissonPanel.
// The figures written here are placeholders until the panel shows its first mission.
MissonPanel* buildMissionPanel(eng::Scene& s, eng::GameObject* hud)
{
    eng::Image* back = picture(s, "MissonPanel", hud, {0, 0}, kMissionPanelSize, sprite("ui/mission_panel"));
    back->setPreserveAspect(false);
    eng::GameObject* go = back->gameObject();
    anchored(go, {0.5f, 0.0f}, kMissionPanelAt);
    auto* panel = go->addComponent<MissonPanel>();
    panel->imgBG = back;
    panel->colorNormal = kWhite;
    panel->colorDone = {0.62f, 1.0f, 0.55f, 1.0f};
    const eng::Ref<MissonPanel> ref = panel;
    // White as the disabled tint keeps the panel's own colour, normal or done, readable while it
    // cannot be pressed.
    ShrinkButton* press = pressable(go, kWhite);
    press->onClick().addListener([ref] {
        if (ref) ref->onClick();
    });
    // The panel also reads this button's interactable state, to decide whether a finished mission
    // needs a toast.
    panel->button = press;

    panel->icon = picture(s, "Icon", go, {-275, 2}, {120, 120}, itemSprite(Item::coin));
    panel->txtTitle = text(s, "Title", go, {-10, 52}, {360, 50}, 34, kInk, {}, true);
    // The bar only shows progress: taps on it belong to the panel.
    eng::Image* trackImage = picture(s, "Progress", go, {-10, -8}, {340, 34}, sprite("ui/mission_track"));
    trackImage->setPreserveAspect(false);
    trackImage->setRaycastTarget(false);
    eng::GameObject* track = trackImage->gameObject();
    auto* slider = track->addComponent<eng::Slider>();
    slider->setInteractable(false);
    eng::Image* fill = picture(s, "Fill", track, {0, 0}, {340, 34}, sprite("ui/mission_fill"));
    fill->setPreserveAspect(false);
    fill->setRaycastTarget(false);
    // The fill has the track's full 340 by 34, and the slider shows progress through this rect.
    slider->setFillRect(eng::RectTransform::of(fill->gameObject()));
    panel->slider = slider;
    panel->txtProgress = text(s, "ProgressText", go, {-10, -56}, {340, 42}, 30, kInk, "0/0", true);

    eng::GameObject* reward = picture(s, "Reward", go, {252, 0}, {150, 160}, sprite("ui/mission_reward"))->gameObject();
    reward->getComponent<eng::Image>()->setPreserveAspect(false);
    panel->iconReward = picture(s, "Icon", reward, {0, 20}, {84, 84}, itemSprite(Item::coin));
    panel->txtReward = text(s, "Amount", reward, {0, -48}, {130, 42}, 32, kInk, "0", true);
    return panel;
}

BtnDialogTech* buildTechButton(eng::Scene& s, eng::GameObject* hud)
{
    eng::GameObject* go = picture(s, "BtnDialogTech", hud, {0, 0}, {150, 150}, sprite("ui/tech_button"))->gameObject();
    // Moves the button from the HUD's middle, where picture() put it, to the bottom-right corner.
    anchored(go, {1.0f, 0.0f}, kTechButtonAt);
    // The foot of the right-hand column of a wide screen.
    DeviceOrientationManager::placeOnWideScreens(go, {-90.0f, kTechButtonAt.y});
    auto* button = go->addComponent<BtnDialogTech>();
    const eng::Ref<BtnDialogTech> ref = button;
    pressable(go)->onClick().addListener([ref] {
        if (ref) ref->onClick();
    });
    eng::Text* label = text(s, "Label", go, {0, -50}, {86, 26}, 24, kWhite, "Tech", true);
    label->gameObject()->addComponent<TextLocalized>()->id = WordIDs::HudTech;
    eng::GameObject* mark = picture(s, "Notification", go, {52, 52}, {52, 52}, sprite("ui/mark"))->gameObject();
    mark->setActive(false);
    button->iconNotification = mark;
    // The mark bobs while shown; the button plays and pauses it.
    button->tween = eng::Tweens::moveLocalY(mark->transform(), 52.0f + 6.0f, 0.5f);
    // Bobs between y 52 and 58, half a second each way, without end. Auto-kill is off because the
    // button keeps this tween and plays it again later.
    button->tween->setLoops(-1, eng::LoopType::Yoyo).setAutoKill(false);
    // Paused at once, since the mark starts hidden.
    button->tween->pause();
    return button;
}

} // namespace

void MissionTechHud::registerTemplates()
{
    add(DialogTechUpgrade::kTemplatePath, buildTechScreen);
    add(kRowTemplate, buildTechRow);
    add(kEffect, [](eng::Scene& s, eng::GameObject* parent) {
        return buildEffect(s, parent, "TechUpgradeEffect", "ui/rays", 260.0f, 90.0f);
    });
    add(kEffect2, [](eng::Scene& s, eng::GameObject* parent) {
        return buildEffect(s, parent, "TechUpgradeEffect2", "ui/tech_ring", 200.0f, 0.0f);
    });
}

// Creates both parts and returns them for the caller to wire up. Without a HUD both pointers stay
// null.
MissionTechHud::Built MissionTechHud::build(eng::Scene& scene, eng::GameObject* hud)
{
    Built built;
    if (!hud) return built;
    built.missions = buildMissionPanel(scene, hud);
    built.tech = buildTechButton(scene, hud);
    // Drawn under the dialogs: an open dialog covers them.
    if (eng::GameObject* firstDialog = hud->find("DialogUpgrade")) {
        // Both get the dialog's old index in turn, and each move pushes the dialog up by one. With
        // the dialog at 5, the button takes 5, then the panel takes 5 and the button moves to 6,
        // leaving the dialog at 7, drawn over both. Without that child the order stays as built.
        const int at = firstDialog->transform().siblingIndex();
        built.tech->transform().setSiblingIndex(at);
        built.missions->transform().setSiblingIndex(at);
    }
    return built;
}
