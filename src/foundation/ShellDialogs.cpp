/*
 * Builds the loading, language, map, rating and more-apps dialogs, and the two HUD buttons for
 * languages and maps, entirely from code. registerTemplates files a builder under each dialog's
 * path; a builder starts from dialogShape, adds its component to the root and then fills that
 * component's fields with the parts it creates. List dialogs receive a further template for their
 * rows instead of finished rows. buildHudButtons looks up the language template, so
 * registerTemplates has to run first.
 */
#include "foundation/ShellDialogs.h"

#include "foundation/BtnLanguage.h"
#include "foundation/BtnMap.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogApps2.h"
#include "foundation/DialogLanguage.h"
#include "foundation/DialogLoading.h"
#include "foundation/DialogMap.h"
#include "foundation/DialogRate.h"
#include "foundation/ShrinkButton.h"
#include "foundation/TLBannerList.h"
#include "foundation/TextLocalized.h"
#include "foundation/UiParts.h"
#include "foundation/ZelItem.h"
#include "foundation/ZelMain.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"

#include <array>
#include <functional>
#include <string>

namespace {

constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kInk{0.17f, 0.11f, 0.05f, 1.0f};
constexpr eng::Color kHint{0.42f, 0.35f, 0.28f, 1.0f};
// Equal to kWhite in value but used for text on the send and open buttons, so that text can be
// recoloured without touching the pictures.
constexpr eng::Color kOnGreen{1.0f, 1.0f, 1.0f, 1.0f};
// Passed as the colour of the images made by picture, so the sprites show in their own colours.
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Names are relative to the shell folder: "lock" loads "shell/lock". Art from elsewhere, such as
// the map pictures, is loaded directly.
const eng::Sprite* art(const std::string& name) { return eng::ResourceImages::load("shell/" + name); }

// A null sprite is a valid argument: the map entry's icon and the app row's image start that way,
// since their picture depends on the item shown.
eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const eng::Sprite* sprite)
{
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    image->setSprite(sprite);
    return image;
}

eng::Text* label(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                 float fontSize, eng::Color colour = kInk)
{
    return UiParts::label(s, name, parent, at, size, fontSize, colour);
}

// A label that shows a localized text and follows a change of language.
eng::Text* localized(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     float fontSize, WordIDs id, eng::Color colour = kInk)
{
    eng::Text* text = label(s, name, parent, at, size, fontSize, colour);
    // Shows the right words from the start; the id stored on the next line is what a later
    // language change works from.
    text->setText(eng::Localization::current().text(id));
    text->gameObject()->addComponent<TextLocalized>()->id = id;
    return text;
}

// A picture with a ShrinkButton on it. The callback may be empty, which is how hudButton's callers
// first create the object and connect the click once their component is on it.
eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        const eng::Sprite* sprite, std::function<void()> onClick)
{
    eng::GameObject* go = picture(s, name, parent, at, size, sprite)->gameObject();
    auto* pressable = go->addComponent<ShrinkButton>();
    // An empty std::function throws when called, so it is never registered as a listener.
    if (onClick) pressable->onClick().addListener(std::move(onClick));
    return go;
}

// The dim layer over the screen, a frame that takes the landscape layout, and the panel.
struct DialogShape {
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr;
};

// Makes the three layers shared by the dialogs here and returns the two that builders need: the
// root, which carries the dialog component, and the panel, which carries the content. The frame
// between them takes the orientation scaling, so the dim layer keeps covering the whole screen.
DialogShape dialogShape(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 panelSize,
                        const std::string& panelArt)
{
    DialogShape shape;
    shape.root = s.createObject(name, parent);
    eng::RectTransform::of(shape.root)->stretchToParent();
    // This image has a colour but no sprite, and it is stretched to the parent, which gives the
    // dim layer.
    shape.root->addComponent<eng::Image>()->setColor(kDim);
    eng::GameObject* frame = s.createObject("Frame", shape.root);
    eng::RectTransform::of(frame)->stretchToParent();
    auto* layout = frame->addComponent<DeviceOrientationManager>();
    layout->portraitScale = 1.0f;
    // Derived from the panel's height, so changing a dialog's size also adjusts its wide-screen
    // scale.
    layout->landscapeScale = DeviceOrientationManager::wideScreenScale(panelSize.y);
    shape.panel = picture(s, "Panel", frame, {0, 0}, panelSize, art(panelArt))->gameObject();
    return shape;
}

