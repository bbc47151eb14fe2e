#include "platform/TweenEngine.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace eng {

namespace {
// Live engines, newest last; engines may end in any order (tests keep several hosts).
std::vector<TweenEngine*>& engines() {
    static std::vector<TweenEngine*> e;
    return e;
}
} // namespace

TweenEngine::TweenEngine() { engines().push_back(this); }

TweenEngine::~TweenEngine() { std::erase(engines(), this); }

TweenEngine& TweenEngine::current() {
    if (!engines().empty()) return *engines().back();
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::warning("A tween was made with no presentation installed; it will not run");
    }
    static TweenEngine* fallback = [] {
        auto* e = new TweenEngine();
        std::erase(engines(), e);
        return e;
    }();
    return *fallback;
}

TweenPtr TweenEngine::add(TweenPtr tween) {
    if (tween) {
        tween->fresh_ = true;
        freshAdded_ = true;
        tweens_.push_back(tween);
        targets_.push_back(tween->target_);
    }
    return tween;
}

void TweenEngine::newFrame() {
    if (!freshAdded_) return;
    freshAdded_ = false;
    for (const TweenPtr& t : tweens_) t->fresh_ = false;
}

void TweenEngine::update(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    // Tweens added by callbacks during this pass land at the end and wait for the next frame.
    const std::size_t count = tweens_.size();
    bool anyKilled = false;
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        // The tweens live apart on the heap: ask for the one after next while this one steps.
        if (i + 2 < count) __builtin_prefetch(&tweens_[i + 2]->killed_);
        if (t->fresh_) {
            t->fresh_ = false;
            // Nothing to wait for: a zero-length tween ends at its first pass.
            if (t->duration_ > 0.0f || t->delay_ > 0.0f) continue;
        }
        t->advance(t->realTime_ ? unscaledDeltaTime : deltaTime);
        anyKilled = anyKilled || t->killed_;
    }
    updating_ = false;
    // Every tween was looked at: with none killed, nothing to drop. Later ones (added by
    // callbacks) are fresh and cannot have run.
    for (std::size_t i = count; i < tweens_.size() && !anyKilled; ++i) anyKilled = tweens_[i]->killed_;
    if (anyKilled) compact();
}

void TweenEngine::compact() {
    if (updating_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->killed_) continue;
        if (kept != i) {
            tweens_[kept] = std::move(tweens_[i]);
            targets_[kept] = targets_[i];
        }
        ++kept;
    }
    tweens_.resize(kept);
    targets_.resize(kept);
}

int TweenEngine::kill(const void* target, bool complete) {
    int n = 0;
    if (!complete) {
        // Nothing runs on a kill without completing: no copy to walk, and the killed tweens
        // are dropped by the next update pass.
        for (std::size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i] == target && !tweens_[i]->killed_) {
                tweens_[i]->killed_ = true;
                ++n;
            }
        return n;
    }
    // Completion callbacks may add or kill tweens, so walk a copy.
    for (const TweenPtr& t : tweensOf(target)) {
        if (!t->killed_) {
            t->kill(complete);
            ++n;
        }
    }
    compact();
    return n;
}

int TweenEngine::pause(const void* target) {
    const auto found = tweensOf(target);
    for (const TweenPtr& t : found) t->pause();
    return static_cast<int>(found.size());
}

int TweenEngine::play(const void* target) {
    const auto found = tweensOf(target);
    for (const TweenPtr& t : found) t->play();
    return static_cast<int>(found.size());
}

int TweenEngine::restart(const void* target) {
    const auto found = tweensOf(target);
    for (const TweenPtr& t : found) t->restart();
    return static_cast<int>(found.size());
}

std::vector<TweenPtr> TweenEngine::tweensOf(const void* target) const {
    std::vector<TweenPtr> out;
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i] == target && !tweens_[i]->killed_) out.push_back(tweens_[i]);
    return out;
}

bool TweenEngine::isTweening(const void* target) const {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i] == target && !tweens_[i]->killed_ && !tweens_[i]->paused_) return true;
    return false;
}

void TweenEngine::objectDestroyed(const GameObject* owner) {
    if (!owner) return;
    // Only the root of a destroyed tree is reported; its children go with it.
    const Transform& root = owner->transform();
    for (const TweenPtr& t : tweens_) {
        GameObject* o = t->ownerRef_.get();
        // Every object of a destroyed tree is marked as going before it is reported.
        if (t->hasOwner_ && (!o || o == owner || (o->isDestroying() && o->transform().isChildOf(&root)))) t->killed_ = true;
    }
    compact();
}

void TweenEngine::killAll(bool complete) {
    const std::vector<TweenPtr> copy = tweens_;
    for (const TweenPtr& t : copy) t->kill(complete);
    compact();
}

std::size_t TweenEngine::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->killed_; }));
}

} // namespace eng
