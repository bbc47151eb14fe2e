#include "economy/EconomyDialogs.h"

#include "economy/BtnBuilding.h"
#include "economy/BuildingManager.h"
#include "economy/DialogBuilding.h"
#include "economy/DialogManager.h"
#include "economy/DialogUpgrade.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemCanReload.h"
#include "economy/ItemManager.h"
#include "economy/PlayerManager.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/WordIDs.h"
#include "foundation/DeviceOrientationManager.h"

#include "platform/Button.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"

#include <string>

namespace {

constexpr eng::Color kInkColour{0.22f, 0.16f, 0.1f, 1.0f};
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr eng::Color kManagerOff{0.6f, 0.6f, 0.6f, 1.0f};
constexpr eng::Color kManagerOn{0.35f, 0.75f, 0.35f, 1.0f};

// The upgrade dialog on a tall screen and, in two columns, on a wide one.
constexpr eng::Vec2 kUpgradeSize{900.0f, 1400.0f};
constexpr eng::Vec2 kUpgradeWideSize{1760.0f, 960.0f};
// The price area: three cells, their spacers and the layout's spacing fill one row of 834;
// the spacer after the third cell still fits, the fourth cell starts the second row, the
// seventh (the longest price) the third.
constexpr eng::Vec2 kPriceAreaSize{834.0f, 220.0f};
constexpr float kPriceSpacing = 6.0f;
constexpr eng::Vec2 kCostCellSize{260.0f, 64.0f};
constexpr float kCostSpaceWidth = 8.0f;
constexpr float kCostTextSize = 32.0f;
constexpr eng::Vec2 kOutputRowSize{392.0f, 52.0f};
constexpr float kOutputSpacing = 8.0f;
// The manager picker; on a wide screen its title, hint and six rows just fit the shorter
// panel, at full size.
constexpr eng::Vec2 kManagerSize{860.0f, 1300.0f};
constexpr float kManagerWideHeight = 1040.0f;
constexpr float kManagerWideRows = 6 * 130.0f + 5 * 12.0f;
// The building list: narrow enough to leave the guided building in view beside it. On a tall
// screen its top is 300 below the screen's top (below the strip with its second row and the
// tutorial's talking panel), on a wide one 270.
constexpr eng::Vec2 kListSize{600.0f, 1460.0f};
constexpr float kListY = -70.0f;
constexpr float kListWideHeight = 790.0f;
constexpr float kListWideY = -125.0f;
constexpr float kListHeader = 110.0f;
constexpr eng::Vec2 kListRowSize{560.0f, 124.0f};

eng::GameObject* uiBox(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size)
{
    eng::GameObject* go = s.createObject(name, parent);
    eng::RectTransform* rect = eng::RectTransform::of(go);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return go;
}

eng::Text* uiText(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                  float fontSize)
{
    auto* text = uiBox(s, name, parent, at, size)->addComponent<eng::Text>();
    text->setFontSize(fontSize);
    text->setColor(kInkColour);
    return text;
}

eng::Image* uiImage(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    eng::Color colour = {1, 1, 1, 1})
{
    auto* image = uiBox(s, name, parent, at, size)->addComponent<eng::Image>();
    image->setColor(colour);
    return image;
}

eng::GameObject* uiButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                          eng::Vec2 size, eng::Color colour, std::function<void()> onClick)
{
    eng::GameObject* go = uiImage(s, name, parent, at, size, colour)->gameObject();
    go->addComponent<ShrinkButton>()->onClick().addListener(std::move(onClick));
    return go;
}

// A button that is a picture of its own (untinted).
eng::GameObject* pictureButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                               eng::Vec2 size, const char* sprite, std::function<void()> onClick)
{
    eng::GameObject* go = uiButton(s, name, parent, at, size, {1, 1, 1, 1}, std::move(onClick));
    go->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load(sprite));
    return go;
}

