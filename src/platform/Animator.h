// Named animation states played by name: a sequence of sprites shown on the object's sprite
// renderer or image, or a preset tween; timed events call back into the game.
#pragma once

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/TweenEngine.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

struct AnimationState {
    std::vector<const Sprite*> frames;
    float framesPerSecond = 12.0f;
    bool loop = true;
    // A preset tween made when the state plays (it is killed when another state plays).
    std::function<TweenPtr(GameObject&)> tween;
    // Calls at seconds into the state, once per run (per loop when looping).
    std::vector<std::pair<float, std::function<void()>>> events;
    // Length of a run: the frames, else the largest event time.
    float length() const;
};

class Animator : public Component {
public:
    void addState(const std::string& name, AnimationState state);
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    // Plays from the start; an unknown name is logged once and changes nothing.
    void play(const std::string& name);
    void stop();
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float stateTime() const { return time_; }
    // Played whenever the object is enabled.
    void setDefaultState(const std::string& name) { default_ = name; }
    // Real time keeps UI animations going while the game is paused.
    void setRealTime(bool realTime) { realTime_ = realTime; }

protected:
    void onEnable() override;
    void update() override;

private:
    void showFrame(const AnimationState& s);

    std::map<std::string, AnimationState> states_;
    std::set<std::string> warned_;
    std::string current_;
    // The state current_ names, once a play() found it (states are never removed): the
    // frame step reads it without a look-up by name.
    std::map<std::string, AnimationState>::iterator currentIt_;
    bool currentFound_ = false;
    std::string default_;
    TweenPtr tween_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool realTime_ = false;
};

} // namespace eng
