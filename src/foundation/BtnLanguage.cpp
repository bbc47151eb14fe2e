/*
 * Opens the picker under the HUD root, which also serves as the place to look for one already
 * open.
 */
#include "foundation/BtnLanguage.h"

#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void BtnLanguage::ShowDialog()
{
    UIControl* hud = UIControl::instane.get();
    if (!hud || !dialogLanguage || hud->gameObject()->find(kDialogName)) return;
    eng::GameObject* go = hud->scene().instantiate(dialogLanguage, hud->gameObject());
    if (!go) return;
    go->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // The check above finds an open picker by this name.
    go->setName(kDialogName);
}
