/*
 * Builds the confirm dialog and the notice in code, as trees of objects under a given parent, and
 * registers the two builders by path. Small helpers stack up: box places an object, label and
 * picture put a text or an image on a box, and button puts a click handler on a picture. Each
 * builder starts from dialogRoot, adds the dialog's component and hands it references to the parts
 * it works with; clicks travel back to that component through a Ref. Registration has to come
 * before either dialog is opened by its path.
 */
#include "foundation/DialogTemplates.h"

#include "foundation/DialogConfirm.h"
#include "foundation/DialogConfirmControl.h"
#include "foundation/DialogNotEnough.h"
#include "foundation/TextLocalized.h"
#include "foundation/WordIDs.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/ResourceImages.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <functional>

namespace {

// Black at 60 percent opacity, so what lies below stays visible.
constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kInk{0.25f, 0.18f, 0.1f, 1.0f};

// The RectTransform is used without a null test, so createObject has to give each object one.
eng::GameObject* box(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size)
{
    eng::GameObject* go = s.createObject(name, parent);
    eng::RectTransform* rect = eng::RectTransform::of(go);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return go;
}

eng::Text* label(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                 float fontSize, std::string text = {})
{
    // The text is taken by value and moved into the component; when left out, the label starts
    // blank for the dialog to fill in.
    auto* t = box(s, name, parent, at, size)->addComponent<eng::Text>(std::move(text));
    t->setFontSize(fontSize);
    t->setColor(kInk);
    return t;
}

// A label that shows a localized text and follows a change of language.
eng::Text* localized(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                     float fontSize, WordIDs id)
{
    eng::Text* t = label(s, name, parent, at, size, fontSize, eng::Localization::current().text(id));
    t->gameObject()->addComponent<TextLocalized>()->id = id;
    return t;
}

eng::Image* picture(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                    const char* sprite)
{
    auto* image = box(s, name, parent, at, size)->addComponent<eng::Image>();
    // A white tint leaves the sprite's own colours unchanged.
    image->setColor(kWhite);
    image->setSprite(eng::ResourceImages::load(sprite));
    return image;
}

// A button that is a picture of its own, whose click runs the handler.
eng::GameObject* button(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        const char* sprite, std::function<void()> onClick)
{
    eng::GameObject* go = picture(s, name, parent, at, size, sprite)->gameObject();
    // The Button sits on the picture's own object, and that object is returned so that labels and
    // icons can be hung under it.
    go->addComponent<eng::Button>()->onClick().addListener(std::move(onClick));
    return go;
}

// Full-screen dim layer that swallows taps under the dialog.
eng::GameObject* dialogRoot(eng::Scene& s, const char* name, eng::GameObject* parent)
{
    // Stretched anchors and a graphic are what DialogPause::isOnTop looks for in later siblings,
    // so changing either here can make a covered pause dialog count as being on top.
    eng::GameObject* root = s.createObject(name, parent);
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kDim);
    return root;
}

eng::GameObject* buildConfirm(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, DialogConfirm::kName, parent);
    root->addComponent<eng::CanvasGroup>();
    auto* control = root->addComponent<DialogConfirmControl>();
    // The click handlers capture this Ref by value instead of the raw pointer and test it before
    // use, so a click that finds the control gone does nothing.
    eng::Ref<DialogConfirmControl> ref = control;

    eng::GameObject* panel = picture(s, "Panel", root, {0, 0}, {860, 620}, "ui/dialog_confirm")->gameObject();
    control->title = label(s, "Title", panel, {-20, 232}, {700, 80}, 52);
    control->content = label(s, "Content", panel, {0, 40}, {760, 220}, 40);

    // The two answers mirror each other at x -190 and 190: 380 between them less a width of 320
    // leaves a gap of 60.
    control->buttonYes = button(s, "ButtonYes", panel, {-190, -200}, {320, 120}, "ui/button_green", [ref] {
        if (ref) ref->onConfirmPostYes();
    });
    // The long form sets its own labels as it opens: these are the short form's, in the
    // player's language.
    control->btnYes_txt = label(s, "Text", control->buttonYes.get(), {20, 0}, {240, 100}, 44,
                                eng::Localization::current().text(WordIDs::Yes));
    // The icon gets no sprite here. It sits at the left of the button, and the label beside it is
    // shifted 20 to the right to make room.
    control->btnYes_icon = box(s, "Icon", control->buttonYes.get(), {-110, 0}, {70, 70})->addComponent<eng::Image>();

    control->buttonNo = button(s, "ButtonNo", panel, {190, -200}, {320, 120}, "ui/button_red", [ref] {
        if (ref) ref->onConfirmPostNo();
    });
    // A plain label, like the one on the other answer: with a TextLocalized on it, a change of
    // language could overwrite a text the long form has set.
    control->btnNo_txt = label(s, "Text", control->buttonNo.get(), {20, 0}, {240, 100}, 44,
                               eng::Localization::current().text(WordIDs::No));
    control->btnNo_icon = box(s, "Icon", control->buttonNo.get(), {-110, 0}, {70, 70})->addComponent<eng::Image>();

    // Closing has a handler of its own, so the control can tell a dismissal from a "No".
    control->buttonClose = button(s, "ButtonClose", panel, {375, 240}, {90, 90}, "ui/close", [ref] {
        if (ref) ref->onClose();
    });
    return root;
}

eng::GameObject* buildNotice(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, DialogNotEnough::kName, parent);
    auto* notice = root->addComponent<DialogNotEnough>();
    eng::Ref<DialogNotEnough> ref = notice;
    eng::GameObject* panel = picture(s, "Panel", root, {0, 0}, {800, 460}, "ui/dialog_notice")->gameObject();
    // The one part the notice needs a reference to, since its text changes with each use.
    notice->txt = label(s, "Text", panel, {0, 60}, {640, 240}, 42);
    eng::GameObject* ok = button(s, "ButtonOk", panel, {0, -150}, {300, 110}, "ui/button_green", [ref] {
        if (ref) ref->onClose();
    });
    // This label is the same in each notice, so it can follow the language by itself.
    localized(s, "Text", ok, {0, 0}, {280, 100}, 44, WordIDs::Ok);
    return root;
}

} // namespace

void registerDialogTemplates()
{
    // The builders are handed over as functions, to be given a scene and a parent when a dialog is
    // made.
    eng::Resources::registerTemplate(DialogConfirm::kTemplatePath, eng::Template(DialogConfirm::kName, buildConfirm));
    eng::Resources::registerTemplate(DialogNotEnough::kTemplatePath,
                                     eng::Template(DialogNotEnough::kName, buildNotice));
}
