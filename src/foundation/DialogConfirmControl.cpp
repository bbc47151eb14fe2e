/*
 * Runs one yes-or-no question from its fade-in to its destruction. The setters fill in texts,
 * pictures and actions once the dialog is open, and start raises the shared flag
 * SettingLoad::isShowingDialogConfirm. Either answer lowers that flag, runs its action if there is
 * one and ends in closeWithFade. From there closing_ turns further answers away while the fade
 * runs.
 */
#include "foundation/DialogConfirmControl.h"

#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/CanvasGroup.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

namespace {

// Null for an index outside the list: with three sprites, 0 to 2 give a sprite, -1 and 3 give
// null. The sign is tested before the cast, since a negative index would become a huge
// std::size_t.
const eng::Sprite* spriteAt(const std::vector<const eng::Sprite*>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

} // namespace

void DialogConfirmControl::setAction(std::function<void()> y, std::function<void()> n)
{
    actionYes = std::move(y);
    actionNo = std::move(n);
    // The member is tested, not n, which has just been moved from.
    if (!actionNo)
        if (eng::GameObject* no = buttonNo.get()) no->setActive(false);
}

void DialogConfirmControl::setTitle(const std::string& str)
{
    if (eng::Text* t = title.get()) t->setText(str);
}

void DialogConfirmControl::setText(const std::string& str)
{
    if (eng::Text* t = content.get()) t->setText(str);
}

void DialogConfirmControl::setVisiableButtonClose(bool isShow)
{
    if (eng::GameObject* close = buttonClose.get()) close->setActive(isShow);
}

void DialogConfirmControl::setButton(eng::GameObject* button, eng::Text* label, eng::Image* icon,
                                     const std::string& text, int iconIndex, int bgIndex)
{
    if (label) label->setText(text);
    UIControl* hud = UIControl::instane.get();
    if (icon) {
        const eng::Sprite* sprite = hud ? spriteAt(hud->iconList, iconIndex) : nullptr;
        // When the lookup finds nothing, the icon keeps the sprite it has: index 9 in a list of
        // five still shows the template's picture if there is one, while -1 hides the icon in any
        // case.
        if (sprite) icon->setSprite(sprite);
        // An index the list does not hold leaves an icon without a picture hidden.
        icon->gameObject()->setActive(iconIndex != -1 && icon->sprite());
    }
    if (bgIndex != -1 && button && hud) {
        eng::Image* background = button->getComponent<eng::Image>();
        // The background picture carries its own colour: the template's tint is dropped.
        if (const eng::Sprite* sprite = spriteAt(hud->buttonBgList, bgIndex); background && sprite) {
            background->setSprite(sprite);
            background->setColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
}

void DialogConfirmControl::setButtonYes(const std::string& text, int iconIndex, int bgIndex)
{
    setButton(buttonYes.get(), btnYes_txt.get(), btnYes_icon.get(), text, iconIndex, bgIndex);
}

void DialogConfirmControl::setButtonNo(const std::optional<std::string>& text, int iconIndex, int bgIndex)
{
    if (!text) {
        if (eng::GameObject* no = buttonNo.get()) no->setActive(false);
        return;
    }
    setButton(buttonNo.get(), btnNo_txt.get(), btnNo_icon.get(), *text, iconIndex, bgIndex);
}

void DialogConfirmControl::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    // The canvas group is optional. With one, alpha drops to 0 before the fade to 1 begins;
    // without one, the dialog simply shows at once.
    if (auto* group = getComponent<eng::CanvasGroup>()) {
        group->setAlpha(0.0f);
        eng::Tweens::fade(*group, 1.0f, SettingLoad::durationAnimDialog)->setRealTime();
    }
}

void DialogConfirmControl::onConfirmPostYes()
{
    if (closing_) return;
    // Cleared before the action, so an action that opens another modal dialog keeps its flag
    // and one that does not quit leaves the buildings and the back key working.
    SettingLoad::isShowingDialogConfirm = false;
    // The action may destroy this object. The Ref is then null, and no member is touched after the
    // call.
    const eng::Ref<DialogConfirmControl> self = this;
    if (actionYes) actionYes();
    // An action that loads another scene takes this dialog with it.
    if (self) closeWithFade();
}

void DialogConfirmControl::onConfirmPostNo()
{
    if (closing_) return;
    const eng::Ref<DialogConfirmControl> self = this;
    if (actionNo) actionNo();
    // The flag does not belong to this object, so it is lowered even when the No action has
    // destroyed the dialog; only the fade below needs the dialog alive.
    SettingLoad::isShowingDialogConfirm = false;
    if (self) closeWithFade();
}

void DialogConfirmControl::onClose() { onConfirmPostNo(); }

void DialogConfirmControl::closeWithFade()
{
    // Set before the fade starts, so a tap on a button that is still visible does not run an
    // action again.
    closing_ = true;
    auto* group = getComponent<eng::CanvasGroup>();
    if (!group) {
        scene().destroy(gameObject());
        return;
    }
    // The callback holds a Ref instead of this, because the object can vanish before the fade
    // ends, for instance with its scene.
    eng::Ref<eng::GameObject> self = gameObject();
    eng::Tweens::fade(*group, 0.0f, SettingLoad::durationAnimDialog)
        ->setRealTime()
        .onComplete([self] {
            if (eng::GameObject* go = self.get()) go->scene().destroy(go);
        });
}