// The close button in the panel's top right corner.
eng::GameObject* closeButton(eng::Scene& s, const DialogShape& shape, std::function<void()> onClose)
{
    // The position is read from the panel, so it follows the panel's size: 820 by 1200 puts the
    // button at 345, 525.
    const eng::Vec2 size = eng::RectTransform::of(shape.panel)->sizeDelta();
    return button(s, "ButtonClose", shape.panel, {size.x / 2 - 65, size.y / 2 - 75}, {96, 96}, art("button_close"),
                  std::move(onClose));
}

// A bold title in the panel's header band, and the close button beside it.
void header(eng::Scene& s, const DialogShape& shape, WordIDs title, std::function<void()> onClose)
{
    const eng::Vec2 size = eng::RectTransform::of(shape.panel)->sizeDelta();
    // The title is moved 30 left and kept 220 narrower than the panel to leave room for the close
    // button. On an 820-wide panel it spans -330 to 270, and the button starts at 297.
    localized(s, "Title", shape.panel, {-30, size.y / 2 - 100}, {size.x - 220, 100}, 54, title)->setBold(true);
    closeButton(s, shape, std::move(onClose));
}

// The rows' parent: a column from the top.
eng::GameObject* column(eng::Scene& s, eng::GameObject* panel, eng::Vec2 at, eng::Vec2 size, float spacing)
{
    eng::GameObject* grid = UiParts::box(s, "grid", panel, at, size);
    auto* layout = grid->addComponent<eng::VerticalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(eng::TextAnchor::UpperCenter);
    return grid;
}

// Wraps a member function as a click callback. The component is held by a Ref that is checked at
// each press, so a press after the component is gone does nothing.
template <class T>
std::function<void()> call(T* component, void (T::*operation)())
{
    return [ref = eng::Ref<T>(component), operation] {
        if (T* target = ref.get()) (target->*operation)();
    };
}

// The only dialog here without a close button: the player cannot dismiss it from the panel. The
// message label starts empty and is handed to the component through txt.
eng::GameObject* buildLoading(eng::Scene& s, eng::GameObject* parent)
{
    DialogShape shape = dialogShape(s, "DialogLoading", parent, {680, 300}, "panel_loading");
    auto* loading = shape.root->addComponent<DialogLoading>();
    picture(s, "Hourglass", shape.panel, {-240, 0}, {110, 130}, art("hourglass"));
    loading->txt = label(s, "Text", shape.panel, {70, 0}, {460, 220}, 40);
    return shape.root;
}

// Builds one row for the language list. It receives only a scene and a parent, so it cannot know
// its language: the label is left empty and the button has no listener yet.
eng::GameObject* buildLanguageRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* row = picture(s, "Language", parent, {0, 0}, {680, 108}, art("row_language"))->gameObject();
    row->addComponent<ShrinkButton>();
    label(s, "text", row, {-30, 3}, {540, 90}, 44)->setShrinkToFit(true);
    return row;
}

// Sets up the picker without any language in it; the component gets the grid and the row template
// and so has what it needs to create the rows.
eng::GameObject* buildLanguage(eng::Scene& s, eng::GameObject* parent)
{
    DialogShape shape = dialogShape(s, "DialogLanguage", parent, {820, 1200}, "panel_language");
    auto* dialog = shape.root->addComponent<DialogLanguage>();
    header(s, shape, WordIDs::Language, call(dialog, &DialogLanguage::Close));
    dialog->grid = column(s, shape.panel, {0, -100}, {680, 920}, 12);
    dialog->itemsPrelad = eng::Template("Language", buildLanguageRow);
    // The default art is the same picture that buildLanguageRow uses, so a row that loses its
    // selection looks like a freshly built one. Change both together.
    dialog->itemColorDefault = art("row_language");
    dialog->itemColorSelected = art("row_language_selected");
    return shape.root;
}

