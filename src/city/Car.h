// A vehicle on the road graph (a ship when isShip is set): sent by a production machine, it
// drives from node to node, pays its coin every 5 s, now and then shows a tap marker that pays
// a bonus, and leaves after its lifetime.
#pragma once

#include "foundation/MouseClickCheck.h"

#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

#include <limits>
#include <optional>

// Aligned to a cache line, so that the engine's flags of the component and the state each
// frame's steps read share the object's first two lines: a town's worth of traffic steps
// through memory a line or two per vehicle.
class alignas(64) Car : public eng::Component {
    // What each frame's steps read comes first, in this order: the update the next two
    // fields, time and clickAble, the fixed step up to the target's position.
    // Game time from which the update looks at the lifetime and the payout again: never
    // later than either is due, so that between the two it only compares a time.
    double nextCheck_ = std::numeric_limits<double>::lowest();
    // The payout second nextCheck_ was planned for: a time set from outside plans again.
    int checkFor_ = 0;

public:
    // Next payout check, in whole seconds since the scene loaded.
    int time = 0;
    bool canMove = true;
    bool clickAble = false;
    float speed = 0.9f;

private:
    bool playing_ = false;
    bool hasTarget_ = false;
    // The target's position, read once per leg: nodes never move.
    eng::Vec2 targetAt_;
    // Game time at which the lifetime ends, once play has started it.
    double leaveAt_ = 0.0;

public:
    // The node the vehicle drives to; the machine sets it to its out point before play.
    eng::Ref<eng::GameObject> target;
    bool canCoin = true;
    int coin = 1;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // Body seen from the front (driving down the screen) and from the back (driving up).
    const eng::Sprite* typeA = nullptr;
    const eng::Sprite* typeB = nullptr;
    // The tap marker; a vehicle without one is never tapped.
    eng::Ref<eng::GameObject> noti;
    bool isShip = false;
    eng::Ref<eng::GameObject> wheelTire;
    MouseClickCheck clickCheck;

    // The cruising speed a tap's burst of speed returns to.
    static constexpr float kSpeed = 0.9f;
    static constexpr int kPayoutPeriod = 5;
    static constexpr float kFastSeconds = 6.0f;

    // Starts a freshly placed vehicle: counts it on the way, faces its target and leaves after
    // timeBreak seconds.
    void play(bool canCoin, int timeBreak, int coin);
    // The tap handler: pays the bonus while the marker is up.
    void OnClick(int button);
    // Sprite, mirror and wheels for a leg toward the point; an angle between the four bands
    // leaves them as they are.
    void fixAngel(eng::Vec2 toward);

    // What a leg's angle shows: the body sprite (true: typeB), the mirror and the wheels' x scale.
    struct Facing {
        bool useTypeB = false;
        bool mirrored = false;
        float wheelScale = 1.0f;
    };
    // The band of an angle from AngleBetweenVector2(target, own position); none between bands.
    static std::optional<Facing> facingFor(float angle);
    // Shows a facing on a body renderer and its wheels; shared with the path cars.
    static void showFacing(const Facing& facing, eng::SpriteRenderer* body, const eng::Sprite* typeA,
                           const eng::Sprite* typeB, eng::GameObject* wheels);

    eng::Routine runFastSpeed();

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    void aimAt(eng::GameObject* node);
    void showMarker(bool shown);
    // Counted off and removed: the end of the lifetime.
    void leave();
    // Whether the main camera shows the vehicle (true without a camera).
    bool inView() const;
    void checkPayout(int now);
    // Sets nextCheck_ from the lifetime's end and the payout second.
    void planChecks();

    eng::Ref<eng::Collider2D> collider_;
};
