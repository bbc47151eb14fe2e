// A town figure walking its path near a built building: its look, facing by the way it walks,
// and now and then a happy bubble.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

#include <vector>

class Wokerimg : public eng::Component {
public:
    // One look: front and back sprites of head and body.
    struct PeopleSprite {
        const eng::Sprite* headF = nullptr;
        const eng::Sprite* bodyF = nullptr;
        const eng::Sprite* headB = nullptr;
        const eng::Sprite* bodyB = nullptr;
    };

    eng::Ref<eng::SpriteRenderer> head;
    eng::Ref<eng::SpriteRenderer> body;
    // The points of its path.
    std::vector<eng::Vec3> waypoints;
    bool FaceInStep = true;
    PeopleSprite peopleSprite;
    // Its path walk; none for a figure that stands.
    eng::TweenPtr doTweenPath;
    bool canShowFace = false;
    std::vector<PeopleSprite> list;
    // Next bubble check, in whole seconds since the scene loaded.
    int time = 0;

    static constexpr int kBubblePeriod = 2;
    static constexpr float kBubbleSize = 0.2f;
    static constexpr eng::Vec3 kBubbleOffset{-0.3f, 0.3f, 0.0f};

    // Starts the walk (nothing without a path).
    void PlayTween();
    // The path starts over from its first point.
    void onComplete();
    // Faces the way it walks on from point index: its back when that way leads up.
    void wayStep(int index);

    // A path walk for a figure: from point to point at speed world units a second, calling
    // the figure's waypoint and end handlers; paused until PlayTween.
    static eng::TweenPtr makePath(Wokerimg& figure, std::vector<eng::Vec3> points, float speed);

protected:
    void start() override;
    void update() override;

private:
    void showLook(bool back);
};
