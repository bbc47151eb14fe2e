// The marker over a building that shows which input it is short of.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class Nofi : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> icon;

    void setIcon(const eng::Sprite* sprite)
    {
        if (eng::SpriteRenderer* r = icon.get()) r->setSprite(sprite);
    }
};
