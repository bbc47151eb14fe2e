// Mixer over SDL2_mixer: one voice per playing sound, panned and faded around the listener.
#pragma once

#include "platform/AudioMixer.h"

#include <map>
#include <string>
#include <vector>

// Holds the mixer's state: the loaded clips, the two tables that link instances and voices, and
// the current music. The SDL_mixer types are just declared here, so users of the header need no
// SDL headers.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioMixerSdl : public AudioMixer {
public:
    // Both the number of channels allocated and the size of ownerOf_.
    static constexpr int kVoices = 32;

    AudioMixerSdl() = default;
    ~AudioMixerSdl() override;
    // A copy would free the same clips and music a second time.
    AudioMixerSdl(const AudioMixerSdl&) = delete;
    AudioMixerSdl& operator=(const AudioMixerSdl&) = delete;

    bool hasSound(const std::string& group) const override;

protected:
    bool openOutput() override;
    void loadClips() override;
    bool startInstance(const Instance& instance) override;
    void stopInstance(const Instance& instance) override;
    bool instanceActive(const Instance& instance) const override;
    void applyInstance(const Instance& instance) override;
    void startMusic(const AudioPlaylist& playlist) override;
    void stopMusic() override;
    void applyMusic() override;
    void tick() override;

private:
    void playTrack(const AudioPlaylist& playlist, std::size_t index);

    void freeClips();
    void closeOutput();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::map<int, int> channelOf_;          // instance id -> voice
    // 0 marks a voice without owner, so no instance may have the id 0. An ended sound stays listed
    // until its voice is reused, stopped or cleared.
    std::vector<int> ownerOf_ = std::vector<int>(kVoices, 0); // voice -> instance id
    Mix_Music* music_ = nullptr;
    std::size_t track_ = 0;
};

} // namespace eng
