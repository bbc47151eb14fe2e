// An emotion bubble over a moving object: follows it for 2.5 s, then shrinks away and goes
// back to its pool.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class MessageFace : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> icon;
    eng::Ref<eng::SpriteRenderer> background;
    eng::Ref<eng::GameObject> target;
    // Offset from the target's position.
    eng::Vec3 addon;

    void setTarget(eng::GameObject* t, eng::Vec3 a);
    void setIcon(const eng::Sprite* i);
    void setBackgroudColor(eng::Color c);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};
