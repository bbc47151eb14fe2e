// Runs every live tween once per frame and finds tweens by target for kill, pause and play.
#pragma once

#include "platform/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class GameObject;

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine the tween builders add to: the one installed last, else a process-wide one.
    static TweenEngine& current();

    // Takes a new tween; it starts counting at the next update pass.
    TweenPtr add(TweenPtr tween);
    // A new frame begins: tweens made since the last pass count from this frame on.
    void newFrame();
    // One frame: scaled tweens advance by deltaTime, real-time ones by unscaledDeltaTime.
    void update(float deltaTime, float unscaledDeltaTime);

    // Kills every tween of the target, optionally completing each first; returns how many.
    int kill(const void* target, bool complete = false);
    int pause(const void* target);
    int play(const void* target);
    int restart(const void* target);
    // Every tween of a target (live ones only), in creation order.
    std::vector<TweenPtr> tweensOf(const void* target) const;
    bool isTweening(const void* target) const;
    // The object went away: its tweens die without completing, so nothing touches it again.
    void objectDestroyed(const GameObject* owner);
    void killAll(bool complete = false);
    std::size_t activeCount() const;

private:
    void compact();

    std::vector<TweenPtr> tweens_;
    // Each tween's target, side by side, so a search by target reads one list.
    std::vector<const void*> targets_;
    bool updating_ = false;
    // A tween was added since the last new frame: one may still be marked fresh.
    bool freshAdded_ = false;
};

} // namespace eng
