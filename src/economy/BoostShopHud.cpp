/*
 * Builds the booster and shop buttons of the HUD in code, along with the booster, shop and
 * free-spin dialogs. registerTemplates files the three dialog builders under their paths, and
 * build creates the two buttons and hands the booster button its dialog template. The builders
 * share a few helpers for pictures, texts, buttons and framed panels, then store the created parts
 * in the fields of the dialog or button component that runs them. Positions are mostly given
 * twice, for a tall and a wide screen, with DeviceOrientationManager told of the wide one. Click
 * handlers hold a Ref to their component and test it before each call.
 */
#include "economy/BoostShopHud.h"

#include "economy/BtnBoost.h"
#include "economy/BtnShop.h"
#include "economy/DialogBoost.h"
#include "economy/DialogRandomItem.h"
#include "economy/DialogShop.h"
#include "economy/FreeShop.h"
#include "economy/HudArt.h"
#include "economy/ResourcesShop.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/NotificationIcon.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace {

using Item = PlayerManager::GameItem;

constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kInk{0.22f, 0.13f, 0.06f, 1.0f};
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
// A button that cannot be pressed darkens instead of fading, so its label stays readable.
constexpr eng::Color kDisabledTint{0.55f, 0.55f, 0.55f, 1.0f};

// Where the two HUD buttons sit: on the right edge, below the counters' strip.
constexpr eng::Vec2 kBoostButtonAt{-135.0f, 560.0f};
constexpr eng::Vec2 kShopButtonAt{-100.0f, 400.0f};
// On a wide screen the right column is too short for them above the rank list: they stand in a
// second column beside it.
// On a wide screen the column at the right edge, below the strip, holds every right-hand
// button; the booster's plate is drawn smaller to fit it.
constexpr eng::Vec2 kBoostButtonWideAt{-90.0f, 400.0f};
constexpr eng::Vec2 kShopButtonWideAt{-90.0f, 275.0f};
constexpr float kBoostButtonWideScale = 0.62f;

const eng::Sprite* sprite(const std::string& path) { return HudArt::sprite(path); }

const eng::Sprite* itemSprite(Item item) { return HudArt::itemSprite(item); }

eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const eng::Sprite* art)
{
    return HudArt::picture(s, name, parent, at, size, art);
}

// The content is empty by default because many of these texts are filled later, by TextLocalized
// or by the component that receives the pointer.
eng::Text* text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                float fontSize, eng::Color colour, std::string content = {}, bool bold = false)
{
    return HudArt::text(s, name, parent, at, size, fontSize, colour, std::move(content), bold);
}

eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        const std::string& art, std::function<void()> onClick)
{
    eng::GameObject* go = picture(s, name, parent, at, size, sprite(art))->gameObject();
    auto* press = go->addComponent<ShrinkButton>();
    // The tints are, in order, the normal, pressed and disabled look; the listener is added to the
    // ShrinkButton, not to the picture.
    press->setTints(kWhite, {0.78f, 0.78f, 0.78f, 1.0f}, kDisabledTint);
    press->onClick().addListener(std::move(onClick));
    return go;
}

// A button with a text of its own; without a label the dialog writes it.
eng::GameObject* labelledButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                                eng::Vec2 size, const std::string& art, std::optional<WordIDs> label,
                                std::function<void()> onClick)
{
    eng::GameObject* go = button(s, name, parent, at, size, art, std::move(onClick));
    // Box and font follow the button's size: a 460 by 138 button gets a 430 by 114 text box and a
    // font of about 52. The object's name "Text" matters, since buildFreeShop finds the label by
    // it.
    eng::Text* t = text(s, "Text", go, {0.0f, 4.0f}, {size.x - 30.0f, size.y - 24.0f}, size.y * 0.38f, kWhite, {}, true);
    if (label) TextLocalized::bind(t, *label);
    return go;
}

eng::GameObject* closeButton(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                             std::function<void()> onClick)
{
    return button(s, name, parent, at, {96.0f, 96.0f}, "ui/btn_close", std::move(onClick));
}

