/*
 * Builds the settings and pause dialogs, and the HUD button that goes with them, as trees of scene
 * objects put together in code. registerTemplates stores one builder function per dialog under
 * that dialog's template path, and the builder makes the dim root, the scaled panel, the header
 * and the rows. Presses reach the dialog components through guarded callbacks made by call, so the
 * widgets hold no bare pointer to a dialog. buildPauseButton works directly on a live HUD and
 * needs no template to place its button.
 */
#include "foundation/SettingsHud.h"

#include "foundation/AppPauseWatcher.h"
#include "foundation/ButtonPause.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogPause.h"
#include "foundation/DialogSetting.h"
#include "foundation/ShrinkButton.h"
#include "foundation/ShrinkToggleButton.h"
#include "foundation/SideUi.h"
#include "foundation/TextLocalized.h"
#include "foundation/UIControl.h"
#include "foundation/UiParts.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <array>
#include <functional>
#include <string>

namespace {

constexpr eng::Color kInk{0.17f, 0.11f, 0.05f, 1.0f};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string art(const char* name) { return std::string("settings/") + name; }

// A label that shows a localized text and follows a change of language.
eng::Text* localized(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     float fontSize, WordIDs id, eng::Color colour)
{
    eng::Text* text = UiParts::label(s, name, parent, at, size, fontSize, colour,
                                     eng::Localization::current().text(id));
    // Translations differ in length, so the font may shrink to keep the text inside the given box.
    text->setShrinkToFit(true);
    // The label takes no pointer hits, so a press on the words reaches the button or row behind
    // them.
    text->setRaycastTarget(false);
    // The text above was already looked up for the current language; the id stored here is what
    // allows it to be looked up again later.
    text->gameObject()->addComponent<TextLocalized>()->id = id;
    return text;
}

// Turns a member function into a callback that can outlive its component. The component is held
// through a Ref and looked up again at each press; when the Ref yields null, the press does
// nothing.
template <class T>
std::function<void()> call(T* component, void (T::*operation)())
{
    return [ref = eng::Ref<T>(component), operation] {
        if (T* target = ref.get()) (target->*operation)();
    };
}

// The dim root, a frame that takes the landscape layout, and the panel on it.
eng::GameObject* panelOn(eng::Scene& s, eng::GameObject* root, eng::Vec2 size, const char* panelArt)
{
    eng::GameObject* frame = s.createObject("Frame", root);
    // The frame fills the root so that the layout component scales it about the whole screen area,
    // and the panel inside scales with it.
    eng::RectTransform::of(frame)->stretchToParent();
    auto* layout = frame->addComponent<DeviceOrientationManager>();
    layout->portraitScale = 1.0f;
    // The wide-screen scale is worked out from the panel's height, so a taller panel needs no
    // tuning here.
    layout->landscapeScale = DeviceOrientationManager::wideScreenScale(size.y);
    return SideUi::picture(s, "Panel", frame, {0.0f, 0.0f}, size, art(panelArt))->gameObject();
}

// Places the title and, if a callback is given, the close button, both measured from the panel's
// centre with top as half its height. For the 860 by 1300 settings panel the title sits at y 565,
// 560 wide, so it ends at x 280; the close button spans 317 to 413 and stays clear of it.
void header(eng::Scene& s, eng::GameObject* panel, float width, float top, WordIDs title, std::function<void()> close)
{
    localized(s, "Title", panel, {0.0f, top - 85.0f}, {width - 300.0f, 100.0f}, 56.0f, title, kInk)->setBold(true);
    // An empty callback means a dialog without a close button, as buildPause asks for.
    if (!close) return;
    SideUi::button(s, "ButtonClose", panel, {width / 2 - 65.0f, top - 75.0f}, {96.0f, 96.0f}, "shell/button_close", "",
                   std::move(close));
}

// A wide button drawn with its icon on the left and a localized label beside it.
eng::GameObject* wideButton(eng::Scene& s, const char* name, eng::GameObject* parent, float y, eng::Vec2 size,
                            const char* sprite, WordIDs text, std::function<void()> onClick)
{
    eng::GameObject* go = SideUi::button(s, name, parent, {0.0f, y}, size, art(sprite), "", std::move(onClick));
    // The offset and the reduced width leave 150 units free on the left for the icon drawn in the
    // sprite and 70 on the right, whatever the button's width: 740 gives a 520-wide label, 600
    // gives 380.
    localized(s, "Text", go, {40.0f, 2.0f}, {size.x - 220.0f, 90.0f}, 46.0f, text, kWhite)->setBold(true);
    return go;
}

using ToggleHandler = void (DialogSetting::*)(bool);

// One row: the setting's icon and name, and the switch that shows it (its "on" picture lies over
// the "off" track and shows while the switch is on).
eng::Toggle* settingRow(eng::Scene& s, DialogSetting* dialog, eng::GameObject* parent, const char* name, float y,
                        const char* icon, WordIDs text, ToggleHandler handler)
{
    eng::GameObject* row = SideUi::picture(s, name, parent, {0.0f, y}, {740.0f, 124.0f}, art("row"))->gameObject();
    SideUi::picture(s, "Icon", row, {-300.0f, 2.0f}, {96.0f, 96.0f}, art(icon))->setRaycastTarget(false);
    eng::Text* label = localized(s, "Text", row, {-40.0f, 2.0f}, {400.0f, 96.0f}, 42.0f, text, kInk);
    label->setAlignment(eng::TextAnchor::MiddleLeft);

    eng::GameObject* track = SideUi::picture(s, "Toggle", row, {255.0f, 2.0f}, {180.0f, 96.0f}, art("toggle_off"))->gameObject();
    // The toggle sits on the track, not on the row, so the switch itself is the control.
    auto* toggle = track->addComponent<ShrinkToggleButton>();
    eng::Image* on = SideUi::picture(s, "Checkmark", track, {0.0f, 0.0f}, {180.0f, 96.0f}, art("toggle_on"));
    on->setRaycastTarget(false);
    // The toggle shows and hides this picture, so the off track beneath never has to change.
    toggle->setGraphic(on);
    // Same guard as in call, written out because these handlers take the new state as an argument.
    toggle->onValueChanged().addListener([ref = eng::Ref<DialogSetting>(dialog), handler](bool isChecked) {
        if (DialogSetting* d = ref.get()) (d->*handler)(isChecked);
    });
    return toggle;
}

// Lays out four switches and three wide buttons. The switches step down by 144 from 400 to -32,
// leaving 20 between rows 124 high; the buttons step by 150 from -220 to -520. The last one ends
// at -582, with the panel's edge at -650, so another row needs a taller panel.
eng::GameObject* buildSetting(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, DialogSetting::kName, parent);
    auto* dialog = root->addComponent<DialogSetting>();
    const eng::Vec2 size{860.0f, 1300.0f};
    eng::GameObject* panel = panelOn(s, root, size, "panel_settings");
    header(s, panel, size.x, size.y / 2, WordIDs::Settings, call(dialog, &DialogSetting::Close));

