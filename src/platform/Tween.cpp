/*
 * Moves a transform along a line or a path, or drives a plain value or a hook, over time. Each
 * advance adds its delta to the elapsed time and takes off the delay, then finds the loop and the
 * fraction within it, which applyAt eases and writes. The first step past the delay runs begin,
 * which fixes the start and end unless from() has done so; reaching the total time runs finish.
 * Callbacks may kill, pause or restart the tween, so the flags are tested again after them.
 */
#include "platform/Tween.h"

#include "platform/GameObject.h"

#include <cmath>

namespace eng {

namespace {
// Frame deltas are floats; a sum of them may land a hair before an exact end time.
constexpr double kTimeSlack = 1e-6;
// A step this far (relative) inside its loop's ends is in that loop, whatever the rounding of
// the division that would say so.
constexpr double kInsideLoop = 1e-9;

float lerp(float a, float b, float e) { return a + (b - a) * e; }

float axisOf(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Vec3 withAxis(Vec3 v, int axis, float value) {
    if (axis == 0) v.x = value;
    else if (axis == 1) v.y = value;
    else v.z = value;
    return v;
}

// The curves most tweens use, without the call; the same operations as evaluateEase.
float easeAt(Ease ease, float t) {
    // A fraction that is not a number fails the first test too and gives 0.
    if (ease == Ease::Linear) return !(t > 0.0f) ? 0.0f : (t >= 1.0f ? 1.0f : t);
    if (ease == Ease::OutQuad) {
        if (!(t > 0.0f)) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        const float u = 1.0f - t;
        return 1.0f - u * u;
    }
    return evaluateEase(ease, t);
}
} // namespace

Tween::Tween(const void* target, GameObject* owner, float duration)
    : hasOwner_(owner != nullptr), duration_(duration > 0.0f ? duration : 0.0f), ownerRef_(owner), target_(target),
      owner_(owner) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    // From here on loops_ is -1 (endless) or at least 1.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::setRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    relative_ = relative;
    return *this;
}

// The present value becomes the end and the target the start, written at once: at x 5 with a
// target of 2 it jumps to 2 and runs back to 5 (relative: from 7). setRelative must come before,
// as capture reads it here; captured_ keeps begin from reading the ends again.
Tween& Tween::from() {
    if (captured_) return *this;
    if (channel_ == TweenChannel::Hook) {
        if (makeFrom) {
            makeFrom();
            captured_ = true;
            if (apply) apply(0.0f, 0.0f);
        }
    } else if (channel_ != TweenChannel::Path && channel_ != TweenChannel::LocalPath && channel_ != TweenChannel::Value) {
        capture(true);
        captured_ = true;
        writeChannel(0.0f);
    }
    return *this;
}

void Tween::stepTransform(Transform& transform, TweenChannel channel, Vec3 to, int axis) {
    transform_ = &transform;
    channel_ = channel;
    to_ = to;
    axis_ = static_cast<std::uint8_t>(axis);
}

void Tween::stepPath(Transform& transform, std::vector<Vec3> points, bool local) {
    transform_ = &transform;
    channel_ = local ? TweenChannel::LocalPath : TweenChannel::Path;
    path_.clear();
    path_.reserve(points.size());
    float sum = 0.0f;
    // Each point stores the distance walked up to it, so equal fractions cover equal distances
    // however the points are spaced.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) sum += (points[i] - points[i - 1]).length();
        path_.push_back(PathPoint{points[i], sum});
    }
}

void Tween::stepValue(float from, float to, std::function<void(float)> setter) {
    channel_ = TweenChannel::Value;
    start_.x = from;
    end_.x = to;
    setter_ = std::move(setter);
}

void Tween::capture(bool from) {
    // Value tweens have no transform: it is only read in the cases that have one.
    const Transform* t = transform_;
    Vec3 now;
    switch (channel_) {
    case TweenChannel::LocalPosition: now = t->localPosition(); break;
    case TweenChannel::LocalAxis: now.x = axisOf(t->localPosition(), axis_); break;
    case TweenChannel::LocalScale: now = t->localScale(); break;
    case TweenChannel::LocalRotation: now.x = t->localRotationZ(); break;
    case TweenChannel::Position: now = t->position(); break;
    case TweenChannel::PositionAxis: now.x = axisOf(t->position(), axis_); break;
    case TweenChannel::Hook:
    case TweenChannel::Path:
    case TweenChannel::LocalPath:
    case TweenChannel::Value: return;
    }
    // The single-number channels work in x alone, so to_ must carry its value there whichever axis
    // is moved.
    const Vec3 other = relative_ ? now + to_ : to_;
    start_ = from ? other : now;
    end_ = from ? now : other;
}