// The full-screen shade that takes the taps under a dialog, and its panel.
eng::GameObject* dialogRoot(eng::Scene& s, const char* name, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(name, parent);
    // Stretching to the parent keeps the shade over the whole area whatever the screen's shape;
    // the panel is added on top of it as a child.
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kShade);
    return root;
}

// Takes the panel's present height and the height of its tall shape. On a tall screen both are the
// same; the shop's wide layout passes 1100 and 1420.
float headerAt(float height, float tallHeight) { return HudArt::headerMiddle(height, tallHeight); }

// The shop on a wide screen: the free spin across the top, the packs in three columns below,
// drawn only a little smaller than on a tall screen.
constexpr eng::Vec2 kShopSize{980.0f, 1420.0f};
constexpr eng::Vec2 kShopWideSize{1500.0f, 1100.0f};

// A dialog's panel with its title in the header band and the close button beside it; with a
// wide size the panel takes that shape on a wide screen, its title and close button with it.
struct Framed {
    eng::GameObject* panel = nullptr;
    eng::GameObject* title = nullptr;
    // The wheel dialog keeps this as its btnClose; the other dialogs built here take only the
    // panel.
    eng::GameObject* close = nullptr;
};
Framed framedPanel(eng::Scene& s, eng::GameObject* root, eng::Vec2 size, const std::string& art, WordIDs title,
                   float titleSize, std::function<void()> onClose, std::optional<eng::Vec2> wideSize = std::nullopt)
{
    Framed framed;
    framed.panel = picture(s, "Panel", root, {0, 0}, size, sprite(art))->gameObject();
    // The title and the close button share this height, so they stay in line. The close button's
    // middle lies 58 units inside the right edge: x = 432 on a panel 980 wide.
    const float header = headerAt(size.y, size.y);
    framed.title =
        TextLocalized::bind(text(s, "Title", framed.panel, {0, header}, {size.x - 300, 100}, titleSize, kWhite, {}, true), title)
            ->gameObject();
    framed.close = closeButton(s, "ButtonClose", framed.panel, {size.x / 2 - 58, header}, std::move(onClose));
    // Without a wide size the panel keeps its shape and is scaled as a whole, so its children need
    // no second position. With one, the panel changes shape and each child that has to move needs
    // its own wide place.
    if (!wideSize) {
        DeviceOrientationManager::scaleOnWideScreens(*framed.panel);
        return framed;
    }
    // The tall scale stays at 1, while the wide scale is worked out from the wide height alone.
    DeviceOrientationManager* layout = DeviceOrientationManager::reshapeOnWideScreens(framed.panel, *wideSize);
    layout->portraitScale = 1.0f;
    layout->landscapeScale = DeviceOrientationManager::wideScreenScale(wideSize->y);
    const float wideHeader = headerAt(wideSize->y, size.y);
    DeviceOrientationManager::placeOnWideScreens(framed.title, {0, wideHeader});
    // For the shop this is 1500 / 2 - 58 = 692. It has to use the wide width, or the button would
    // stay 432 from the middle, far inside the wider panel.
    DeviceOrientationManager::placeOnWideScreens(framed.close, {wideSize->x / 2 - 58, wideHeader});
    return framed;
}

// A bar of the booster's colours; the caller sets its range.
eng::Slider* boostBar(eng::Scene& s, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size)
{
    eng::GameObject* bar = picture(s, "Progress", parent, at, size, sprite("ui/boost_track"))->gameObject();
    auto* slider = bar->addComponent<eng::Slider>();
    // The bar only displays a value; the player must not be able to drag it.
    slider->setInteractable(false);
    eng::GameObject* fill = picture(s, "Fill", bar, {0.0f, 0.0f}, size, sprite("ui/boost_fill"))->gameObject();
    // The fill is made as large as the track and given to the slider, which sizes it to match its
    // value.
    slider->setFillRect(eng::RectTransform::of(fill));
    return slider;
}