eng::GameObject* row(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     bool horizontal, float spacing)
{
    eng::GameObject* go = uiBox(s, name, parent, at, size);
    if (horizontal)
        go->addComponent<eng::HorizontalLayoutGroup>()->setSpacing(spacing);
    else
        go->addComponent<eng::VerticalLayoutGroup>()->setSpacing(spacing);
    return go;
}

// An icon and a text side by side: the output rows and the need/have cells.
// With `fitText` the text shrinks rather than run out of its place; with `plate` it stands on a
// plate of its own.
eng::Template iconAndText(const std::string& name, eng::Vec2 size, float fontSize = 32, bool fitText = false,
                          bool plate = false)
{
    return eng::Template(name, [name, size, fontSize, fitText, plate](eng::Scene& s, eng::GameObject* parent) {
        eng::GameObject* go = uiBox(s, name, parent, {0, 0}, size);
        uiImage(s, "icon", go, {-size.x / 2 + size.y / 2, 0}, {size.y, size.y});
        if (plate)
            uiImage(s, "plate", go, {size.y / 2 - 2, 0}, {size.x - size.y + 4, size.y - 6})
                ->setSprite(eng::ResourceImages::load("ui/status_pill"));
        eng::Text* txt = uiText(s, "txt", go, {size.y / 2, 0}, {size.x - size.y, size.y}, fontSize);
        txt->setAlignment(eng::TextAnchor::MiddleLeft);
        txt->setShrinkToFit(fitText);
        return go;
    });
}

eng::Template spacer(const std::string& name, eng::Vec2 size)
{
    return eng::Template(name, [name, size](eng::Scene& s, eng::GameObject* parent) {
        return uiBox(s, name, parent, {0, 0}, size);
    });
}

// A manager row: portrait place, category icon, name and level texts, in-use mark.
ItemManager* managerRow(eng::Scene& s, eng::GameObject* go)
{
    auto* item = go->addComponent<ItemManager>();
    // The empty portrait place invites a hire; a hired manager's portrait covers it.
    eng::Image* portraitPlace = uiImage(s, "iconPos", go, {-280, 0}, {110, 110});
    portraitPlace->setSprite(eng::ResourceImages::load("ui/portrait_empty"));
    item->iconPos = portraitPlace->gameObject();
    eng::GameObject* iconHolder = uiBox(s, "category", go, {-180, 30}, {50, 50});
    item->icon = uiImage(s, "icon", iconHolder, {0, 0}, {50, 50});
    item->nameTxt = uiText(s, "name", go, {20, 25}, {320, 50}, 32);
    item->levelTxt = uiText(s, "level", go, {20, -25}, {320, 50}, 28);
    eng::Image* inUse = uiImage(s, "using", go, {280, 0}, {60, 60});
    inUse->setSprite(eng::ResourceImages::load("ui/inuse"));
    item->usingImg = inUse->gameObject();
    item->usingImg->setActive(false);
    item->colorOff = kManagerOff;
    item->colorOn = kManagerOn;
    return item;
}

