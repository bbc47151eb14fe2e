// A decorative car that drives a fixed path round the town, resting 5 s at the start of
// each lap.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

#include <vector>

class CarDoPath : public eng::Component {
public:
    // The path's points in world space; the lap runs from the first to the last.
    std::vector<eng::Vec3> waypoints;
    // The path tween, made from the points when the car starts; it laps for ever.
    eng::TweenPtr doTweenPath;
    // Seconds of one lap.
    float duration = 30.0f;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    const eng::Sprite* typeA = nullptr;
    const eng::Sprite* typeB = nullptr;
    eng::Ref<eng::GameObject> wheelTire;

    static constexpr float kPauseSeconds = 5.0f;

    // A waypoint reached: face the leg that starts there; at the last one, rest.
    void wayStep(int index);
    // The lap is done: rest before the next.
    void onComplete();
    void fixAngel(eng::Vec2 toward);
    eng::Routine runPause();

protected:
    void start() override;
    void onDestroy() override;
};
