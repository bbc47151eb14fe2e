// A kite that changes its look each time its animation calls onChange: one look with its
// tail hidden, the other with it shown.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class Kiter : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    const eng::Sprite* typeA = nullptr;
    const eng::Sprite* typeB = nullptr;
    // Optional: shown with typeA, hidden with typeB.
    eng::Ref<eng::GameObject> wooden;
    int count = 1;

    void onChange();
};
