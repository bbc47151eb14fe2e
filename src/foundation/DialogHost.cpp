/*
 * Builds dialogs as children of the HUD root, with the child's name as the only record of what is
 * open. Both open and isOpen search for that name, so renaming an open dialog would let a second
 * copy in.
 */
#include "foundation/DialogHost.h"

#include "foundation/UIControl.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Template.h"

bool DialogHost::isOpen(const std::string& name)
{
    UIControl* hud = UIControl::instane.get();
    return hud && hud->gameObject()->find(name);
}

eng::GameObject* DialogHost::open(const std::string& name, const std::string& templatePath)
{
    UIControl* hud = UIControl::instane.get();
    if (!hud || hud->gameObject()->find(name)) return nullptr;
    const eng::Template tpl = eng::Resources::loadTemplate(templatePath);
    if (!tpl) {
        eng::Log::warning("No dialog template at " + templatePath);
        return nullptr;
    }
    eng::GameObject* go = hud->scene().instantiate(tpl, hud->gameObject());
    if (!go) return nullptr;
    // The position is local, so the dialog sits at the root's origin wherever its template was
    // placed.
    go->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    go->setName(name);
    return go;
}

// Left in place, the named child would make each later open of that dialog return null.
void DialogHost::discard(eng::GameObject* go, const std::string& templatePath)
{
    eng::Log::warning("Dialog template " + templatePath + " lacks its dialog component");
    go->scene().destroy(go);
}
