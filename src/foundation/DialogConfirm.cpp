#include "foundation/DialogConfirm.h"

#include "foundation/DialogConfirmControl.h"
#include "foundation/UIControl.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"

DialogConfirmControl* DialogConfirm::show(const std::string& title, const std::optional<std::string>& text,
                                          bool isShowClose, std::function<void()> actionYes,
                                          std::function<void()> actionNo)
{
    UIControl* hud = UIControl::instane.get();
    if (!hud || hud->gameObject()->find(kName)) return nullptr;
    const eng::Template tpl = eng::Resources::loadTemplate(kTemplatePath);
    eng::GameObject* go = tpl ? hud->scene().instantiate(tpl, hud->gameObject()) : nullptr;
    DialogConfirmControl* dialog = go ? go->getComponent<DialogConfirmControl>() : nullptr;
    if (!dialog) {
        if (go) hud->scene().destroy(go);
        eng::Log::warning(std::string("No confirm dialog template at ") + kTemplatePath);
        return nullptr;
    }
    go->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    go->setName(kName);
    dialog->setAction(std::move(actionYes), std::move(actionNo));
    dialog->setTitle(title);
    if (text) dialog->setText(*text);
    dialog->setVisiableButtonClose(isShowClose);
    return dialog;
}

DialogConfirmControl* DialogConfirm::show(const std::string& title, const std::optional<std::string>& text,
                                          bool isShowClose, std::function<void()> actionYes,
                                          std::function<void()> actionNo, const std::string& text1, int iconIndex1,
                                          int bgIndex1, const std::optional<std::string>& text2, int iconIndex2,
                                          int bgIndex2)
{
    DialogConfirmControl* dialog = show(title, text, isShowClose, std::move(actionYes), std::move(actionNo));
    if (!dialog) return nullptr;
    dialog->setButtonYes(text1, iconIndex1, bgIndex1);
    dialog->setButtonNo(text2, iconIndex2, bgIndex2);
    return dialog;
}