// Builds one empty map cell and connects its parts to the ZelItem on it. The size must stay equal
// to the cell size set on the grid in buildMap.
eng::GameObject* buildMapEntry(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* entry = picture(s, "Map", parent, {0, 0}, {340, 300}, art("map_entry"))->gameObject();
    entry->addComponent<ShrinkButton>();
    auto* item = entry->addComponent<ZelItem>();
    item->icon = picture(s, "Icon", entry, {0, 35}, {300, 190}, nullptr);
    item->nameTxt = label(s, "Name", entry, {0, -105}, {310, 60}, 34);
    item->nameTxt->setShrinkToFit(true);
    eng::GameObject* lock = picture(s, "Lock", entry, {125, 100}, {70, 80}, art("lock"))->gameObject();
    // The lock starts hidden, so an entry looks open until its component shows the lock.
    lock->setActive(false);
    item->lockIcon = lock;
    return entry;
}

// Prepares the map dialog's list: a grid, a cell template and the data for six towns. The cells
// themselves are not created here.
eng::GameObject* buildMap(eng::Scene& s, eng::GameObject* parent)
{
    DialogShape shape = dialogShape(s, DialogMap::kName, parent, {860, 1300}, "panel_map");
    auto* dialog = shape.root->addComponent<DialogMap>();
    header(s, shape, WordIDs::Maps, call(dialog, &DialogMap::onClose));
    eng::GameObject* list = UiParts::box(s, "ZelMain", shape.panel, {0, -60}, {720, 1000});
    auto* zel = list->addComponent<ZelMain>();
    eng::GameObject* grid = UiParts::box(s, "grid", list, {0, 0}, {720, 1000});
    auto* cells = grid->addComponent<eng::GridLayoutGroup>();
    // Two columns take 2 * 340 + 30 = 710 of the 720 available, and six towns make three rows of 3
    // * 300 + 2 * 30 = 960 out of 1000. A seventh town would start a fourth row and pass the
    // bottom of the box.
    cells->setCellSize({340, 300});
    cells->setSpacing({30, 30});
    cells->setColumnCount(2);
    cells->setChildAlignment(eng::TextAnchor::UpperCenter);
    zel->grid = grid;
    zel->itemPrelab = eng::Template("Map", buildMapEntry);
    for (const char* town : {"Hallstead", "Brookmere", "Ashford", "Dunmore", "Kestrel Bay", "Elmridge"}) {
        std::string file;
        // The picture's file name is the town's name in lower case without spaces: "Kestrel Bay"
        // loads "map/kestrelbay". The letter arithmetic yields an int, so the cast is needed to
        // append a character.
        for (char c : std::string(town))
            if (c != ' ') file += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // The entry keeps the town's name as written above, spaces and capitals included, for
        // display.
        zel->listZelBean.push_back({eng::ResourceImages::load("map/" + file), town, false});
    }
    return shape.root;
}

