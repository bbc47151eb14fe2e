#include "platform/headless/AudioMixerHeadless.h"

#include <algorithm>

namespace eng {

int AudioMixerHeadless::playRequests(const std::string& group) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const AudioRequest& r) {
        bool playKind = r.kind == AudioRequest::Kind::Play || r.kind == AudioRequest::Kind::PlayAt ||
                        r.kind == AudioRequest::Kind::PlayFollowing;
        return playKind && r.name == group;
    }));
}

void AudioMixerHeadless::finishAll() {
    active_.clear();
    update();
}

bool AudioMixerHeadless::startInstance(const Instance& instance) {
    // Forget the placement of sounds that ended, so a long run does not pile them up.
    std::erase_if(applied_, [&](const auto& entry) { return active_.count(entry.first) == 0; });
    active_.insert(instance.id);
    return true;
}

void AudioMixerHeadless::stopInstance(const Instance& instance) { active_.erase(instance.id); }

bool AudioMixerHeadless::instanceActive(const Instance& instance) const { return active_.count(instance.id) > 0; }

void AudioMixerHeadless::applyInstance(const Instance& instance) {
    Applied a{instance.group->name, gainOf(instance), panOf(instance)};
    for (auto& [id, applied] : applied_)
        if (id == instance.id) {
            applied = a;
            return;
        }
    applied_.emplace_back(instance.id, a);
}

float AudioMixerHeadless::lastGain(const std::string& group) const {
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it)
        if (it->second.group == group) return it->second.gain;
    return -1.0f;
}

float AudioMixerHeadless::lastPan(const std::string& group) const {
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it)
        if (it->second.group == group) return it->second.pan;
    return 0.0f;
}

} // namespace eng
