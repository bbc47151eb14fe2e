// Small builders the economy's HUD parts share: sprites by path or item, pictures, and the
// bold labels that shrink rather than break.
#pragma once

#include "economy/GameItem.h"

#include "platform/Math.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Scene;
class Sprite;
class Text;
} // namespace eng

class HudArt {
public:
    static constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

    static const eng::Sprite* sprite(const std::string& path);
    // The item's picture from the player state, or its icon file without one.
    static const eng::Sprite* itemSprite(GameItem item);
    // An untinted image of the art.
    static eng::Image* picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                               eng::Vec2 size, const eng::Sprite* art);
    // Where the middle of a panel's header band lies, from the panel's centre, when the panel
    // is drawn this high: its art draws the band `tallBand` high at the panel's tall-screen
    // height, and a panel stretched to another height stretches its band with it.
    static float headerMiddle(float height, float tallHeight, float tallBand = 150.0f)
    {
        return height / 2 - tallBand / 2 * height / tallHeight;
    }
    // A label that shrinks to fit its box.
    static eng::Text* text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                           eng::Vec2 size, float fontSize, eng::Color colour, std::string content = {},
                           bool bold = false);
};
