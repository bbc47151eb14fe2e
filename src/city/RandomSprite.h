// A decoration that shows a random sprite of its list: once at start, or again every few
// seconds.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <vector>

class RandomSprite : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<const eng::Sprite*> list;
    // Seconds between changes; 0 picks once when it starts.
    int timeDelay = 1;
    // Next change, in whole seconds since the scene loaded; the first runs at once.
    int time = 0;

    void showRandom();

protected:
    void start() override;
    void update() override;
};