DialogUpgrade* buildUpgrade(eng::Scene& s, eng::GameObject* hud)
{
    eng::GameObject* root = uiBox(s, "DialogUpgrade", hud, {0, 0}, {0, 0});
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kShade);
    auto* dialog = root->addComponent<DialogUpgrade>();
    eng::Ref<DialogUpgrade> ref = dialog;

    // A column on a tall screen; on a wide one the building and what it makes on the left,
    // the manager, the price and the button on the right, at full size.
    eng::GameObject* panel = uiImage(s, "Panel", root, {0, 0}, kUpgradeSize)->gameObject();
    panel->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/dialog_upgrade"));
    DeviceOrientationManager::reshapeOnWideScreens(panel, kUpgradeWideSize);
    const auto placed = [](auto* piece, eng::Vec2 wideAt) {
        DeviceOrientationManager::placeOnWideScreens(piece->gameObject(), wideAt);
        return piece;
    };
    dialog->icon = placed(uiImage(s, "icon", panel, {-300, 520}, {200, 200}), {-740, 330});
    dialog->title = placed(uiText(s, "title", panel, {100, 580}, {560, 80}, 44), {-340, 400});
    dialog->decription = placed(uiText(s, "decription", panel, {100, 480}, {560, 120}, 28), {-340, 300});
    // The skill line shares its line with the count of tech levels bought for the kind, which
    // is labelled with the tech screen's name and gear at the line's right end.
    eng::Image* skillPlate = placed(uiImage(s, "skillPlate", panel, {-140, 380}, {530, 48}), {-560, 210});
    skillPlate->setSprite(eng::ResourceImages::load("ui/status_pill"));
    skillPlate->setColor(dialog->plateGreen);
    skillPlate->setRaycastTarget(false);
    dialog->skillPlate = skillPlate;
    dialog->skilltxt = placed(uiText(s, "skilltxt", panel, {-140, 380}, {520, 50}, 28), {-560, 210});
    dialog->techtxt = placed(uiText(s, "techtxt", panel, {365, 380}, {60, 50}, 28), {-45, 210});
    dialog->techtxt->setAlignment(eng::TextAnchor::MiddleLeft);
    uiImage(s, "techIcon", dialog->techtxt->gameObject(), {-58, 0}, {46, 46})
        ->setSprite(eng::ResourceImages::load("ui/tech_gear"));
    eng::Text* techLabel = TextLocalized::bind(uiText(s, "techLabel", dialog->techtxt->gameObject(), {-205, 0}, {230, 50}, 28),
                                               WordIDs::TechTitle);
    techLabel->setAlignment(eng::TextAnchor::MiddleRight);
    techLabel->setShrinkToFit(true);
    dialog->timeUpgradeTxt = placed(uiText(s, "timeUpgradeTxt", panel, {100, 310}, {400, 50}, 34), {-340, 150});
    // The label goes with the time: the highest level shows neither.
    TextLocalized::bind(uiText(s, "timeLabel", dialog->timeUpgradeTxt->gameObject(), {-350, 0}, {300, 50}, 30),
                        WordIDs::BuildTime);
    dialog->outputTxt = placed(uiText(s, "outputTxt", panel, {0, 240}, {800, 50}, 32), {-440, 90});
    // Two rows a line: the longest list (two inputs, the cycle time, three outputs) stays above
    // the manager row.
    dialog->outputPanel = row(s, "outputPanel", panel, {0, 80}, {800, 260}, true, kOutputSpacing);
    dialog->outputPanel->getComponent<eng::HorizontalLayoutGroup>()->setWrapRows(true);
    DeviceOrientationManager::placeOnWideScreens(dialog->outputPanel.get(), {-440, -80});

    dialog->itemManager = managerRow(s, uiBox(s, "itemManager", panel, {0, -150}, {760, 130}));
    DeviceOrientationManager::placeOnWideScreens(dialog->itemManager->gameObject(), {440, 320});
    uiButton(s, "managerButton", dialog->itemManager->gameObject(), {0, 0}, {760, 130}, {1, 1, 1, 0},
             [ref] { if (ref) ref->onManagerClick(); });
    // The automatic bar belongs to the manager row: a building that takes no manager, or is not
    // built yet, shows neither.
    eng::GameObject* automatic =
        uiImage(s, "automaticPanel", dialog->itemManager->gameObject(), {0, -110}, {400, 60}, kManagerOff)->gameObject();
    // A white pill: the manager row tints it with the automatic state's colour.
    automatic->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/status_pill"));
    uiText(s, "txt", automatic, {0, 0}, {380, 60}, 28);
    dialog->automaticPanel = automatic;

    // Up to three cells a row, the rest on the rows below, so the longest prices stay on the
    // panel at a size the player reads.
    eng::GameObject* priceArea = uiBox(s, "priceArea", panel, {0, -405}, {kPriceAreaSize});
    DeviceOrientationManager::placeOnWideScreens(priceArea, {440, -10});
    eng::GameObject* cells = row(s, "upgradePanel", priceArea, {0, 0}, {kPriceAreaSize}, true, kPriceSpacing);
    cells->getComponent<eng::HorizontalLayoutGroup>()->setWrapRows(true);
    dialog->upgradePanel = cells;
    eng::GameObject* max = uiText(s, "maxPanel", panel, {0, -405}, {800, 120}, 40)->gameObject();
    DeviceOrientationManager::placeOnWideScreens(max, {440, -10});
    TextLocalized::bind(max->getComponent<eng::Text>(), WordIDs::MaxLevel);
    max->setActive(false);
    dialog->maxPanel = max;

    eng::GameObject* upgradeButton =
        pictureButton(s, "ButtonUpgrade", panel, {0, -590}, {420, 130}, "ui/button_green", [ref] {
            if (ref) ref->onUpgradeClick();
        });
    DeviceOrientationManager::placeOnWideScreens(upgradeButton, {440, -330});
    dialog->buttonTxt = uiText(s, "txt", upgradeButton, {0, 0}, {400, 120}, 44);
    eng::GameObject* close =
        pictureButton(s, "ButtonClose", panel, {400, 650}, {90, 90}, "ui/close", [ref] { if (ref) ref->onClose(); });
    DeviceOrientationManager::placeOnWideScreens(close, {kUpgradeWideSize.x / 2 - 60, kUpgradeWideSize.y / 2 - 60});

    // The row's plate shows only behind a red change (the dialog shows it).
    const eng::Template rowLayout = iconAndText("OutputRow", kOutputRowSize, 32, false, true);
    dialog->itemPrelab = eng::Template("OutputRow", [rowLayout](eng::Scene& sc, eng::GameObject* parent) {
        eng::GameObject* go = sc.instantiate(rowLayout, parent);
        go->find("plate")->getComponent<eng::Image>()->setEnabled(false);
        return go;
    });
    const eng::Template cellLayout = iconAndText("CostCell", kCostCellSize, kCostTextSize, true, true);
    dialog->itemUpgradePrelab = eng::Template("CostCell", [cellLayout](eng::Scene& sc, eng::GameObject* parent) {
        eng::GameObject* go = sc.instantiate(cellLayout, parent);
        auto* cell = go->addComponent<ItemCanReload>();
        // The cell's text shrinks to fit its one line: a price never breaks after its "/".
        cell->skipSubText = true;
        cell->icon = go->find("icon")->getComponent<eng::Image>();
        cell->txt = go->find("txt")->getComponent<eng::Text>();
        cell->plate = go->find("plate")->getComponent<eng::Image>();
        return go;
    });
    // The separator after the cycle time takes a line of its own.
    dialog->arrow = spacer("Arrow", {800 - kOutputSpacing, 12});
    dialog->space = spacer("Space", {kCostSpaceWidth, kCostCellSize.y});
    root->setActive(false);
    return dialog;
}

