// The way every dialog opens under the HUD root: at most one copy by name, built from its
// template at the root's origin.
#pragma once

#include "platform/GameObject.h"

#include <string>

class DialogHost {
public:
    // The dialog's object, or none when there is no HUD root, a child of that name exists,
    // or the template is missing.
    static eng::GameObject* open(const std::string& name, const std::string& templatePath);
    // A dialog counts as open while the HUD root has a child of its name.
    static bool isOpen(const std::string& name);

    // open, then the dialog's component; a template without it is removed again.
    template <class T>
    static T* open(const std::string& name, const std::string& templatePath)
    {
        eng::GameObject* go = open(name, templatePath);
        if (!go) return nullptr;
        if (T* component = go->getComponent<T>()) return component;
        discard(go, templatePath);
        return nullptr;
    }

private:
    static void discard(eng::GameObject* go, const std::string& templatePath);
};
