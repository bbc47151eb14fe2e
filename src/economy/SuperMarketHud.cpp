/*
 * Assembles the orders dialog from code. A registered builder makes the shaded root, the panel and
 * its controls, and hands the dialog component the objects it works with later. Rows and
 * ingredient cells are not made along with it: the dialog receives a row template and each row a
 * cell template, each with a builder of its own. Positions are written for the tall panel first,
 * and parts that must move on the shorter, wider panel get a second placement. Tapping the
 * building reaches the dialog only after link has set the hook.
 */
#include "economy/SuperMarketHud.h"

#include "foundation/DeviceOrientationManager.h"

#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/EconomyLinks.h"
#include "economy/HudArt.h"
#include "economy/ItemCanReload.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <functional>
#include <string>

namespace {

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kInk{0.23f, 0.16f, 0.1f, 1.0f};
constexpr eng::Color kRewardInk{0.12f, 0.42f, 0.18f, 1.0f};
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

// A column of the two orders on a tall screen; on a wide one they stand side by side.
constexpr eng::Vec2 kPanelSize{980.0f, 1500.0f};
constexpr eng::Vec2 kPanelWideSize{1880.0f, 900.0f};
// The red band the panel's art draws at its tall height, above the awning's scallops.
constexpr float kHeaderBand = 156.0f;
// Two rows stacked take 920 of the grid's 980 height, leaving 60 for gaps; side by side they take
// 1840 of the wide panel's 1880.
constexpr eng::Vec2 kRowSize{920.0f, 460.0f};
// Three ingredient cells fill the band along the top of a row, each price on one line at a
// size the player reads.
constexpr eng::Vec2 kCellSize{280.0f, 72.0f};

// An empty art name skips the load and leaves the image without a sprite; the cell icon, the
// product icon and the reward icon start that way.
eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const std::string& art)
{
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    if (!art.empty()) image->setSprite(eng::ResourceImages::load(art));
    return image;
}

// The font size is an upper limit: with shrink-to-fit on, a longer text is drawn smaller to stay
// inside its box.
eng::Text* text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                float fontSize, eng::Color colour, bool bold = false)
{
    eng::Text* t = UiParts::label(s, name, parent, at, size, fontSize, colour);
    t->setBold(bold);
    t->setShrinkToFit(true);
    return t;
}

// A text that shows one localized text, read again at each showing of the dialog.
eng::Text* localized(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     float fontSize, eng::Color colour, WordIDs id, bool bold = false)
{
    eng::Text* t = text(s, name, parent, at, size, fontSize, colour, bold);
    // The component gets both its id and its target before the first refresh, so that refresh has
    // the two things it works with.
    auto* words = t->gameObject()->addComponent<TextLocalized>();
    words->id = id;
    words->text = t;
    words->refresh();
    return t;
}

eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        const std::string& art, std::function<void()> onClick)
{
    eng::GameObject* go = picture(s, name, parent, at, size, art)->gameObject();
    go->addComponent<ShrinkButton>()->onClick().addListener(std::move(onClick));
    return go;
}

// The label's box and size follow the button: a 320 x 100 button gets a 280 x 70 box with text of
// size 42, raised 4 above the middle.
eng::GameObject* labelledButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                                eng::Vec2 size, const std::string& art, WordIDs label, std::function<void()> onClick)
{
    eng::GameObject* go = button(s, name, parent, at, size, art, std::move(onClick));
    localized(s, "Text", go, {0.0f, 4.0f}, {size.x - 40.0f, size.y - 30.0f}, size.y * 0.42f, kWhite, label, true);
    return go;
}

// An ingredient: its icon and its need against the stock, on one line.
eng::GameObject* buildCell(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = UiParts::box(s, "Cell", parent, {0, 0}, kCellSize);
    auto* cell = go->addComponent<ItemCanReload>();
    // A square as high as the cell, set against its left edge: the centre is -140 + 36 = -104, so
    // the icon covers -140 to -68.
    cell->icon = picture(s, "icon", go, {-kCellSize.x / 2 + kCellSize.y / 2, 0}, {kCellSize.y, kCellSize.y}, {});
    // Dark behind a short stock, light behind a covered one (the cell sets its colour).
    cell->plate = picture(s, "plate", go, {kCellSize.y / 2 - 2, 0}, {kCellSize.x - kCellSize.y + 4, kCellSize.y - 8},
                          "ui/status_pill");
    // The text starts at -68, exactly where the icon ends, and runs to the cell's right edge at
    // 140. The plate behind it starts 4 earlier, at -72, so no gap shows beside the icon.
    eng::Text* txt = text(s, "txt", go, {kCellSize.y / 2, 0}, {kCellSize.x - kCellSize.y, kCellSize.y}, 30, kInk, true);
    txt->setAlignment(eng::TextAnchor::MiddleLeft);
    cell->txt = txt;
    return go;
}

