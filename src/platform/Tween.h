// One running animation of a value over time: delay, loops, ease, callbacks, pause and restart.
#pragma once

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class TweenEngine;

// What a tween writes each step. Hook tweens call `apply`; a value tween calls its setter;
// the others step a transform channel in place: most tweens of a frame move, scale or turn
// something, and a call through a hook to the values behind it cost more than the step itself.
enum class TweenChannel : std::uint8_t {
    Hook,
    LocalPosition,
    LocalAxis,
    LocalScale,
    LocalRotation,
    Position,
    PositionAxis,
    Path,
    LocalPath,
    Value,
};

enum class LoopType {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // odd loops run back from the end value to the start value
};

class Tween {
public:
    // Builds a tween that calls `apply` with the eased progress (0 = start, 1 = end).
    // `start` runs once, when the delay has passed, to capture start values.
    Tween(const void* target, GameObject* owner, float duration);

    // Settings; all return the tween so they chain.
    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // loops: how many runs in all; -1 runs without end.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Real time ignores the time scale (dialog fades keep running while the game is paused).
    Tween& setRealTime(bool realTime = true);
    // Interpret the target value as an offset from the start value.
    Tween& setRelative(bool relative = true);
    // Runs from the given value to the current one instead, jumping there at once
    // (call setRelative first when the value is an offset).
    Tween& from();
    // A tween that is not auto-killed stays after completing, so it can be restarted.
    Tween& setAutoKill(bool autoKill);
    Tween& onComplete(std::function<void()> callback);
    Tween& onStepComplete(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onStart(std::function<void()> callback);
    // Path tweens call this with the index of each point they reach, 0 at the start.
    Tween& onWaypoint(std::function<void(int)> callback);

    void pause();
    void play();
    // Back to the start value, delay and loop count; plays even when paused or completed.
    void restart();
    // Stops the tween for good; with complete, it jumps to its end state first and fires
    // its completion callback.
    void kill(bool complete = false);
    // Jumps to the end and fires the completion (then dies when auto-killed).
    void complete();

    bool isActive() const { return !killed_; }
    bool isPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool isRealTime() const { return realTime_; }
    bool isRelative() const { return relative_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int completedLoops() const { return completedLoops_; }
    // Seconds run since creation or the last restart, delay included.
    float elapsed() const { return static_cast<float>(elapsed_); }
    const void* target() const { return target_; }
    GameObject* owner() const { return ownerRef_.get(); }
    // False once the owner object was destroyed.
    bool ownerAlive() const {
        return (!hasOwner_ || ownerRef_.get() != nullptr) && (!hasWatched_ || Object::resolve(watched_) != nullptr);
    }
    Ease ease() const { return ease_; }

    // Hooks the typed tween builders fill in.
    std::function<void()> captureStart;
    std::function<void(float eased, float linear)> apply;
    std::function<void()> makeFrom;
    // Steps a channel of the transform instead of the hooks: from its value when the tween
    // starts to `to` (an offset when relative). Axis channels take to.x and `axis` 0..2.
    void stepTransform(Transform& transform, TweenChannel channel, Vec3 to, int axis = 0);
    // Moves the transform through the points at an even speed, calling the waypoint callback
    // on reaching each one.
    void stepPath(Transform& transform, std::vector<Vec3> points, bool local);
    // Calls the setter with the value between `from` and `to`.
    void stepValue(float from, float to, std::function<void(float)> setter);
    TweenChannel channel() const { return channel_; }
    // The tween also dies when this object (the animated component) is destroyed.
    void watch(const Object* object);
    // Waypoint callback for path builders.
    void reachWaypoint(int index);

    // Advances by dt seconds (the engine picks scaled or real time).
    void advance(float dt);

private:
    friend class TweenEngine;
    void begin();
    // The rest of a step, `t` seconds after the delay ended: the start, loops and the end.
    void advanceFrom(double t);
    void applyAt(int loopIndex, float fraction);
    void writeChannel(float eased);
    void capture(bool from);
    void writePath(float eased);
    void finish();
    double totalTime() const;

    // What every frame's step reads comes first, together.
    bool killed_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool started_ = false;
    // Set on creation: the tween starts counting at the engine pass after the one of its frame.
    bool fresh_ = true;
    bool realTime_ = false;
    bool hasOwner_ = false;
    bool hasWatched_ = false;
    bool hasOnUpdate_ = false;
    TweenChannel channel_ = TweenChannel::Hook;
    std::uint8_t axis_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    int completedLoops_ = 0;
    double elapsed_ = 0.0;
    Ref<GameObject> ownerRef_;
    HandleId watched_;
    Transform* transform_ = nullptr;
    // A channel's values: the start and end of the run (axis channels use x), and `to`.
    Vec3 start_{};
    Vec3 end_{};
    Vec3 to_{};
    const void* target_ = nullptr;
    GameObject* owner_ = nullptr;
    bool relative_ = false;
    bool autoKill_ = true;
    bool captured_ = false;
    // A path channel's points with their distance along the path, and where the last step's
    // scans ended: the distance mostly grows, so the next scan starts there when it may.
    struct PathPoint {
        Vec3 point;
        float at = 0.0f;
    };
    std::vector<PathPoint> path_;
    std::size_t pathSegment_ = 0;
    int pathReached_ = 0;
    int pathLast_ = -1;
    std::function<void()> onUpdate_;
    std::function<void(float)> setter_;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    std::function<void()> onStart_;
    std::function<void(int)> onWaypoint_;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace eng
