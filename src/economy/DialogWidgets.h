// Small steps the economy's dialogs share when they fill rows made from templates: texts and
// icons of named children, item sprites, and clearing a panel before it is filled again.
#pragma once

#include "economy/GameItem.h"

#include "platform/GameObject.h"
#include "platform/Sprite.h"

#include <string>
#include <string_view>

class DialogWidgets {
public:
    // The text of the direct or nested child at path; nothing when it is missing.
    static void setChildText(eng::GameObject& parent, std::string_view path, std::string text);
    // The sprite of the image of the child at path.
    static void setChildSprite(eng::GameObject& parent, std::string_view path, const eng::Sprite* sprite);
    // The item's sprite from the player state; none without one.
    static const eng::Sprite* itemSprite(GameItem item);
    // Hides every child of panel now and destroys it at the end of the frame, so a panel
    // refilled in the same frame never shows its old rows.
    static void clearChildren(eng::GameObject& panel);
    // The children of panel that are not being destroyed.
    static int liveChildCount(const eng::GameObject& panel);
};
