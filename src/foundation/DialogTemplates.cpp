#include "foundation/DialogTemplates.h"

#include "foundation/DialogConfirm.h"
#include "foundation/DialogConfirmControl.h"
#include "foundation/DialogNotEnough.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ResourceImages.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <functional>

namespace {

constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr eng::Color kPanel{0.96f, 0.92f, 0.82f, 1.0f};
constexpr eng::Color kInk{0.25f, 0.18f, 0.1f, 1.0f};
constexpr eng::Color kYesColour{0.35f, 0.72f, 0.3f, 1.0f};
constexpr eng::Color kNoColour{0.85f, 0.35f, 0.3f, 1.0f};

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
    auto* t = box(s, name, parent, at, size)->addComponent<eng::Text>(std::move(text));
    t->setFontSize(fontSize);
    t->setColor(kInk);
    return t;
}

// A button with a background image whose click runs the handler.
eng::GameObject* button(eng::Scene& s, const char* name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        eng::Color colour, std::function<void()> onClick)
{
    eng::GameObject* go = box(s, name, parent, at, size);
    go->addComponent<eng::Image>()->setColor(colour);
    go->addComponent<eng::Button>()->onClick().addListener(std::move(onClick));
    return go;
}

// Full-screen dim layer that swallows taps under the dialog.
eng::GameObject* dialogRoot(eng::Scene& s, const char* name, eng::GameObject* parent)
{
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
    eng::Ref<DialogConfirmControl> ref = control;

    eng::GameObject* panel = box(s, "Panel", root, {0, 0}, {860, 620});
    panel->addComponent<eng::Image>()->setColor(kPanel);
    control->title = label(s, "Title", panel, {0, 240}, {760, 80}, 52);
    control->content = label(s, "Content", panel, {0, 60}, {760, 220}, 40);

    control->buttonYes = button(s, "ButtonYes", panel, {-190, -200}, {320, 120}, kYesColour, [ref] {
        if (ref) ref->onConfirmPostYes();
    });
    control->btnYes_txt = label(s, "Text", control->buttonYes.get(), {20, 0}, {240, 100}, 44, "Yes");
    control->btnYes_icon = box(s, "Icon", control->buttonYes.get(), {-110, 0}, {70, 70})->addComponent<eng::Image>();

    control->buttonNo = button(s, "ButtonNo", panel, {190, -200}, {320, 120}, kNoColour, [ref] {
        if (ref) ref->onConfirmPostNo();
    });
    control->btnNo_txt = label(s, "Text", control->buttonNo.get(), {20, 0}, {240, 100}, 44, "No");
    control->btnNo_icon = box(s, "Icon", control->buttonNo.get(), {-110, 0}, {70, 70})->addComponent<eng::Image>();

    control->buttonClose = button(s, "ButtonClose", panel, {390, 270}, {90, 90}, {1, 1, 1, 1}, [ref] {
        if (ref) ref->onClose();
    });
    control->buttonClose->getComponent<eng::Image>()->setSprite(eng::ResourceImages::load("ui/close"));
    return root;
}

eng::GameObject* buildNotice(eng::Scene& s, eng::GameObject* parent)
{
    eng::GameObject* root = dialogRoot(s, DialogNotEnough::kName, parent);
    auto* notice = root->addComponent<DialogNotEnough>();
    eng::Ref<DialogNotEnough> ref = notice;
    eng::GameObject* panel = box(s, "Panel", root, {0, 0}, {800, 460});
    panel->addComponent<eng::Image>()->setColor(kPanel);
    notice->txt = label(s, "Text", panel, {0, 60}, {700, 240}, 42);
    eng::GameObject* ok = button(s, "ButtonOk", panel, {0, -150}, {300, 110}, kYesColour, [ref] {
        if (ref) ref->onClose();
    });
    label(s, "Text", ok, {0, 0}, {280, 100}, 44, "OK");
    return root;
}

} // namespace

void registerDialogTemplates()
{
    eng::Resources::registerTemplate(DialogConfirm::kTemplatePath, eng::Template(DialogConfirm::kName, buildConfirm));
    eng::Resources::registerTemplate(DialogNotEnough::kTemplatePath,
                                     eng::Template(DialogNotEnough::kName, buildNotice));
}