void Tween::writeChannel(float e) {
    Transform* t = transform_;
    switch (channel_) {
    case TweenChannel::LocalPosition: t->setLocalPosition(Vec3::lerp(start_, end_, e)); return;
    // The position is read afresh so that the other two axes keep what was set on them meanwhile.
    case TweenChannel::LocalAxis: t->setLocalPosition(withAxis(t->localPosition(), axis_, lerp(start_.x, end_.x, e))); return;
    case TweenChannel::LocalScale: t->setLocalScale(Vec3::lerp(start_, end_, e)); return;
    case TweenChannel::LocalRotation: t->setLocalRotationZ(lerp(start_.x, end_.x, e)); return;
    case TweenChannel::Position: t->setPosition(Vec3::lerp(start_, end_, e)); return;
    case TweenChannel::PositionAxis: t->setPosition(withAxis(t->position(), axis_, lerp(start_.x, end_.x, e))); return;
    case TweenChannel::Path:
    case TweenChannel::LocalPath: writePath(e); return;
    case TweenChannel::Value:
        if (setter_) setter_(lerp(start_.x, end_.x, e));
        return;
    case TweenChannel::Hook: return;
    }
}

void Tween::writePath(float e) {
    if (path_.empty()) return;
    const std::size_t count = path_.size();
    const float total = path_.back().at;
    const float dist = e * total;
    // The search resumes at the segment of the last write, or starts over when the distance has
    // gone back. With points at distances 0, 3 and 10 and e 0.5, dist is 5: the loop stops at
    // segment 1 and the position lies (5 - 3) / 7 along it. Past the total length the last point
    // is used.
    std::size_t seg = pathSegment_ > 0 && pathSegment_ < count && path_[pathSegment_].at < dist ? pathSegment_ : 0;
    while (seg + 1 < count && path_[seg + 1].at < dist) ++seg;
    pathSegment_ = seg;
    Vec3 pos = path_[seg].point;
    if (seg + 1 < count) {
        const float len = path_[seg + 1].at - path_[seg].at;
        pos = len > 0.0f ? Vec3::lerp(path_[seg].point, path_[seg + 1].point, (dist - path_[seg].at) / len)
                         : path_[seg + 1].point;
    }
    if (channel_ == TweenChannel::LocalPath) transform_->setLocalPosition(pos);
    else transform_->setPosition(pos);
    const int n = static_cast<int>(count);
    const auto atOf = [this](int i) { return path_[static_cast<std::size_t>(i)].at; };
    int reached = pathReached_ > 0 && pathReached_ < n && atOf(pathReached_) <= dist + 1e-5f ? pathReached_ : 0;
    while (reached + 1 < n && atOf(reached + 1) <= dist + 1e-5f) ++reached;
    pathReached_ = reached;
    // Waypoints passed since the last write are reported one by one: a long step from distance 2
    // to 10 on such a path reports 1 and then 2.
    if (total <= 0.0f) reached = n - 1;
    // A new loop (or a restart) begins again from the first point.
    if (reached < pathLast_) pathLast_ = -1;
    while (pathLast_ < reached) reachWaypoint(++pathLast_);
}

void Tween::watch(const Object* object) {
    if (!object) return;
    watched_ = object->handleId();
    hasWatched_ = true;
}

Tween& Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    // The steps test this flag instead of the function, so the two must be set together.
    hasOnUpdate_ = static_cast<bool>(onUpdate_);
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onWaypoint(std::function<void(int)> callback) {
    onWaypoint_ = std::move(callback);
    return *this;
}

void Tween::reachWaypoint(int index) {
    if (onWaypoint_ && !killed_) onWaypoint_(index);
}

void Tween::pause() { paused_ = true; }

void Tween::play() { paused_ = false; }

void Tween::restart() {
    if (killed_) return;
    // The delay runs again, but started_ and captured_ are left alone: a started tween keeps its
    // ends and does not fire onStart_ twice.
    elapsed_ = 0.0;
    completedLoops_ = 0;
    completed_ = false;
    paused_ = false;
    fresh_ = false;
    if (captured_ && delay_ <= 0.0f) applyAt(0, 0.0f);
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        // finish kills only with auto-kill on. Setting killed_ below also ends a tween that its
        // completion callback restarted.
        autoKill_ = true;
        this->complete();
    }
    killed_ = true;
}

void Tween::complete() {
    if (killed_ || completed_) return;
    // Nothing to finish on a target that is gone.
    if (!ownerAlive()) {
        killed_ = true;
        return;
    }
    // A tween still in its delay may have no ends yet; begin reads them before finish writes the
    // last value.
    if (!started_) begin();
    if (killed_) return;
    finish();
}