DialogManager* buildManagerPicker(eng::Scene& s, eng::GameObject* hud)
{
    eng::GameObject* root = uiBox(s, "DialogManager", hud, {0, 0}, {0, 0});
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kShade);
    auto* dialog = root->addComponent<DialogManager>();
    eng::Ref<DialogManager> ref = dialog;
    // A wide screen draws the managers' rows at full size in a shorter panel.
    eng::GameObject* panel = uiImage(s, "Panel", root, {0, 0}, kManagerSize)->gameObject();
    panel->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/dialog_upgrade"));
    DeviceOrientationManager::reshapeOnWideScreens(panel, {0, kManagerWideHeight});
    const float wideTop = kManagerWideHeight / 2;
    DeviceOrientationManager::placeOnWideScreens(
        TextLocalized::bind(uiText(s, "Title", panel, {0, 570}, {640, 80}, 44), WordIDs::ManagerTitle)->gameObject(),
        {0, wideTop - 45});
    DeviceOrientationManager::placeOnWideScreens(
        TextLocalized::bind(uiText(s, "Hint", panel, {0, 480}, {780, 70}, 28), WordIDs::ManagerHint)->gameObject(),
        {0, wideTop - 130});
    // On a wide screen the six rows start below the hint.
    dialog->grid = row(s, "grid", panel, {0, -100}, {800, 1030}, false, 12);
    DeviceOrientationManager::reshapeOnWideScreens(dialog->grid.get(), {0, kManagerWideRows},
                                                   {0, wideTop - 180 - kManagerWideRows / 2});
    eng::GameObject* close =
        pictureButton(s, "ButtonClose", panel, {380, 600}, {90, 90}, "ui/close", [ref] { if (ref) ref->onClose(); });
    DeviceOrientationManager::placeOnWideScreens(close, {380, wideTop - 45});
    dialog->itemPrelab = eng::Template("ManagerRow", [](eng::Scene& sc, eng::GameObject* parent) {
        eng::GameObject* go = uiImage(sc, "ManagerRow", parent, {0, 0}, {780, 130}, {1, 1, 1, 1})->gameObject();
        go->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("settings/row"));
        go->addComponent<ShrinkButton>();
        managerRow(sc, go);
        return go;
    });
    root->setActive(false);
    return dialog;
}