eng::GameObject* buildDialogBoost(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, "DialogBoost", parent);
    // The component is added before the panel because the close handler below needs a Ref to it.
    // The same order holds in the other dialog builders.
    auto* dialog = root->addComponent<DialogBoost>();
    const eng::Ref<DialogBoost> ref = dialog;
    eng::GameObject* panel = framedPanel(s, root, {860, 940}, "ui/dialog_boost", WordIDs::BoostTitle, 50, [ref] {
                                 if (ref) ref->onClose();
                             }).panel;
    picture(s, "Icon", panel, {0, 215}, {220, 220}, sprite("ui/boost_bolt"));
    TextLocalized::bind(text(s, "Description", panel, {0, 60}, {760, 60}, 38, kInk, {}, true), WordIDs::BoostDescription);
    // Two lines' room: the hint says what each press of the button adds.
    TextLocalized::bind(text(s, "Hint", panel, {0, -10}, {760, 80}, 30, kInk), WordIDs::BoostHint);
    // The bar and the time text are handed over empty; the dialog sets the bar's range and writes
    // the time.
    dialog->progress = boostBar(s, panel, {0, -95}, {720, 44});
    dialog->timeTxt = text(s, "Time", panel, {0, -165}, {600, 60}, 42, kInk, {}, true);
    labelledButton(s, "ButtonActivate", panel, {0, -330}, {460, 138}, "ui/btn_green", WordIDs::BoostActivate,
                   [ref] { if (ref) ref->startBoost(); });
    return root;
}

// The free-spin entry: the wheel, its title, and a button that reads Claim or the wait.
FreeShop* buildFreeShop(eng::Scene& s, eng::GameObject* panel)
{
    eng::GameObject* card = picture(s, "FreeShop", panel, {0, 430}, {900, 260}, sprite("ui/spin_card"))->gameObject();
    // On a wide screen the card hangs 200 below the header's middle. Its height of 260 puts its
    // lower edge at 330 below, which leaves 20 units above the first row of packs.
    DeviceOrientationManager::placeOnWideScreens(card, {0, headerAt(kShopWideSize.y, kShopSize.y) - 200});
    auto* entry = card->addComponent<FreeShop>();
    const eng::Ref<FreeShop> ref = entry;
    picture(s, "Wheel", card, {-335, 0}, {200, 200}, sprite("ui/wheel"));
    // Title and hint each have room for two lines, for the languages whose words are long.
    TextLocalized::bind(text(s, "Title", card, {-40, 52}, {360, 88}, 46, kInk, {}, true), WordIDs::FreeSpin);
    TextLocalized::bind(text(s, "Hint", card, {-40, -42}, {360, 84}, 32, kInk), WordIDs::FreeSpinHint);
    // No word is bound to this button, because a TextLocalized on it would compete with the entry,
    // which writes the label itself through timeTxt.
    eng::GameObject* spin = labelledButton(s, "ButtonSpin", card, {280, 0}, {280, 110}, "ui/btn_green", std::nullopt,
                                           [ref] { if (ref) ref->onClick(); });
    entry->btn = spin->getComponent<ShrinkButton>();
    // Relies on labelledButton naming its label "Text"; a rename there has to be repeated here.
    entry->timeTxt = spin->find("Text")->getComponent<eng::Text>();
    eng::GameObject* mark = picture(s, "Notification", card, {400, 60}, {60, 60}, sprite("ui/mark"))->gameObject();
    mark->addComponent<NotificationIcon>();
    // The mark is left active here, unlike the shop button's mark in build; the entry receives it
    // to switch.
    entry->iconNotification = mark;
    return entry;
}

