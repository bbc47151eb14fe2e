/*
 * Keeps the state of sounds and music that is common to the backends, which do the actual output
 * through the virtual hooks. A play call reports its request, then begin() looks up the group,
 * starts an instance and adds it to instances_; update() later drops the finished ones and
 * refreshes positioned ones. Instances point into manifest_, so they must be gone before it is
 * replaced. Muting changes only the gain: the sounds go on running and are heard again once
 * unmuted.
 */
#include "platform/AudioMixer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ServiceSlot.h"
#include "platform/headless/AudioMixerHeadless.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioMixer& AudioMixer::current() { return ServiceSlot<AudioMixer, AudioMixerHeadless>::get(); }

void AudioMixer::install(std::unique_ptr<AudioMixer> mixer) {
    ServiceSlot<AudioMixer, AudioMixerHeadless>::set(std::move(mixer));
}

bool AudioMixer::load(const std::string& manifestPath) {
    std::string error;
    AudioManifest m;
    // A list that cannot be read leaves the current sounds and manifest as they were, since
    // start() is not reached.
    if (!AudioManifest::load(manifestPath, m, error)) {
        Log::error("sound list " + manifestPath + " unusable: " + error);
        return false;
    }
    return start(std::move(m));
}

bool AudioMixer::start(AudioManifest m) {
    // Instances and music are stopped while the old manifest still exists, because each instance
    // holds a pointer to one of its groups.
    for (const auto& i : instances_) stopInstance(i);
    instances_.clear();
    stopPlaylist();
    manifest_ = std::move(m);
    ready_ = false;
    // On failure the new manifest stays in place but ready_ stays false, so later play calls
    // return false.
    if (!openOutput()) {
        Log::error("audio output could not be opened; playing no sound");
        return false;
    }
    loadClips();
    // Must be set before the loop, as startPlaylist() refuses while the mixer is not ready.
    ready_ = true;
    for (const auto& p : manifest_.playlists)
        if (p.autoStart) {
            startPlaylist(p.name);
            // Only one playlist can play, so the first one marked autoStart wins.
            break;
        }
    return true;
}

bool AudioMixer::hasSound(const std::string& group) const { return manifest_.findGroup(group) != nullptr; }

bool AudioMixer::play(const std::string& group, float volume) {
    // Reported before any check, so requests that are then refused are seen by onRequest() too,
    // with the volume as given.
    onRequest({AudioRequest::Kind::Play, group, volume, {}, {}});
    return begin(group, volume, false, {}, nullptr);
}

bool AudioMixer::playAt(const std::string& group, Vec3 position, float volume) {
    onRequest({AudioRequest::Kind::PlayAt, group, volume, position, {}});
    return begin(group, volume, true, position, nullptr);
}

bool AudioMixer::playFollowing(const std::string& group, GameObject* target, float volume) {
    onRequest({AudioRequest::Kind::PlayFollowing, group, volume, target ? target->transform().position() : Vec3{},
               target ? target->name() : std::string()});
    // Without a target the sound still plays, but unpositioned: no pan and no distance fade.
    if (!target) return begin(group, volume, false, {}, nullptr);
    return begin(group, volume, true, target->transform().position(), target);
}

bool AudioMixer::begin(const std::string& groupName, float volume, bool positioned, Vec3 position,
                       GameObject* target) {
    if (!ready_) return false;
    const AudioSoundGroup* group = manifest_.findGroup(groupName);
    if (!group) {
        Log::warning("no sound group named " + groupName);
        return false;
    }
    Instance instance;
    instance.id = nextId_++;
    instance.group = group;
    instance.volume = std::clamp(volume, 0.0f, 1.0f);
    instance.positioned = positioned;
    instance.position = position;
    // Kept apart from target, which can become null later when the object is gone.
    instance.following = target != nullptr;
    instance.target = target;
    if (!startInstance(instance)) return false;
    // Sets gain and placement at once rather than at the next update(), so a sound begun on a
    // muted bus gets gain 0.
    applyInstance(instance);
    instances_.push_back(std::move(instance));
    return true;
}

void AudioMixer::stopAll(const std::string& group) {
    onRequest({AudioRequest::Kind::StopAll, group, 1.0f, {}, {}});
    // The predicate also stops the backend's voice; remove_if calls it exactly once per instance.
    auto it = std::remove_if(instances_.begin(), instances_.end(), [&](const Instance& i) {
        if (i.group->name != group) return false;
        stopInstance(i);
        return true;
    });
    instances_.erase(it, instances_.end());
}

