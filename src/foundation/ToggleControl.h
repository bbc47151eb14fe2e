// Swaps a toggle's label icon between its on and off sprites.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

class ToggleControl : public eng::Component {
public:
    eng::Ref<eng::Image> label;
    const eng::Sprite* iconOn = nullptr;
    const eng::Sprite* iconOff = nullptr;

    void onChecked(bool isChecked)
    {
        if (eng::Image* l = label.get()) l->setSprite(isChecked ? iconOn : iconOff);
    }
};