ResourcesShop* buildPack(eng::Scene& s, eng::GameObject* panel, const BoostShopHud::Pack& pack, eng::Vec2 at,
                         eng::Vec2 wideAt)
{
    const std::string name = "Pack" + std::string(PlayerManager::gameItemName(pack.item));
    eng::GameObject* card = picture(s, name, panel, at, {440, 300}, sprite("ui/pack_card"))->gameObject();
    DeviceOrientationManager::placeOnWideScreens(card, wideAt);
    auto* row = card->addComponent<ResourcesShop>();
    // The row carries its own copy of the pack's item, amount and price, so its click handler
    // needs nothing but the row.
    row->gameItem = pack.item;
    row->value = pack.value;
    row->diamond = pack.diamond;
    const eng::Ref<ResourcesShop> ref = row;
    picture(s, "Icon", card, {0, 72}, {130, 130}, itemSprite(pack.item));
    row->txt = text(s, "Amount", card, {0, -25}, {400, 56}, 42, kInk, {}, true);
    eng::GameObject* buy = button(s, "ButtonBuy", card, {0, -100}, {300, 90}, "ui/btn_blue", [ref] {
        if (ref) ref->onClick();
    });
    picture(s, "Diamond", buy, {-80, 3}, {56, 56}, itemSprite(Item::diamond));
    // Amount and price are created without words; the row gets both texts to fill from its values.
    row->txtBtn = text(s, "Price", buy, {30, 3}, {140, 60}, 40, kWhite, {}, true);
    return row;
}

eng::GameObject* buildDialogShop(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, DialogShop::kName, parent);
    auto* shop = root->addComponent<DialogShop>();
    const eng::Ref<DialogShop> ref = shop;
    eng::GameObject* panel = framedPanel(s, root, kShopSize, "ui/dialog_shop", WordIDs::HudShop, 58,
                                         [ref] { if (ref) ref->onClose(); }, kShopWideSize)
                                 .panel;
    // The diamonds held, in the header, while the HUD's own counter hides.
    const float header = headerAt(kShopSize.y, kShopSize.y);
    // The second argument stays the tall height, just as in framedPanel, so the diamond counter
    // lines up with the wide title and close button.
    const float wideHeader = headerAt(kShopWideSize.y, kShopSize.y);
    const float wideLeft = -kShopWideSize.x / 2;
    DeviceOrientationManager::placeOnWideScreens(
        picture(s, "DiamondIcon", panel, {-400, header}, {70, 70}, itemSprite(Item::diamond))->gameObject(),
        {wideLeft + 90, wideHeader});
    shop->diamondTxt = text(s, "Diamonds", panel, {-270, header}, {170, 70}, 42, kWhite, "0", true);
    // Left alignment keeps the first digit 10 units from the icon however long the number grows:
    // the icon ends at x = -365 and the text box starts at -355. The wide positions keep the same
    // gap.
    shop->diamondTxt->setAlignment(eng::TextAnchor::MiddleLeft);
    DeviceOrientationManager::placeOnWideScreens(shop->diamondTxt->gameObject(), {wideLeft + 220, wideHeader});

    buildFreeShop(s, panel);
    // Two columns on a tall screen, three on a wide one.
    for (std::size_t i = 0; i < BoostShopHud::kPacks.size(); ++i) {
        // Index i fills the rows from left to right, and the integer division gives the row. Index
        // 3 lands at (230, -190) on a tall screen, the right of the second row, and at x = -470 on
        // a wide one, the left of the second row. The steps of 460 by 320 leave 20 units between
        // cards of 440 by 300.
        const float x = i % 2 == 0 ? -230.0f : 230.0f;
        const float y = 130.0f - 320.0f * static_cast<float>(i / 2);
        const float wideX = -470.0f + 470.0f * static_cast<float>(i % 3);
        // Rows start 500 below the header's middle and are 315 apart, so cards 300 high leave a
        // gap of 15. Index 3 sits 815 below the header. Changing the card height or the free-spin
        // card means working out these offsets again.
        const float wideY = headerAt(kShopWideSize.y, kShopSize.y) - 500.0f - 315.0f * static_cast<float>(i / 3);
        buildPack(s, panel, BoostShopHud::kPacks[i], {x, y}, {wideX, wideY});
    }
    return root;
}