// Builds two pages of the same size on one panel: the star rating, visible at first, and the
// feedback form, hidden. Both are handed to DialogRate through panelRate and panelFeedback.
eng::GameObject* buildRate(eng::Scene& s, eng::GameObject* parent)
{
    DialogShape shape = dialogShape(s, DialogRate::kName, parent, {860, 1060}, "panel_rate");
    shape.root->addComponent<eng::CanvasGroup>();
    auto* dialog = shape.root->addComponent<DialogRate>();
    // The star and quick-answer callbacks copy this reference and test it before use, because they
    // need an extra argument that call cannot pass.
    const eng::Ref<DialogRate> ref = dialog;
    // The close button hangs on the panel, not on a page, so it stays when one page replaces the
    // other.
    closeButton(s, shape, call(dialog, &DialogRate::Close));
    // Must be set before the star loop, which takes star_Unselect as the stars' first picture.
    dialog->star_Unselect = art("star_off");
    dialog->star_Selected = art("star_on");

    eng::GameObject* rate = UiParts::box(s, "panelRate", shape.panel, {0, 0}, {860, 1060});
    localized(s, "Title", rate, {-20, 445}, {620, 150}, 50, WordIDs::RateTitle)->setBold(true);
    localized(s, "Message", rate, {0, 250}, {720, 150}, 40, WordIDs::RateMessage);
    picture(s, "Heart", rate, {0, -230}, {200, 180}, art("rate_heart"));
    // The component has five separate star fields; pointers to them let one loop fill them in
    // order.
    std::array<eng::Ref<eng::Image>*, 5> stars = {&dialog->star1, &dialog->star2, &dialog->star3, &dialog->star4,
                                                  &dialog->star5};
    for (int i = 0; i < 5; ++i) {
        const int number = i + 1;
        // The stars stand at -300, -150, 0, 150 and 300, with 14 units between pictures 136 wide.
        // The callback reports 1 to 5, not the zero-based index.
        eng::GameObject* star = button(s, "Star" + std::to_string(number), rate, {-300.0f + 150.0f * i, 60},
                                       {136, 136}, dialog->star_Unselect, [ref, number] {
                                           if (ref) ref->onRatePress(number);
                                       });
        *stars[static_cast<std::size_t>(i)] = star->getComponent<eng::Image>();
    }
    dialog->panelRate = rate;

    eng::GameObject* feedback = UiParts::box(s, "panelFeedback", shape.panel, {0, 0}, {860, 1060});
    localized(s, "Title", feedback, {-10, 445}, {620, 160}, 42, WordIDs::FeedbackTitle)->setBold(true);
    eng::GameObject* field = picture(s, "InputField", feedback, {0, 180}, {740, 300}, art("field"))->gameObject();
    auto* input = field->addComponent<eng::InputField>();
    eng::Text* typed = label(s, "Text", field, {0, 0}, {690, 260}, 34);
    typed->setAlignment(eng::TextAnchor::UpperLeft);
    eng::Text* hint = localized(s, "Placeholder", field, {0, 0}, {690, 260}, 34, WordIDs::FeedbackHint, kHint);
    // The hint has the same box, size and alignment as the typed text, so typing starts exactly
    // where the hint stood.
    hint->setAlignment(eng::TextAnchor::UpperLeft);
    input->setCharacterLimit(500);
    input->setTextComponent(typed);
    input->setPlaceholder(hint);
    dialog->editText = input;

    const std::array<WordIDs, 4> quick = {WordIDs::FeedbackTooHard, WordIDs::FeedbackTooSlow, WordIDs::FeedbackBug,
                                          WordIDs::FeedbackMoreBuildings};
    for (std::size_t i = 0; i < quick.size(); ++i) {
        const WordIDs id = quick[i];
        // Arranges the four answers in two columns and two rows. For i = 2 the remainder is 0 and
        // i is not below 2, so the chip goes to -188, -185: left column, lower row.
        const eng::Vec2 at{i % 2 == 0 ? -188.0f : 188.0f, i < 2 ? -70.0f : -185.0f};
        eng::GameObject* chip = button(s, "Quick" + std::to_string(i + 1), feedback, at, {360, 96}, art("chip"), [ref, id] {
            // The words are looked up at the press, so the inserted text is in the language
            // current at that moment. Only the id is captured.
            if (ref) ref->addTextToFeedback(eng::Localization::current().text(id));
        });
        localized(s, "Text", chip, {0, 0}, {330, 80}, 34, id)->setShrinkToFit(true);
    }
    eng::GameObject* send = button(s, "ButtonSend", feedback, {0, -380}, {400, 124}, art("button_green"),
                                   call(dialog, &DialogRate::SendDeveloper));
    localized(s, "Text", send, {0, 0}, {360, 100}, 46, WordIDs::Send, kOnGreen)->setBold(true);
    // Hidden once the page is complete; DialogRate gets the page object itself and can show it
    // again.
    feedback->setActive(false);
    dialog->panelFeedback = feedback;
    return shape.root;
}