eng::GameObject* buildRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* go = picture(s, "OrderRow", parent, {0, 0}, kRowSize, "ui/order_card")->gameObject();
    auto* row = go->addComponent<DialogSuperMarket_Item>();
    // The button callbacks outlive this function, so they capture a reference they can test before
    // the call instead of the raw pointer.
    const eng::Ref<DialogSuperMarket_Item> ref = row;

    eng::Image* shine = picture(s, "Shiny", go, {0, 0}, kRowSize, "ui/order_shine");
    // Starts hidden; the row component is given the object so that it can switch it on.
    shine->gameObject()->setActive(false);
    row->uIShiny = shine->gameObject();

    // The ingredients along the top; below, the product: its picture on a plate, the units on
    // a badge, its name below.
    eng::GameObject* cells = UiParts::box(s, "Grid", go, {0, 168}, {880, 88});
    auto* layout = cells->addComponent<eng::HorizontalLayoutGroup>();
    // Three cells of 280 and two gaps of 8 make 856, which fits the 880 box. A fourth cell, or
    // much wider gaps, would not.
    layout->setSpacing(8.0f);
    layout->setChildAlignment(eng::TextAnchor::MiddleCenter);
    row->grid = cells;
    // Stores the builder, not a built cell, so a new row starts with an empty ingredient grid.
    row->itemPrelab = eng::Template("Cell", buildCell);

    picture(s, "Plate", go, {-290, 14}, {160, 160}, "ui/order_plate");
    row->productIcon = picture(s, "ProductIcon", go, {-290, 14}, {118, 118}, {});
    eng::GameObject* badge = picture(s, "Badge", go, {-290, -100}, {160, 60}, "ui/order_badge")->gameObject();
    row->productNum = text(s, "ProductNum", badge, {0, 2}, {140, 48}, 34, kWhite, true);
    row->productName = text(s, "ProductName", go, {-290, -166}, {270, 52}, 32, kInk, true);

    eng::Text* rewardLabel = localized(s, "RewardLabel", go, {20, 30}, {220, 56}, 32, kInk, WordIDs::OrderReward);
    rewardLabel->setAlignment(eng::TextAnchor::MiddleRight);
    row->rewardIcon = picture(s, "RewardIcon", go, {180, 30}, {84, 84}, {});
    row->rewardNum = text(s, "RewardNum", go, {330, 30}, {200, 64}, 42, kRewardInk, true);
    row->rewardNum->setAlignment(eng::TextAnchor::MiddleLeft);

    row->timeTxt = text(s, "TimeTxt", go, {150, -58}, {560, 52}, 30, kInk);
    row->btnStart = labelledButton(s, "ButtonStart", go, {150, -160}, {320, 100}, "ui/btn_green", WordIDs::OrderStart,
                                   [ref] { if (ref) ref->onStartClick(); });
    // Lies exactly over the start button, with the same place and size, so the two must not be
    // active together.
    row->btnClaim = labelledButton(s, "ButtonClaim", go, {150, -160}, {320, 100}, "ui/btn_claim_order", WordIDs::Claim,
                                   [ref] { if (ref) ref->onClaimClick(); });
    row->btnClaim->setActive(false);
    return go;
}