eng::GameObject* buildDialogRandomItem(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, DialogRandomItem::kName, parent);
    auto* wheel = root->addComponent<DialogRandomItem>();
    const eng::Ref<DialogRandomItem> ref = wheel;
    const Framed framed = framedPanel(s, root, {860, 1100}, "ui/dialog_wheel", WordIDs::FreeSpin, 52, [ref] {
        if (ref) ref->onCloseClick();
    });
    eng::GameObject* panel = framed.panel;
    // The dialog gets the header's close button as well as the skip button below, so that it can
    // control the two separately; both call onCloseClick.
    wheel->btnClose = framed.close;
    // Created before the item so that the rays are drawn behind it.
    picture(s, "Rays", panel, {0, 140}, {600, 600}, sprite("ui/rays"));
    // Icon and amount share one parent, which lets the dialog treat the prize as a single object
    // through ItemPanel.
    eng::GameObject* item = UiParts::box(s, "ItemPanel", panel, {0, 140}, {400, 400});
    wheel->ItemPanel = item;
    wheel->icon = picture(s, "Icon", item, {0, 40}, {220, 220}, itemSprite(Item::coin));
    wheel->txt = text(s, "Amount", item, {0, -115}, {340, 80}, 60, kInk, {}, true);

    // The claim panel of the video reward; claims pay at once now, so it stays hidden.
    eng::GameObject* unused = UiParts::box(s, "Panel1", panel, {0, -330}, {800, 300});
    unused->setActive(false);
    wheel->panel1 = unused;
    eng::GameObject* claim = UiParts::box(s, "Panel2", panel, {0, -340}, {800, 320});
    labelledButton(s, "ButtonX3", claim, {0, 80}, {480, 140}, "ui/btn_green", WordIDs::ClaimX3,
                   [ref] { if (ref) ref->onX3Click(); });
    // Wide enough for the longest language's word for "skip".
    labelledButton(s, "ButtonX1", claim, {-160, -85}, {300, 100}, "ui/btn_blue", WordIDs::ClaimX1,
                   [ref] { if (ref) ref->onX1Click(); });
    wheel->btnClose2 = labelledButton(s, "ButtonClose2", claim, {160, -85}, {300, 100}, "ui/btn_grey", WordIDs::Skip,
                                      [ref] { if (ref) ref->onCloseClick(); });
    // The claim buttons start hidden; the dialog holds their parent as panel2.
    claim->setActive(false);
    wheel->panel2 = claim;
    return root;
}

void add(std::string_view path, eng::Template::Builder builder)
{
    // One owned copy of the path serves as both the registry key and the template's own name, so
    // the two cannot differ.
    const std::string p(path);
    eng::Resources::registerTemplate(p, eng::Template(p, std::move(builder)));
}

eng::RectTransform* onRightEdge(eng::GameObject* go, eng::Vec2 at, eng::Vec2 wideAt)
{
    eng::RectTransform* rect = eng::RectTransform::of(go);
    // Both anchors sit at the middle of the parent's right edge, so positions count from there:
    // (-135, 560) means 135 to the left and 560 up. This replaces the {0, 0} the buttons are
    // created with.
    rect->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect->setAnchoredPosition(at);
    // A fixed-size button sees no size change when the screen turns: it looks once a second.
    DeviceOrientationManager::placeOnWideScreens(go, wideAt);
    return rect;
}

} // namespace

void BoostShopHud::registerTemplates()
{
    // build asks for the booster dialog under this same kDialogBoost path, so both places have to
    // use the one constant.
    add(kDialogBoost, buildDialogBoost);
    add(DialogShop::kTemplatePath, buildDialogShop);
    add(DialogRandomItem::kTemplatePath, buildDialogRandomItem);
}