double Tween::totalTime() const {
    // The delay counts once: 0.5 s and three loops of 2 s make 6.5 s. No elapsed time reaches the
    // infinity of an endless tween.
    return loops_ < 0 ? INFINITY : static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::begin() {
    started_ = true;
    // Ends read only now take in whatever moved the target during the delay.
    if (!captured_) {
        captured_ = true;
        if (channel_ != TweenChannel::Hook) capture(false);
        else if (captureStart) captureStart();
    }
    if (onStart_) onStart_();
}

void Tween::applyAt(int loopIndex, float fraction) {
    // Loop types other than Restart run odd loops backwards: fraction 0.25 of loop 1 becomes 0.75.
    // The mirroring comes before the ease, so the way back retraces the same curve.
    const bool forward = loopType_ == LoopType::Restart || loopIndex % 2 == 0;
    const float linear = forward ? fraction : 1.0f - fraction;
    if (channel_ != TweenChannel::Hook) writeChannel(easeAt(ease_, linear));
    else if (apply) apply(evaluateEase(ease_, linear), linear);
}

void Tween::finish() {
    // An endless tween ends as if after one forward loop. With two loops that go there and back,
    // the last is loop 1, which ends at the start value.
    const int lastLoop = loops_ < 0 ? 0 : loops_ - 1;
    completedLoops_ = lastLoop + 1;
    applyAt(lastLoop, 1.0f);
    if (hasOnUpdate_ && !killed_) onUpdate_();
    if (onStepComplete_ && !killed_) onStepComplete_();
    completed_ = true;
    if (onComplete_ && !killed_) onComplete_();
    // The completion callback may have restarted the tween; then it lives on.
    if (autoKill_ && completed_) killed_ = true;
}

void Tween::advance(float dt) {
    if (killed_ || paused_ || completed_) return;
    if (!ownerAlive()) {
        killed_ = true;
        return;
    }
    elapsed_ += dt;
    const double t = elapsed_ - delay_;
    if (t < 0.0) return;
    // Most steps are of a started single run well inside its length: the tests below, in the
    // order and with the values the general step makes them, pick that case out.
    if (started_ && loops_ == 1 && duration_ > 0.0f && elapsed_ + kTimeSlack < totalTime() &&
        t + kTimeSlack < static_cast<double>(duration_) * 0.999999) {
        applyAt(0, static_cast<float>(t / duration_));
        if (hasOnUpdate_ && !killed_) onUpdate_();
        return;
    }
    // Likewise a started loop that stays inside the loop it is in: the general step would
    // find that loop, complete none and apply the same fraction.
    // The loop is found without the division when the time is plainly inside it.
    if (started_ && loops_ != 1 && duration_ > 0.0f && elapsed_ + kTimeSlack < totalTime()) {
        // With a length of 2 and three loops done, the loop spans 6 to 8, and a t of 6.5 gives the
        // fraction 0.25.
        const double loopStart = static_cast<double>(completedLoops_) * duration_;
        const double sinceStart = t + kTimeSlack;
        const bool inside = sinceStart > loopStart * (1.0 + kInsideLoop) &&
                            sinceStart < (loopStart + duration_) * (1.0 - kInsideLoop);
        if (inside || static_cast<int>(std::floor(sinceStart / duration_)) == completedLoops_) {
            applyAt(completedLoops_, static_cast<float>((t - loopStart) / duration_));
            if (hasOnUpdate_ && !killed_) onUpdate_();
            return;
        }
    }
    advanceFrom(t);
}

void Tween::advanceFrom(double t) {
    if (!started_) {
        begin();
        // onStart_ may have killed or paused the tween. The time stays counted in elapsed_, so
        // after play() it goes on from there.
        if (killed_ || paused_) return;
    }
    // A zero-length tween (or an endless one that cannot move) ends at its first update.
    if (duration_ <= 0.0f || elapsed_ + kTimeSlack >= totalTime()) {
        // Loops jumped over at the end are reported but not written, since finish sets the final
        // value. If one step covers all of three loops, two are reported here and the third by
        // finish.
        while (loops_ > 0 && completedLoops_ < loops_ - 1 && !killed_) {
            ++completedLoops_;
            if (onStepComplete_) onStepComplete_();
        }
        if (!killed_) finish();
        return;
    }
    // A single run well inside its length is in its first loop: no division to find out.
    const double sinceStart = t + kTimeSlack;
    // The slack counts a time just short of a boundary as the next loop: with length 1, t
    // 1.9999995 is loop 2. The fraction below is then slightly negative, which easeAt holds to 0
    // for its own two curves.
    const int loopIndex = loops_ == 1 && sinceStart < static_cast<double>(duration_) * 0.999999
                              ? 0
                              : static_cast<int>(std::floor(sinceStart / duration_));
    // A long step passes through the end of each loop it skips: with length 1, going from 0.5 to
    // 2.25 writes and reports the ends of loops 0 and 1, then applies 0.25 of loop 2.
    while (completedLoops_ < loopIndex && !killed_) {
        applyAt(completedLoops_, 1.0f);
        ++completedLoops_;
        if (onStepComplete_) onStepComplete_();
    }
    if (killed_ || paused_ || completed_) return;
    applyAt(loopIndex, static_cast<float>((t - static_cast<double>(loopIndex) * duration_) / duration_));
    if (hasOnUpdate_ && !killed_) onUpdate_();
}

} // namespace eng