DialogBuilding* buildBuildingList(eng::Scene& s, eng::GameObject* hud)
{
    // The panel hangs from its left edge: the slide's x values are where that edge goes, so
    // shown it starts a little in from the screen's left side, and closing slides it out to
    // the left. Its top stays below the counters' strip and the tutorial's talking panel, so
    // its close button is never under either; the entries scroll under its header.
    eng::GameObject* root = uiBox(s, "DialogBuilding", hud, {0, 0}, {kListSize});
    eng::RectTransform* rect = eng::RectTransform::of(root);
    rect->setPivot({0.0f, 0.5f});
    rect->setAnchoredPosition({DialogBuilding::kHiddenX, kListY});
    root->addComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/dialog_list"));
    // The slide sets its x on either shape.
    DeviceOrientationManager* layout = DeviceOrientationManager::reshapeOnWideScreens(root, {0, kListWideHeight}, {0, kListWideY});
    layout->portraitX = layout->landscapeX = -1;
    root->addComponent<eng::RectMask>();
    auto* scroll = root->addComponent<eng::ScrollRect>();
    scroll->setScrollSensitivity(kListRowSize.y);
    auto* dialog = root->addComponent<DialogBuilding>();
    eng::Ref<DialogBuilding> ref = dialog;

    eng::GameObject* grid = s.createObject("grid", root);
    eng::RectTransform* content = eng::RectTransform::of(grid);
    content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({0.0f, 0.0f});
    content->setAnchoredPosition({0.0f, 0.0f});
    auto* column = grid->addComponent<eng::VerticalLayoutGroup>();
    column->setSpacing(8);
    column->setPadding({0, 0, kListHeader + 10, 30});
    column->setChildAlignment(eng::TextAnchor::UpperCenter);
    grid->addComponent<eng::ContentSizeFitter>()->setFitHeight(true);
    scroll->setContent(content);
    dialog->grid = grid;

    // The header the entries pass under, with the close button on it.
    eng::GameObject* header = uiImage(s, "Header", root, {0, 0}, {kListSize.x, kListHeader})->gameObject();
    header->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/dialog_list_header"));
    eng::RectTransform* headerRect = eng::RectTransform::of(header);
    headerRect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    headerRect->setPivot({0.5f, 1.0f});
    headerRect->setAnchoredPosition({0, 0});
    eng::Text* title = uiText(s, "Title", header, {-40, 8}, {kListSize.x - 160, 70}, 40);
    title->setText(eng::Localization::current().text(WordIDs::BuildingListTitle));
    title->gameObject()->addComponent<TextLocalized>()->id = WordIDs::BuildingListTitle;
    title->setBold(true);
    title->setShrinkToFit(true);
    eng::GameObject* close =
        pictureButton(s, "ButtonClose", root, {0, 0}, {80, 80}, "ui/close", [ref] { if (ref) ref->onClose(); });
    eng::RectTransform* closeRect = eng::RectTransform::of(close);
    closeRect->setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->setAnchoredPosition({-56, -kListHeader / 2});

    dialog->itemPrelab = eng::Template("BuildingEntry", [](eng::Scene& sc, eng::GameObject* parent) {
        const float w = kListRowSize.x;
        const float h = kListRowSize.y;
        eng::GameObject* go = uiImage(sc, "BuildingEntry", parent, {0, 0}, kListRowSize, {1, 1, 1, 1})->gameObject();
        go->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/list_row"));
        go->addComponent<ShrinkButton>();
        uiImage(sc, "icon", go, {-w / 2 + 60, 0}, {96, 96});
        // The kind's name over its built and open counts, and its short description below; the
        // list shows the plate behind a name whose line is red.
        eng::Image* plate = uiImage(sc, "plate", go, {55, h / 2 - 44}, {w - 120, 80});
        plate->setSprite(eng::ResourceImages::load("ui/status_pill"));
        plate->setEnabled(false);
        eng::Text* name = uiText(sc, "name", go, {60, h / 2 - 44}, {w - 140, 76}, 30);
        name->setAlignment(eng::TextAnchor::MiddleLeft);
        name->setShrinkToFit(true);
        eng::Text* des = uiText(sc, "des", go, {60, -h / 2 + 26}, {w - 140, 40}, 28);
        des->setAlignment(eng::TextAnchor::MiddleLeft);
        des->setShrinkToFit(true);
        return go;
    });
    root->setActive(false);
    return dialog;
}

} // namespace