    // The dialog keeps the returned toggle as well, so it can reach the switch and not just hear
    // from it.
    dialog->toggleMusic = settingRow(s, dialog, panel, "Music", 400.0f, "icon_music", WordIDs::Music,
                                     &DialogSetting::onToggleMusicBG);
    dialog->toggleSoundEffect = settingRow(s, dialog, panel, "SoundEffect", 256.0f, "icon_sound", WordIDs::SoundEffects,
                                           &DialogSetting::onToggleSoundEffect);
    dialog->toggleWeather = settingRow(s, dialog, panel, "Weather", 112.0f, "icon_weather", WordIDs::WeatherSetting,
                                       &DialogSetting::onToggleWeather);
    dialog->toggleFocusCameraBuildDone = settingRow(s, dialog, panel, "FocusCamera", -32.0f, "icon_camera",
                                                    WordIDs::FocusCamera, &DialogSetting::onToggleFocusCameraBuildDone);

    wideButton(s, "ButtonMoreApps", panel, -220.0f, {740.0f, 124.0f}, "button_apps", WordIDs::MoreGames,
               call(dialog, &DialogSetting::onMoreAppClick));
    wideButton(s, "ButtonRate", panel, -370.0f, {740.0f, 124.0f}, "button_rate", WordIDs::RateGame,
               call(dialog, &DialogSetting::rateGame));
    wideButton(s, "ButtonPrivacy", panel, -520.0f, {740.0f, 124.0f}, "button_privacy", WordIDs::PrivacyPolicy,
               call(dialog, &DialogSetting::policy));
    return root;
}

