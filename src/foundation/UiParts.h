// Small builders of UI elements for templates made in code: a sized box, a label, an image.
#pragma once

#include "platform/Math.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Scene;
class Sprite;
class Text;
} // namespace eng

class UiParts {
public:
    // An element of the given size at an anchored position in its parent.
    static eng::GameObject* box(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                                eng::Vec2 size);
    static eng::Text* label(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                            eng::Vec2 size, float fontSize, eng::Color colour, std::string text = {});
    static eng::Image* image(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                             eng::Vec2 size, eng::Color colour);
    // An image that shows a sprite in its own colours.
    static eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                               eng::Vec2 size, const eng::Sprite* sprite);
};
