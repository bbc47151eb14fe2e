/*
 * Builds dialog parts out of engine objects and opens and closes finished dialogs under the HUD
 * root. The builders stack: a button is a picture with a press component and, if labelled, a text
 * child. The fades work on the canvas group that dialogRoot adds, so a root made another way needs
 * its own group to fade.
 */
#include "foundation/SideUi.h"

#include "foundation/ShrinkButton.h"
#include "foundation/UIControl.h"
#include "foundation/UiParts.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"

namespace {
constexpr eng::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kFadeSeconds = 0.3f;
} // namespace

eng::GameObject* SideUi::dialogRoot(eng::Scene& s, const std::string& name, eng::GameObject* parent)
{
    eng::GameObject* root = s.createObject(name, parent);
    eng::RectTransform::of(root)->stretchToParent();
    root->addComponent<eng::Image>()->setColor(kDim);
    root->addComponent<eng::CanvasGroup>();
    return root;
}

eng::Image* SideUi::picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                            eng::Vec2 size, const std::string& sprite)
{
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    image->setSprite(eng::ResourceImages::load(sprite));
    return image;
}

eng::GameObject* SideUi::button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                                eng::Vec2 size, const std::string& sprite, const std::string& label,
                                std::function<void()> onClick, float fontSize)
{
    eng::GameObject* go = picture(s, name, parent, at, size, sprite)->gameObject();
    auto* b = go->addComponent<ShrinkButton>();
    // An empty callback adds no listener, so the button still shrinks but does nothing until the
    // caller attaches one.
    if (onClick) b->onClick().addListener(std::move(onClick));
    if (!label.empty()) {
        eng::Text* t = text(s, "Text", go, {0.0f, 0.0f}, size, fontSize, kWhite, label);
        t->setBold(true);
        t->setShrinkToFit(true);
        // The label covers the whole button, so it must let touches through to the sprite beneath.
        t->setRaycastTarget(false);
    }
    return go;
}

eng::Text* SideUi::text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at, eng::Vec2 size,
                        float fontSize, eng::Color colour, std::string str)
{
    return UiParts::label(s, name, parent, at, size, fontSize, colour, std::move(str));
}

eng::GameObject* SideUi::showUnderHud(const char* name, const char* templatePath, int index)
{
    UIControl* hud = UIControl::instane.get();
    if (!hud) return nullptr;
    eng::GameObject* root = hud->gameObject();
    eng::GameObject* dialog = root->find(name);
    if (!dialog) {
        dialog = root->scene().instantiate(eng::Resources::loadTemplate(templatePath), root);
        if (!dialog) return nullptr;
        // The lookup above goes by this name; without it, a template named differently would be
        // instantiated again on the next call.
        dialog->setName(name);
        dialog->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    } else {
        dialog->setActive(true);
    }
    // Index 0 gives sibling position 1, just after the first child; a negative index leaves the
    // order alone.
    if (index >= 0) dialog->transform().setSiblingIndex(index + 1);
    return dialog;
}

void SideUi::fadeIn(eng::GameObject& dialog)
{
    auto* group = dialog.getComponent<eng::CanvasGroup>();
    if (!group) return;
    group->setAlpha(0.0f);
    // Real time keeps the fade running while game time is paused or scaled.
    eng::Tweens::fade(*group, 1.0f, kFadeSeconds)->setRealTime();
}

void SideUi::fadeOutAndDestroy(eng::GameObject& dialog)
{
    auto* group = dialog.getComponent<eng::CanvasGroup>();
    // The dialog may be destroyed by other code during the fade, so the completion callback holds
    // a Ref and checks it instead of keeping the reference.
    eng::Ref<eng::GameObject> ref = &dialog;
    // With no group there is nothing to fade, so the dialog goes at once.
    if (!group) {
        dialog.scene().destroy(&dialog);
        return;
    }
    eng::Tweens::fade(*group, 0.0f, kFadeSeconds)->setRealTime().onComplete([ref] {
        if (eng::GameObject* go = ref.get()) go->scene().destroy(go);
    });
}