int AudioMixer::playingCount(const std::string& group) const {
    int n = 0;
    // Finished instances stay in the list until the next update(), so each one is asked whether it
    // is still active.
    for (const auto& i : instances_)
        if (i.group->name == group && instanceActive(i)) ++n;
    return n;
}

int AudioMixer::soundsPlaying() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(),
                                          [&](const Instance& i) { return instanceActive(i); }));
}

void AudioMixer::muteBus(const std::string& bus) {
    onRequest({AudioRequest::Kind::MuteBus, bus, 1.0f, {}, {}});
    // Muting is a set, not a count: a second mute changes nothing, and one unmute lifts both.
    if (mutedBuses_.insert(bus).second) refreshBus(bus);
}

void AudioMixer::unmuteBus(const std::string& bus) {
    onRequest({AudioRequest::Kind::UnmuteBus, bus, 1.0f, {}, {}});
    if (mutedBuses_.erase(bus) > 0) refreshBus(bus);
}

void AudioMixer::refreshBus(const std::string& bus) {
    for (const auto& i : instances_)
        if (i.group->bus == bus) applyInstance(i);
    if (const AudioPlaylist* p = playingPlaylist(); p && p->bus == bus) applyMusic();
}

void AudioMixer::mutePlaylists() {
    onRequest({AudioRequest::Kind::MutePlaylists, {}, 1.0f, {}, {}});
    playlistsMuted_ = true;
    applyMusic();
}

void AudioMixer::unmutePlaylists() {
    onRequest({AudioRequest::Kind::UnmutePlaylists, {}, 1.0f, {}, {}});
    playlistsMuted_ = false;
    applyMusic();
}

bool AudioMixer::startPlaylist(const std::string& name) {
    onRequest({AudioRequest::Kind::StartPlaylist, name, 1.0f, {}, {}});
    const AudioPlaylist* p = manifest_.findPlaylist(name);
    if (!p || !ready_) return false;
    // Asking for the playlist that is already playing restarts it.
    if (!playlist_.empty()) stopMusic();
    // playingPlaylist() finds the music through this name, so it is set before the backend hooks
    // run.
    playlist_ = name;
    startMusic(*p);
    // Mutes set earlier must also hold for the new music.
    applyMusic();
    return true;
}

void AudioMixer::stopPlaylist() {
    if (playlist_.empty()) return;
    stopMusic();
    playlist_.clear();
}

// Tells whether a chosen playlist is unmuted; it does not ask the backend or look at the volume.
bool AudioMixer::musicAudible() const {
    const AudioPlaylist* p = playingPlaylist();
    return p && !playlistsMuted_ && !isBusMuted(p->bus);
}

// An instance at 0.5 in a group at 0.8 gives 0.4; if positioned 10 units away with a hearing
// distance of 25, the fade of 0.6 makes it 0.24.
float AudioMixer::gainOf(const Instance& instance) const {
    if (isBusMuted(instance.group->bus)) return 0.0f;
    float gain = instance.volume * instance.group->volume;
    if (instance.positioned) gain *= distanceFadeOf(instance);
    return gain;
}

float AudioMixer::panOf(const Instance& instance) const {
    // A hearing distance of 0 or less turns panning off and avoids the division; distanceFadeOf()
    // does the same for fading.
    if (!instance.positioned || hearingDistance <= 0.0f) return 0.0f;
    // A sound 5 units to the right with a hearing distance of 25 gives 0.2; from 25 units on it is
    // fully to one side.
    return std::clamp((instance.position.x - listener_.x) / hearingDistance, -1.0f, 1.0f);
}

float AudioMixer::distanceFadeOf(const Instance& instance) const {
    if (!instance.positioned || hearingDistance <= 0.0f) return 1.0f;
    // Depth is left out, so the camera's z distance does not make sounds quieter.
    Vec2 d = instance.position.xy() - listener_.xy();
    return std::clamp(1.0f - d.length() / hearingDistance, 0.0f, 1.0f);
}

void AudioMixer::update() {
    beforeUpdate();
    // Finished instances go first, so the loop below does not apply settings to sounds that have
    // ended.
    auto it = std::remove_if(instances_.begin(), instances_.end(),
                             [&](const Instance& i) { return !instanceActive(i); });
    instances_.erase(it, instances_.end());
    for (auto& i : instances_) {
        if (!i.positioned) continue;
        if (i.following) {
            // Once the target is gone, the last stored position stays and following is switched
            // off.
            if (GameObject* target = i.target.get()) i.position = target->transform().position();
            else i.following = false;
        }
        // Applied even when the sound itself has not moved, because the listener may have.
        applyInstance(i);
    }
    tick();
}

} // namespace eng
