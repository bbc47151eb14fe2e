#include "platform/Tween.h"

#include "platform/GameObject.h"

#include <cmath>

namespace eng {

namespace {
// Frame deltas are floats; a sum of them may land a hair before an exact end time.
constexpr double kTimeSlack = 1e-6;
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

Tween& Tween::from() {
    if (makeFrom && !captured_) {
        makeFrom();
        captured_ = true;
        if (apply) apply(0.0f, 0.0f);
    }
    return *this;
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
    if (!started_) begin();
    if (killed_) return;
    finish();
}

double Tween::totalTime() const {
    return loops_ < 0 ? INFINITY : static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void Tween::begin() {
    started_ = true;
    if (!captured_) {
        captured_ = true;
        if (captureStart) captureStart();
    }
    if (onStart_) onStart_();
}

void Tween::applyAt(int loopIndex, float fraction) {
    const bool forward = loopType_ == LoopType::Restart || loopIndex % 2 == 0;
    const float linear = forward ? fraction : 1.0f - fraction;
    if (apply) apply(evaluateEase(ease_, linear), linear);
}

void Tween::finish() {
    const int lastLoop = loops_ < 0 ? 0 : loops_ - 1;
    completedLoops_ = lastLoop + 1;
    applyAt(lastLoop, 1.0f);
    if (onUpdate_ && !killed_) onUpdate_();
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
        if (onUpdate_ && !killed_) onUpdate_();
        return;
    }
    // Likewise a started loop that stays inside the loop it is in: the general step would
    // find that loop, complete none and apply the same fraction.
    if (started_ && loops_ != 1 && duration_ > 0.0f && elapsed_ + kTimeSlack < totalTime()) {
        const int loopIndex = static_cast<int>(std::floor((t + kTimeSlack) / duration_));
        if (loopIndex == completedLoops_) {
            applyAt(loopIndex, static_cast<float>((t - static_cast<double>(loopIndex) * duration_) / duration_));
            if (onUpdate_ && !killed_) onUpdate_();
            return;
        }
    }
    advanceFrom(t);
}

void Tween::advanceFrom(double t) {
    if (!started_) {
        begin();
        if (killed_ || paused_) return;
    }
    // A zero-length tween (or an endless one that cannot move) ends at its first update.
    if (duration_ <= 0.0f || elapsed_ + kTimeSlack >= totalTime()) {
        while (loops_ > 0 && completedLoops_ < loops_ - 1 && !killed_) {
            ++completedLoops_;
            if (onStepComplete_) onStepComplete_();
        }
        if (!killed_) finish();
        return;
    }
    // A single run well inside its length is in its first loop: no division to find out.
    const double sinceStart = t + kTimeSlack;
    const int loopIndex = loops_ == 1 && sinceStart < static_cast<double>(duration_) * 0.999999
                              ? 0
                              : static_cast<int>(std::floor(sinceStart / duration_));
    while (completedLoops_ < loopIndex && !killed_) {
        applyAt(completedLoops_, 1.0f);
        ++completedLoops_;
        if (onStepComplete_) onStepComplete_();
    }
    if (killed_ || paused_ || completed_) return;
    applyAt(loopIndex, static_cast<float>((t - static_cast<double>(loopIndex) * duration_) / duration_));
    if (onUpdate_ && !killed_) onUpdate_();
}

} // namespace eng