EconomyDialogs::Built EconomyDialogs::build(eng::Scene& scene, eng::GameObject* hud)
{
    Built built;
    built.registry = scene.createObject("BuildingManager")->addComponent<BuildingManager>();
    built.upgrade = buildUpgrade(scene, hud);
    built.manager = buildManagerPicker(scene, hud);
    built.buildingList = buildBuildingList(scene, hud);
    eng::Ref<DialogBuilding> list = built.buildingList;
    built.listButton = pictureButton(scene, "BtnBuilding", hud, {70, 260}, {120, 120}, "ui/btn_buildinglist", [list] {
        if (list) list->onShow();
    });
    // Kept in the bottom left corner whatever the screen's shape.
    eng::RectTransform* listRect = eng::RectTransform::of(built.listButton);
    listRect->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    listRect->setAnchoredPosition({70, 260});
    built.listButton->addComponent<BtnBuilding>();
    // The open list covers its own button.
    built.buildingList->transform().setAsLastSibling();

    if (auto* player = scene.findObjectOfType<PlayerManager>()) {
        player->buildingManager = built.registry;
        player->dialogUpgrade = built.upgrade;
        player->dialogManager = built.manager;
        player->dialogBuilding = built.buildingList;
    }
    link();
    return built;
}

void EconomyDialogs::link()
{
    EconomyLinks::openUpgradeDialog = [](BuildingBean& bean) {
        const PlayerManager* player = PlayerManager::instane.get();
        if (DialogUpgrade* dialog = player ? player->dialogUpgrade.get() : nullptr) dialog->show(bean);
    };
    EconomyLinks::isUpgradeDialogShown = [] {
        const PlayerManager* player = PlayerManager::instane.get();
        const DialogUpgrade* dialog = player ? player->dialogUpgrade.get() : nullptr;
        return dialog && dialog->gameObject()->activeSelf();
    };
    EconomyLinks::isBuildingListShown = [] {
        const PlayerManager* player = PlayerManager::instane.get();
        const DialogBuilding* list = player ? player->dialogBuilding.get() : nullptr;
        return list && list->gameObject()->activeSelf();
    };
}
