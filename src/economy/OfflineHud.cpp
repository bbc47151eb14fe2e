/*
 * Assembles the offline-earnings dialog as a tree of objects and connects it to the watcher that
 * opens it. The builder function is stored as a template under a path, and the HUD setup loads it
 * by that same path, so registration has to come first. After a long enough absence OfflineManager
 * instantiates the template, sets the time away on the DialogOffline component and calls its init.
 * The code here only lays out widgets and hands references to that component; times, bar level and
 * item rows are not filled in here.
 */
#include "economy/OfflineHud.h"

#include "economy/DialogOffline.h"
#include "economy/ItemCanReload.h"
#include "economy/OfflineManager.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogLoading.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>

namespace {

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Dark ink on the panel's cream, and a softer brown for the hint line; both read at 4.5:1.
constexpr eng::Color kInk{0.16f, 0.12f, 0.2f, 1.0f};
constexpr eng::Color kHint{0.36f, 0.29f, 0.22f, 1.0f};
// Black at 60 percent, for the full-screen root image, so the scene behind the panel is dimmed but
// still visible.
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

constexpr eng::Vec2 kPanelSize{900.0f, 1300.0f};
// Shared by the row picture and the grid's cells, so a change resizes both; the grid box further
// down must still hold two columns of it.
constexpr eng::Vec2 kRowSize{380.0f, 110.0f};

const eng::Sprite* art(const std::string& name) { return eng::ResourceImages::load("ui/" + name); }

// Shrink-to-fit keeps a long translation inside the given size, which makes the font size an upper
// limit rather than a fixed value.
eng::Text* label(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                 float fontSize, eng::Color colour, bool bold)
{
    eng::Text* text = UiParts::label(s, name, parent, at, size, fontSize, colour);
    text->setBold(bold);
    text->setShrinkToFit(true);
    return text;
}

// Adds no click listener; a caller that wants the button to act attaches its own.
eng::GameObject* claimButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                             const std::string& sprite, WordIDs caption)
{
    eng::GameObject* go = UiParts::picture(s, name, parent, at, {480, 140}, art(sprite))->gameObject();
    go->addComponent<ShrinkButton>();
    TextLocalized::bind(label(s, "Text", go, {0, 6}, {420, 100}, 54, kWhite, true), caption);
    return go;
}

eng::GameObject* buildRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* row = UiParts::picture(s, "Item", parent, {0, 0}, kRowSize, art("offline_row"))->gameObject();
    auto* cell = row->addComponent<ItemCanReload>();
    // The icon starts without a sprite and is reached later through the cell. It spans x -167 to
    // -83 and the amount starts at -75, which leaves a gap of 8 between them.
    cell->icon = UiParts::picture(s, "Icon", row, {-125, 0}, {84, 84}, nullptr);
    eng::Text* amount = label(s, "Text", row, {45, 0}, {240, 84}, 50, kInk, true);
    amount->setAlignment(eng::TextAnchor::MiddleLeft);
    cell->txt = amount;
    return row;
}

eng::GameObject* buildDialogOffline(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(OfflineManager::kDialogName, parent);
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kShade);
    auto* dialog = root->addComponent<DialogOffline>();
    // The claim listener captures this reference instead of the raw pointer, and does nothing if
    // the dialog is gone by the time it runs.
    const eng::Ref<DialogOffline> ref = dialog;

    // The orientation scaling sits on this inner frame, not on the root, so the shade is kept
    // apart from it and stays stretched over the parent.
    eng::GameObject* frame = s.createObject("Frame", root);
    eng::RectTransform::of(frame)->stretchToParent();
    auto* layout = frame->addComponent<DeviceOrientationManager>();
    layout->portraitScale = 1.0f;
    layout->landscapeScale = DeviceOrientationManager::wideScreenScale(kPanelSize.y);
    eng::GameObject* panel = UiParts::picture(s, "Panel", frame, {0, 0}, kPanelSize, art("offline_panel"))->gameObject();

    TextLocalized::bind(label(s, "Title", panel, {0, 572}, {760, 100}, 60, kWhite, true), WordIDs::WelcomeBack);
    UiParts::picture(s, "Moon", panel, {0, 392}, {210, 210}, art("offline_moon"));
    dialog->timeOfflineTxt = label(s, "TimeOffline", panel, {0, 248}, {800, 70}, 44, kInk, true);

    eng::GameObject* track = UiParts::picture(s, "Slider", panel, {0, 180}, {720, 44}, art("offline_track"))->gameObject();
    auto* bar = track->addComponent<eng::Slider>();
    // Shown, not dragged: it keeps its own colours rather than the greyed look of a control
    // that cannot be used.
    bar->setInteractable(false);
    bar->setTints(kWhite, kWhite, kWhite);
    eng::GameObject* fill = UiParts::picture(s, "Fill", track, {0, 0}, {720, 44}, art("offline_fill"))->gameObject();
    bar->setFillRect(eng::RectTransform::of(fill));
    dialog->slider = bar;
    dialog->maxTimeTxt = label(s, "MaxTime", panel, {0, 125}, {780, 50}, 32, kHint, false);
    // The panel's width and room for two lines, for a long language's heading.
    TextLocalized::bind(label(s, "Earned", panel, {0, 58}, {850, 84}, 40, kInk, false), WordIDs::OfflineEarned);

    // Two columns need 2 x 380 + 26 = 786 of the 790 width, and four rows need 4 x 110 + 3 x 16 =
    // 488 of the 490 height. Eight items therefore fit; a ninth would reach past the box.
    eng::GameObject* grid = UiParts::box(s, "grid", panel, {0, -225}, {790, 490});
    auto* cells = grid->addComponent<eng::GridLayoutGroup>();
    cells->setCellSize(kRowSize);
    cells->setSpacing({26, 16});
    cells->setColumnCount(2);
    cells->setChildAlignment(eng::TextAnchor::UpperCenter);
    dialog->grid = grid;
    // The row template is given straight to the dialog and is not registered under a path.
    dialog->itemPrelab = eng::Template("Item", buildRow);

    eng::GameObject* claim = claimButton(s, "ButtonX2", panel, {0, -555}, "offline_claim", WordIDs::ClaimX2);
    claim->getComponent<ShrinkButton>()->onClick().addListener([ref] {
        if (DialogOffline* d = ref.get()) d->onX2();
    });
    dialog->btnX2 = claim;
    // The single claim once sat beside the doubled one behind a video; it stays hidden and
    // pays nothing.
    dialog->btnX1 = claimButton(s, "ButtonX1", panel, {0, -555}, "offline_claim_x1", WordIDs::Claim);
    return root;
}

} // namespace

void OfflineHud::registerTemplates()
{
    const std::string path(kDialogOffline);
    eng::Resources::registerTemplate(path, eng::Template(path, buildDialogOffline));
}

OfflineManager* OfflineHud::build(eng::Scene&, eng::GameObject* hud)
{
    // Without a HUD root no watcher is created, so callers must be ready for a null result.
    if (!hud) return nullptr;
    auto* watcher = hud->addComponent<OfflineManager>();
    watcher->dialogOfflinePrelab = eng::Resources::loadTemplate(std::string(kDialogOffline));
    // The watcher copes with either template being empty: with no loading panel it just waits, and
    // with no dialog it clears its showing flag and stops.
    watcher->dialogLoadingPrelab = eng::Resources::loadTemplate(DialogLoading::kTemplatePath);
    return watcher;
}
