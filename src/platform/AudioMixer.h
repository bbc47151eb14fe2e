// The audio mixer: named sound groups on buses, playlists for music, bus and music muting.
#pragma once

#include "platform/AudioManifest.h"
#include "platform/AudioRequest.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // The mixer in use; a headless one (records, plays nothing) until the app installs another.
    static AudioMixer& current();
    static void install(std::unique_ptr<AudioMixer> mixer);

    // Reads the sound list and has the backend load its clips; the mixer is ready afterwards
    // (when its output could be opened). An auto-start playlist starts then.
    bool load(const std::string& manifestPath);
    // The same with a sound list at hand.
    bool start(AudioManifest manifest);
    bool isReady() const { return ready_; }
    const AudioManifest& manifest() const { return manifest_; }
    // Whether the named group exists and its clip is loaded.
    virtual bool hasSound(const std::string& group) const;

    // Plays a group once. False when the group is unknown, the mixer is not ready or no voice is free.
    bool play(const std::string& group, float volume = 1.0f);
    // Plays at a world position, heard from the listener.
    bool playAt(const std::string& group, Vec3 position, float volume = 1.0f);
    // Plays at an object and follows it while it lives (then stays where it was last).
    bool playFollowing(const std::string& group, GameObject* target, float volume = 1.0f);
    // Stops every playing instance of the group.
    void stopAll(const std::string& group);
    int playingCount(const std::string& group) const;
    // Sounds playing now, of every group (music not counted).
    int soundsPlaying() const;

    void muteBus(const std::string& bus);
    void unmuteBus(const std::string& bus);
    bool isBusMuted(const std::string& bus) const { return mutedBuses_.count(bus) > 0; }

    // Mutes or unmutes every playlist (the music); bus muting still applies on top.
    void mutePlaylists();
    void unmutePlaylists();
    bool playlistsMuted() const { return playlistsMuted_; }
    bool startPlaylist(const std::string& name);
    void stopPlaylist();
    const std::string& currentPlaylist() const { return playlist_; }
    bool musicAudible() const;

    // The camera's position: positioned sounds are panned and faded around it.
    void setListenerPosition(Vec3 position) { listener_ = position; }
    Vec3 listenerPosition() const { return listener_; }
    // Sounds this far from the listener are silent.
    float hearingDistance = 25.0f;

    // Once a frame: finished sounds are forgotten and followed positions refreshed; the work
    // is that of the sounds playing.
    void update();

protected:
    struct Instance {
        int id = 0;
        const AudioSoundGroup* group = nullptr;
        float volume = 1.0f;
        bool positioned = false;
        Vec3 position;
        bool following = false;
        Ref<GameObject> target;
    };

    void setReady(bool ready) { ready_ = ready; }
    // Every request, before it is carried out (the headless mixer records them).
    virtual void onRequest(const AudioRequest& /*request*/) {}
    // Backend hooks.
    virtual bool openOutput() { return true; }
    virtual void loadClips() {}
    virtual bool startInstance(const Instance& instance) = 0;
    virtual void stopInstance(const Instance& instance) = 0;
    virtual bool instanceActive(const Instance& instance) const = 0;
    // The gain and, for positioned sounds, the placement changed.
    virtual void applyInstance(const Instance& instance) = 0;
    virtual void startMusic(const AudioPlaylist& playlist) = 0;
    virtual void stopMusic() = 0;
    virtual void applyMusic() = 0;
    // Once a frame, before finished sounds are forgotten.
    virtual void beforeUpdate() {}
    // Once a frame, after the instances were refreshed.
    virtual void tick() {}

    // Volume an instance is heard at now: its own, its group's, zero on a muted bus.
    float gainOf(const Instance& instance) const;
    // Left/right balance -1..1 and distance fade 0..1 of a positioned instance.
    float panOf(const Instance& instance) const;
    float distanceFadeOf(const Instance& instance) const;
    const AudioPlaylist* playingPlaylist() const { return manifest_.findPlaylist(playlist_); }
    const std::vector<Instance>& instances() const { return instances_; }

private:
    bool begin(const std::string& group, float volume, bool positioned, Vec3 position, GameObject* target);
    void refreshBus(const std::string& bus);

    AudioManifest manifest_;
    bool ready_ = false;
    std::set<std::string> mutedBuses_;
    bool playlistsMuted_ = false;
    std::string playlist_;
    Vec3 listener_;
    std::vector<Instance> instances_;
    int nextId_ = 1;
};

} // namespace eng
