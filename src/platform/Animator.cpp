/*
 * Runs one named state at a time. play() picks the state, resets the clock, shows the first frame
 * and starts the tween; update() then advances the clock, fires the events that fell due and shows
 * the matching frame. A non-looping state that has a length and no tween ends itself in update(),
 * and stop() ends one early; updates then idle until play() wakes them.
 */
#include "platform/Animator.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AnimationState::length() const {
    // 24 frames at 12 per second last 2 seconds. Without frames or a positive rate the latest
    // event sets the length, which is 0 if there are no events.
    if (!frames.empty() && framesPerSecond > 0.0f) return static_cast<float>(frames.size()) / framesPerSecond;
    float last = 0.0f;
    for (const auto& [at, fn] : events) last = std::max(last, at);
    return last;
}

void Animator::addState(const std::string& name, AnimationState state) { states_[name] = std::move(state); }

void Animator::play(const std::string& name) {
    auto it = states_.find(name);
    if (it == states_.end()) {
        if (warned_.insert(name).second)
            Log::warning("Animator on \"" + (gameObject() ? gameObject()->name() : std::string()) + "\" has no state \"" + name + "\"");
        return;
    }
    if (tween_) tween_->kill(false);
    tween_.reset();
    current_ = name;
    currentIt_ = it;
    currentFound_ = true;
    time_ = 0.0f;
    playing_ = true;
    wakeUpdate();
    const AnimationState& s = it->second;
    showFrame(s);
    if (s.tween && gameObject()) tween_ = s.tween(*gameObject());
    for (const auto& [at, fn] : s.events)
        if (at <= 0.0f && fn) fn();
}

void Animator::stop() {
    playing_ = false;
    if (tween_) tween_->kill(false);
    tween_.reset();
}

void Animator::onEnable() {
    if (!default_.empty()) play(default_);
}

void Animator::showFrame(const AnimationState& s) {
    if (s.frames.empty()) return;
    const int n = static_cast<int>(s.frames.size());
    int i = static_cast<int>(std::floor(time_ * s.framesPerSecond));
    // At 12 frames per second, 0.5 s gives index 6; with 4 frames a loop shows frame 2, while a
    // single run holds frame 3.
    i = s.loop ? i % n : std::min(i, n - 1);
    const Sprite* frame = s.frames[static_cast<std::size_t>(i)];
    if (auto* r = getComponent<SpriteRenderer>()) r->setSprite(frame);
    else if (auto* img = getComponent<Image>()) img->setSprite(frame);
}

void Animator::update() {
    if (!playing_) {
        // Nothing moves until the next play().
        idleUpdateUntilWoken();
        return;
    }
    const auto it = currentFound_ ? currentIt_ : states_.find(current_);
    if (it == states_.end()) return;
    const AnimationState& s = it->second;
    const float len = s.length();
    const float before = time_;
    time_ += realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Events between the old and the new time, folding loops.
    for (const auto& [at, fn] : s.events) {
        // play() has already run the events at 0.
        if (at <= 0.0f || !fn) continue;
        if (len > 0.0f && s.loop) {
            // With length 1, an event at 0.5 and a step from 0.9 to 1.6, k takes 0.5 and 1.5; only
            // 1.5 lies past a, so the event fires once.
            const float a = std::fmod(before, len);
            const float b = a + (time_ - before);
            for (float k = at; k <= b; k += len)
                if (k > a) fn();
        } else if (at > before && at <= time_) {
            fn();
        }
        // A callback may have stopped the animator or started another state; going on would show
        // the old state's frame over it.
        if (!playing_ || current_ != it->first) return;
    }
    showFrame(s);
    if (!s.loop && len > 0.0f && time_ >= len && !s.tween) playing_ = false;
}

} // namespace eng