BoostShopHud::Built BoostShopHud::build(eng::Scene& scene, eng::GameObject* hud)
{
    Built built;
    // Without a HUD object nothing is created and the default Built goes back.
    if (!hud) return built;

    eng::GameObject* boostObject =
        picture(scene, "BtnBoost", hud, {0, 0}, {230, 120}, sprite("ui/boost_plate"))->gameObject();
    onRightEdge(boostObject, kBoostButtonAt, kBoostButtonWideAt);
    // Looked up after onRightEdge, which sets the wide placement. On a wide screen the 230 by 120
    // plate shrinks to about 143 by 74; if the component is absent, the scales are left alone.
    if (auto* layout = boostObject->getComponent<DeviceOrientationManager>()) {
        layout->portraitScale = 1.0f;
        layout->landscapeScale = kBoostButtonWideScale;
    }
    auto* boost = boostObject->addComponent<BtnBoost>();
    built.boost = boost;
    boost->dialogBoost = eng::Resources::loadTemplate(std::string(kDialogBoost));
    const eng::Ref<BtnBoost> boostRef = boost;
    boostObject->addComponent<ShrinkButton>()->onClick().addListener([boostRef] {
        if (boostRef) boostRef->startBoost();
    });
    // The offer and the countdown fill the same area of the plate, so only one should be visible
    // at a time. The offer shows first, the countdown is switched off below, and BtnBoost gets
    // them as panel1 and panel2.
    eng::GameObject* offer = UiParts::box(scene, "Offer", boostObject, {0, 0}, {230, 120});
    picture(scene, "Icon", offer, {-62, 3}, {84, 84}, sprite("ui/boost_bolt"));
    text(scene, "Times", offer, {42, 22}, {120, 56}, 46, kWhite, "x2", true);
    eng::Text* boostLabel = text(scene, "Label", offer, {42, -25}, {130, 40}, 30, kWhite, "Boost");
    // The English word is only the starting text; the id tells TextLocalized which word belongs
    // here. "x2" above has no id and reads the same in every language.
    boostLabel->gameObject()->addComponent<TextLocalized>()->id = WordIDs::HudBoost;
    boost->panel1 = offer;
    eng::GameObject* countdown = UiParts::box(scene, "Countdown", boostObject, {0, 0}, {230, 120});
    boost->timeTxt = text(scene, "Time", countdown, {0, 16}, {206, 54}, 34, kWhite, {}, true);
    boost->progress = boostBar(scene, countdown, {0, -30}, {190, 22});
    countdown->setActive(false);
    boost->panel2 = countdown;

    eng::GameObject* shopObject = picture(scene, "BtnShop", hud, {0, 0}, {150, 150}, sprite("ui/shop_button"))->gameObject();
    onRightEdge(shopObject, kShopButtonAt, kShopButtonWideAt);
    auto* shop = shopObject->addComponent<BtnShop>();
    built.shop = shop;
    const eng::Ref<BtnShop> shopRef = shop;
    shopObject->addComponent<ShrinkButton>()->onClick().addListener([shopRef] {
        if (shopRef) shopRef->onClick();
    });
    eng::Text* shopLabel = text(scene, "Label", shopObject, {0, -50}, {86, 26}, 24, kWhite, "Shop", true);
    shopLabel->gameObject()->addComponent<TextLocalized>()->id = WordIDs::HudShop;
    eng::GameObject* mark = picture(scene, "Notification", shopObject, {52, 52}, {52, 52}, sprite("ui/mark"))->gameObject();
    mark->addComponent<NotificationIcon>();
    // Hidden until BtnShop, which receives it just below, switches it on.
    mark->setActive(false);
    shop->iconNotification = mark;

    // Drawn under the dialogs: an open dialog covers the buttons.
    if (eng::GameObject* firstDialog = hud->find("DialogUpgrade")) {
        // The index is read once, before either move. If the dialog stands at 5, the shop button
        // takes 5 and pushes it to 6; the booster then takes 5, leaving the shop at 6 and the
        // dialog at 7. The dialog has to be a direct child of the HUD for its index to count among
        // the buttons' siblings. Without such a dialog the buttons stay where they were created.
        const int at = firstDialog->transform().siblingIndex();
        shopObject->transform().setSiblingIndex(at);
        boostObject->transform().setSiblingIndex(at);
    }
    return built;
}