eng::GameObject* buildDialog(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(DialogSuperMarket::kName, parent);
    eng::RectTransform::of(root)->stretchToParent();
    // The image spans the whole screen: it dims the town and takes the taps meant for what lies
    // under the dialog.
    root->addComponent<eng::Image>()->setColor(kShade);
    auto* dialog = root->addComponent<DialogSuperMarket>();
    const eng::Ref<DialogSuperMarket> ref = dialog;

    eng::GameObject* panel = picture(s, "Panel", root, {0, 0}, kPanelSize, "ui/market_panel")->gameObject();
    // The panel's parts are placed from its middle and do not follow the new size by themselves,
    // so those near an edge each need a wide position below.
    DeviceOrientationManager::reshapeOnWideScreens(panel, kPanelWideSize);
    // The art's header band stretches with the panel: on the shorter wide panel the title keeps
    // to the band's middle and height, clear of the awning's white scallops below it.
    const float header = kPanelSize.y / 2 - 78;
    // On the tall panel the band's middle is 750 - 78 = 672, with 78 being half of 156. On the
    // wide one the band shrinks to 156 x 900 / 1500 = 93.6, and the title's height to 83.6, which
    // leaves a margin of 10.
    const float wideHeader = HudArt::headerMiddle(kPanelWideSize.y, kPanelSize.y, kHeaderBand);
    DeviceOrientationManager::reshapeOnWideScreens(localized(s, "Title", panel, {0, header}, {kPanelSize.x - 300, 100}, 56,
                                                             kWhite, WordIDs::SuperMarket, true)
                                                       ->gameObject(),
                                                   {0, kHeaderBand * kPanelWideSize.y / kPanelSize.y - 10}, {0, wideHeader});
    // Keeps 70 in from the right edge in both shapes: x is 420 on the tall panel and 870 on the
    // wide one.
    DeviceOrientationManager::placeOnWideScreens(button(s, "ButtonClose", panel, {kPanelSize.x / 2 - 70, header}, {96, 96}, "ui/btn_close",
                              [ref] { if (ref) ref->onClose(); }),
                       {kPanelWideSize.x / 2 - 70, wideHeader});

    // The clock and the countdown beside it share one height in each shape, 474 and 290; change
    // them together or they leave their common line.
    DeviceOrientationManager::placeOnWideScreens(picture(s, "Clock", panel, {-380, 474}, {56, 56}, "ui/order_clock")->gameObject(), {-380, 290});
    dialog->timeNewComingTxt = text(s, "TimeNewComing", panel, {30, 474}, {720, 62}, 36, kInk, true);
    DeviceOrientationManager::placeOnWideScreens(dialog->timeNewComingTxt->gameObject(), {30, 290});

    // The box is left empty here and has no layout group at this point, unlike the ingredient grid
    // of a row.
    eng::GameObject* grid = UiParts::box(s, "Grid", panel, {0, -70}, {kRowSize.x, 980});
    DeviceOrientationManager::placeOnWideScreens(grid, {0, 10});
    dialog->grid = grid;
    dialog->itemPrelab = eng::Template("OrderRow", buildRow);

    // Takes the same place as the order grid in both shapes, so one can be shown instead of the
    // other without moving anything.
    eng::GameObject* empty = UiParts::box(s, "NotOrder", panel, {0, -70}, {800, 500});
    DeviceOrientationManager::placeOnWideScreens(empty, {0, 10});
    picture(s, "Picture", empty, {0, 60}, {260, 260}, "ui/order_empty");
    localized(s, "Text", empty, {0, -130}, {800, 64}, 40, kInk, WordIDs::NoOrder, true);
    empty->setActive(false);
    dialog->notorder = empty;

    // The bottom edge stays inside the panel in both shapes: -645 - 60 = -705 against -750, and
    // -355 - 60 = -415 against -450.
    DeviceOrientationManager::placeOnWideScreens(labelledButton(s, "ButtonUpgrade", panel, {0, -645}, {400, 120}, "ui/btn_blue", WordIDs::Upgrade,
                                      [ref] { if (ref) ref->OnUpgradeClick(); }),
                       {0, -355});
    return root;
}

} // namespace

void SuperMarketHud::registerTemplates()
{
    // The path serves both as the key of the registration and as the template's own name.
    const std::string path = DialogSuperMarket::kTemplatePath;
    eng::Resources::registerTemplate(path, eng::Template(path, buildDialog));
}

void SuperMarketHud::link()
{
    // A plain assignment, so the last link made is the one in force. The lambda captures nothing
    // and therefore depends on no scene object.
    EconomyLinks::openSuperMarket = [](BuildingBean& bean) { DialogSuperMarket::Show(bean); };
}