// Builds one row of the app list, with no picture or name yet. The label spans -240 to 150: it
// starts 18 units after the icon and ends where the button begins, so widening any of the three
// means moving the others.
eng::GameObject* buildAppRow(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* row = picture(s, "App", parent, {0, 0}, {760, 128}, art("app_row"))->gameObject();
    picture(s, "Image", row, {-310, 0}, {104, 104}, nullptr);
    // Large enough to read on a wide screen too, where the list is drawn smaller.
    eng::Text* name = label(s, "Text", row, {-45, 0}, {390, 116}, 40);
    name->setAlignment(eng::TextAnchor::MiddleLeft);
    name->setWrap(true);
    // Wide enough for the longest language's word for "open".
    eng::GameObject* open = button(s, "Button", row, {260, 0}, {220, 90}, art("button_open"), [] {});
    localized(s, "Text", open, {0, 0}, {206, 80}, 40, WordIDs::OpenStore, kOnGreen)->setShrinkToFit(true);
    return row;
}

// Builds the more-apps dialog with an empty column and a row template. Eight rows of 128 with gaps
// of 12 take 1108 of the column's 1120 units.
eng::GameObject* buildApps(eng::Scene& s, eng::GameObject* parent)
{
    DialogShape shape = dialogShape(s, DialogApps2::kName, parent, {860, 1400}, "panel_apps");
    auto* dialog = shape.root->addComponent<DialogApps2>();
    // The banner list is a child of the dialog's root, so it lives and goes with the dialog.
    dialog->tBannerList = s.createObject("TLBannerList", shape.root)->addComponent<TLBannerList>();
    header(s, shape, WordIDs::MoreGames, call(dialog, &DialogApps2::hide));
    dialog->grid = column(s, shape.panel, {0, -90}, {760, 1120}, 12);
    dialog->ItemPrelad = eng::Template("App", buildAppRow);
    return shape.root;
}

// Registers a builder under its full path and names the template after the part behind the first
// slash, so the language template is called "DialogLanguage", like the root its builder creates. A
// path without a slash is used whole.
void add(std::string_view path, eng::Template::Builder builder)
{
    const std::string p(path);
    const auto slash = p.find('/');
    eng::Resources::registerTemplate(p, eng::Template(slash == std::string::npos ? p : p.substr(slash + 1),
                                                      std::move(builder)));
}

// Creates one button of the left-hand column. Slots count from 0 at the top, 135 units apart: slot
// 0 is at y -350 and slot 1 at -485, which leaves 19 between buttons 116 high.
eng::GameObject* hudButton(eng::Scene& s, const char* name, eng::GameObject* hud, int slot, const char* sprite,
                           std::function<void()> onClick)
{
    // The column starts below the counters' strip and the row of counters shown under it.
    eng::GameObject* go = button(s, name, hud, {80.0f, -350.0f - 135.0f * static_cast<float>(slot)}, {116, 116},
                                 art(sprite), std::move(onClick));
    // Both anchors are the HUD's top left corner, so the offsets count right and down from there
    // and hold on any screen size.
    eng::RectTransform::of(go)->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    return go;
}

} // namespace

// The language path is this class's own constant because buildHudButtons loads the same template
// by it; the other paths belong to their dialog classes.
void ShellDialogs::registerTemplates()
{
    add(DialogLoading::kTemplatePath, buildLoading);
    add(kLanguageTemplate, buildLanguage);
    add(DialogMap::kTemplatePath, buildMap);
    add(DialogRate::kTemplatePath, buildRate);
    add(DialogApps2::kTemplatePath, buildApps);
}

// Creates each button without a callback, adds the component that handles the press, then connects
// the two. The returned pointers refer to objects that belong to the HUD.
ShellDialogs::Buttons ShellDialogs::buildHudButtons(eng::Scene& scene, eng::GameObject* hud)
{
    Buttons built;
    built.language = hudButton(scene, "BtnLanguage", hud, 0, "hud_language", {});
    auto* language = built.language->addComponent<BtnLanguage>();
    // The language button is given its dialog's template directly, so that template must already
    // be registered.
    language->dialogLanguage = eng::Resources::loadTemplate(std::string(kLanguageTemplate));
    built.language->getComponent<ShrinkButton>()->onClick().addListener(call(language, &BtnLanguage::ShowDialog));

    built.map = hudButton(scene, "BtnMap", hud, 1, "hud_map", {});
    auto* map = built.map->addComponent<BtnMap>();
    built.map->getComponent<ShrinkButton>()->onClick().addListener(call(map, &BtnMap::onClick));
    return built;
}
