// A floating yield text with an item icon: rises over its object for one real second, then
// goes back to its pool.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <string>

class CritTextControler : public eng::Component {
public:
    // How far the text rises, in local units, and over how many real seconds.
    static constexpr float kRise = 100.5f;
    static constexpr float kRiseSeconds = 1.0f;

    eng::Ref<eng::Image> spriteRenderer;
    const eng::Sprite* money = nullptr;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> target;
    // The part that rises.
    eng::Ref<eng::GameObject> panel;
    // The item whose sprite the icon shows; -1 before the first.
    int currentindex = -1;

    eng::GameObject* Target() const { return target.get(); }
    void setTarget(eng::GameObject* t) { target = t; }
    // Shows the sprite of item typeindex, unless it already does (or the item has none).
    void setColor(int typeindex);
    void setText(std::string txt);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