// Same construction as buildSetting, with four buttons 150 apart from 140 down to -310 on a panel
// whose bottom edge is at -450.
eng::GameObject* buildPause(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = SideUi::dialogRoot(s, DialogPause::kName, parent);
    auto* dialog = root->addComponent<DialogPause>();
    const eng::Vec2 size{760.0f, 900.0f};
    eng::GameObject* panel = panelOn(s, root, size, "panel_pause");
    // No close button: resume is the way back.
    header(s, panel, size.x, size.y / 2, WordIDs::Paused, {});
    const eng::Vec2 button{600.0f, 124.0f};
    wideButton(s, "ButtonResume", panel, 140.0f, button, "button_resume", WordIDs::Resume,
               call(dialog, &DialogPause::onResumeClick));
    wideButton(s, "ButtonSetting", panel, -10.0f, button, "button_settings", WordIDs::Settings,
               call(dialog, &DialogPause::onSettingClick));
    wideButton(s, "ButtonRank", panel, -160.0f, button, "button_rank", WordIDs::Ranking,
               call(dialog, &DialogPause::onRankClick));
    wideButton(s, "ButtonExit", panel, -310.0f, button, "button_exit", WordIDs::Exit,
               call(dialog, &DialogPause::onExitClick));
    return root;
}

void add(const char* path, eng::Template::Builder builder)
{
    // The template is named after the part of the path behind the first slash. A path without a
    // slash keeps its full text: find gives npos, and npos + 1 wraps to 0.
    const std::string p(path);
    eng::Resources::registerTemplate(p, eng::Template(p.substr(p.find('/') + 1), std::move(builder)));
}

} // namespace

void SettingsHud::registerTemplates()
{
    add(DialogSetting::kTemplatePath, buildSetting);
    add(DialogPause::kTemplatePath, buildPause);
}

eng::GameObject* SettingsHud::buildPauseButton(eng::Scene& scene, eng::GameObject* hud)
{
    // The right-hand column, under the rank and test panel buttons: the top corners belong to
    // the counters and the booster.
    eng::GameObject* go = SideUi::button(scene, "BtnPause", hud, {0.0f, 0.0f}, {130.0f, 130.0f}, art("hud_pause"), "", {});
    eng::RectTransform* rect = eng::RectTransform::of(go);
    // Both anchors sit at the middle of the right edge, so the offset counts from there. At -100 a
    // 130-wide button ends 35 units inside the screen, whatever its width.
    rect->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect->setAnchoredPosition({-100.0f, -80.0f});
    // The right-hand column of a wide screen.
    DeviceOrientationManager::placeOnWideScreens(go, {-90.0f, -130.0f});
    auto* pause = go->addComponent<ButtonPause>();
    go->getComponent<eng::Button>()->onClick().addListener(call(pause, &ButtonPause::onClick));
    // A HUD root without a UIControl is accepted; the button then works but is not recorded there.
    if (UIControl* control = hud->getComponent<UIControl>()) control->pauseButton = go;
    // Beside it, what opens the pause dialog: leaving the window, or the pause key.
    scene.createObject("PauseWatcher", hud)->addComponent<AppPauseWatcher>();
    return go;
}
