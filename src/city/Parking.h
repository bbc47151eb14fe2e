// A parking space: now and then its car drives off, or a car of a random look parks.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <vector>

class Parking : public eng::Component {
public:
    bool useListA = true;
    bool useListB = false;
    // The parked car; its object is shown while the space holds a car.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<const eng::Sprite*> listA;
    std::vector<const eng::Sprite*> listB;
    bool ishascar = false;
    // Next check, in whole seconds since the scene loaded.
    int time = 0;

    // A change of state: the parked car leaves, or a car parks in the empty space.
    void toggle();

protected:
    void start() override;
    void update() override;
};
