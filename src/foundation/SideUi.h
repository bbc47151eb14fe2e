// Builders and fades shared by the side features' dialogs (rank list, farm, apps, test panel,
// race): a dim full-screen root that fades, a drawn panel, buttons drawn from sprites.
#pragma once

#include "platform/Math.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace eng

class SideUi {
public:
    static constexpr eng::Color kInk{0.16f, 0.12f, 0.08f, 1.0f};
    static constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    // A full-screen root that dims what is behind it, swallows taps and carries a canvas group.
    static eng::GameObject* dialogRoot(eng::Scene& s, const std::string& name, eng::GameObject* parent);
    // An image drawn from a sprite, untinted.
    static eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                               eng::Vec2 size, const std::string& sprite);
    // A press-scale button drawn from a sprite, with a centred label when text is given.
    static eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                                   eng::Vec2 size, const std::string& sprite, const std::string& text,
                                   std::function<void()> onClick, float fontSize = 40.0f);
    static eng::Text* text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                           eng::Vec2 size, float fontSize, eng::Color colour = kInk, std::string str = {});

    // The dialog named `name` under the HUD root: the one there, activated, or a new one from
    // the template; with index 0 or more it goes just above that sibling. None without a HUD root.
    static eng::GameObject* showUnderHud(const char* name, const char* templatePath, int index);

    // Opacity 0, then 1 over 0.3 s of real time (the dialog's canvas group).
    static void fadeIn(eng::GameObject& dialog);
    // Opacity to 0 over 0.3 s of real time, then the dialog is destroyed.
    static void fadeOutAndDestroy(eng::GameObject& dialog);
};
