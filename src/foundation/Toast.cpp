/*
 * Builds toasts under the HUD root, stacks them and takes them away again. Each of the public
 * functions obtains a toast object, fills in its texts, calls pushDown to make room and then hands
 * the object to fadeOut, which owns the rest of its life. Standard toasts come from the pool when
 * a Pools instance exists and are switched off after use; those made from a resource are
 * destroyed. With no HUD instance nothing is shown.
 */
#include "foundation/Toast.h"

#include "foundation/Pools.h"
#include "foundation/UIControl.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

namespace {

// Null when the toast has too few children; fill then skips that row, so a template without it
// does no harm.
eng::Text* textOfChild(eng::GameObject& toast, int index)
{
    if (index >= toast.childCount()) return nullptr;
    return toast.child(index)->getComponentInChildren<eng::Text>(true);
}

void fill(eng::Text* text, const std::string& str, eng::Color color)
{
    if (!text) return;
    text->setText(str);
    text->setColor(color);
}

// A test-panel toast made from its resource under the HUD root; none without either.
eng::GameObject* makeFromResource(const char* path)
{
    UIControl* hud = UIControl::instane.get();
    const eng::Template tpl = eng::Resources::loadTemplate(path);
    if (!hud || !tpl) return nullptr;
    // Parented to the HUD root, so the callers can pass toast->parent() to pushDown and reach the
    // older toasts.
    eng::GameObject* toast = hud->scene().instantiate(tpl, hud->gameObject());
    toast->setName("Toast");
    return toast;
}

} // namespace

// Looks at direct children of the HUD and picks them by tag, not by name. The new toast is already
// a child when this runs, so it moves too if its tag contains "Toast": after three standard toasts
// the oldest has gone down 3 * 0.35 = 1.05 units.
void Toast::pushDown(eng::GameObject& hud, float step)
{
    for (eng::Transform* child : hud.transform().children()) {
        if (child->gameObject()->tag().find("Toast") == std::string::npos) continue;
        eng::Vec3 p = child->position();
        p.y -= step;
        child->setPosition(p);
    }
}

void Toast::fadeOut(eng::GameObject& toast, float delay, bool returnToPool)
{
    auto* group = toast.getComponent<eng::CanvasGroup>();
    if (!group) group = toast.addComponent<eng::CanvasGroup>();
    // A reused toast may still have a fade on its group and is transparent after a finished one,
    // so the old tween is stopped before alpha is set back to 1.
    eng::Tweens::kill(group);
    group->setAlpha(1.0f);
    // The toast can be destroyed before the fade ends, for example by its close button, so the
    // callback holds a Ref and checks it.
    const eng::Ref<eng::GameObject> ref = &toast;
    eng::Tweens::fade(*group, 0.0f, kFadeSeconds)->setDelay(delay).onComplete([ref, returnToPool] {
        eng::GameObject* g = ref.get();
        if (!g) return;
        if (returnToPool) g->setActive(false);
        else g->scene().destroy(g);
    });
}

void Toast::show(const std::string& str, eng::Color color)
{
    UIControl* hud = UIControl::instane.get();
    if (!hud) return;
    eng::GameObject* root = hud->gameObject();
    eng::GameObject* toast = nullptr;
    bool pooled = false;
    // The resource is used only when there is no Pools instance. A pool that yields no object
    // means no toast.
    if (Pools* pools = Pools::instane.get()) {
        toast = Pools::GetObjectPool_UI(pools->UI_Toast, pools->toast, "Toast", root);
        if (toast) {
            // A pooled toast still has the position that earlier pushes left it at, so it goes
            // back to the starting point first.
            toast->transform().setLocalPosition({0.0f, 5.0f, 0.0f});
            pooled = true;
        }
    } else if (const eng::Template tpl = eng::Resources::loadTemplate("Tolvane/Toast2")) {
        toast = root->scene().instantiate(tpl, eng::Vec3{0.0f, 0.0f, 0.0f}, root);
        toast->setName("Toast");
    }
    if (!toast) return;

    toast->transform().setAsLastSibling();
    fill(toast->getComponentInChildren<eng::Text>(true), str, color);
    toast->setActive(true);
    pushDown(*root, kStep);
    // The fade comes on top of the 3 s, so a standard toast is gone after 3.5 s.
    fadeOut(*toast, kShowSeconds, pooled);
}

void Toast::showToast2(const std::string& content, eng::Color color_text, eng::Color color_bg, float duration)
{
    eng::GameObject* toast = makeFromResource("Tolvane/Toast3");
    if (!toast) return;
    fill(textOfChild(*toast, 0), content, color_text);
    if (auto* bg = toast->getComponent<eng::Image>()) bg->setColor(color_bg);
    pushDown(*toast->parent(), kStep);
    // Here the fade counts as part of duration: with 2 s the delay is 1.5 s and the 0.5 s fade
    // ends at 2 s.
    fadeOut(*toast, duration - kFadeSeconds, false);
}

void Toast::showToastTwoRow(const std::string& title, const std::string& content, eng::Color color_title,
                            eng::Color color_content, float duration, bool isShowClose)
{
    eng::GameObject* toast = makeFromResource("Tolvane/ToastTwoRow");
    if (!toast) return;
    fill(textOfChild(*toast, 0), title, color_title);
    fill(textOfChild(*toast, 1), content, color_content);
    // The third child, if there is one, is the close button. The listener is added even when the
    // button is hidden.
    if (toast->childCount() > 2) {
        eng::GameObject* close = toast->child(2);
        close->setActive(isShowClose);
        if (auto* button = close->getComponent<eng::Button>()) {
            const eng::Ref<eng::GameObject> ref = toast;
            button->onClick().addListener([ref] {
                if (eng::GameObject* g = ref.get()) g->scene().destroy(g);
            });
        }
    }
    pushDown(*toast->parent(), kStepTwoRow);
    fadeOut(*toast, duration - kFadeSeconds, false);
}
