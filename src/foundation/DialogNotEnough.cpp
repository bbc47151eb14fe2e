#include "foundation/DialogNotEnough.h"

#include "foundation/UIControl.h"

#include "platform/Scene.h"
#include "platform/Template.h"

DialogNotEnough* DialogNotEnough::Show(const std::string& str)
{
    UIControl* hud = UIControl::instane.get();
    if (!hud || hud->gameObject()->find(kName)) return nullptr;
    const eng::Template tpl = eng::Resources::loadTemplate(kTemplatePath);
    eng::GameObject* go = tpl ? hud->scene().instantiate(tpl, hud->gameObject()) : nullptr;
    DialogNotEnough* notice = go ? go->getComponent<DialogNotEnough>() : nullptr;
    if (!notice) {
        if (go) hud->scene().destroy(go);
        return nullptr;
    }
    go->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    notice->setText(str);
    go->setName(kName);
    return notice;
}

void DialogNotEnough::setText(const std::string& str)
{
    if (eng::Text* t = txt.get()) t->setText(str);
}

void DialogNotEnough::onClose() { scene().destroy(gameObject()); }
