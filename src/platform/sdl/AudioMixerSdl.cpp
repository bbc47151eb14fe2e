/*
 * Plays sound instances on SDL_mixer channels and one music track beside them. openOutput() comes
 * first, loadClips() then fills the clips by group name, and startInstance() ties an instance to a
 * channel in channelOf_ and ownerOf_. A sound that ends by itself leaves its entries behind, so
 * the other methods check both tables before they act on a channel. Playlists move on in tick().
 */
#include "platform/sdl/AudioMixerSdl.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace eng {

namespace {
// Rounds to the nearest step of SDL_mixer's 0 to 128 scale: 0.3 gives 38.9 and so 38.
int mixVolume(float gain) { return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

AudioMixerSdl::~AudioMixerSdl() { closeOutput(); }

bool AudioMixerSdl::openOutput() {
    if (open_) {
        // An open device is kept and just its clips go, so loadClips() can fill the table afresh.
        Mix_HaltChannel(-1);
        freeClips();
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("audio init failed: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::error(std::string("audio device failed: ") + Mix_GetError());
        // Undone here because closeOutput() does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Channel numbers index ownerOf_, so both must have kVoices entries.
    Mix_AllocateChannels(kVoices);
    open_ = true;
    return true;
}

void AudioMixerSdl::loadClips() {
    for (const auto& group : manifest().groups) {
        std::string path = manifest().folder + "/" + group.file;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::error("sound " + group.name + " not loaded from " + path + ": " + Mix_GetError());
            // A group without a clip is left out: hasSound() and startInstance() then return false
            // for it.
            continue;
        }
        clips_[group.name] = chunk;
    }
}

void AudioMixerSdl::freeClips() {
    for (auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
    clips_.clear();
    channelOf_.clear();
    std::fill(ownerOf_.begin(), ownerOf_.end(), 0);
}

void AudioMixerSdl::closeOutput() {
    if (!open_) return;
    // Playback stops before its data is freed, and the device closes before the audio subsystem
    // does.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    freeClips();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

bool AudioMixerSdl::hasSound(const std::string& group) const { return clips_.count(group) > 0; }

bool AudioMixerSdl::startInstance(const Instance& instance) {
    auto clip = clips_.find(instance.group->name);
    if (clip == clips_.end()) return false;
    // Channel -1 takes the first free one; the loop count -1 repeats without end, 0 plays once.
    int channel = Mix_PlayChannel(-1, clip->second, instance.group->loop ? -1 : 0);
    if (channel < 0 || channel >= kVoices) return false; // every voice busy: the sound is dropped
    // The channel may still name a sound that has ended; its entry goes, as the channel now
    // belongs to another.
    if (int previous = ownerOf_[channel]) channelOf_.erase(previous);
    ownerOf_[channel] = instance.id;
    channelOf_[instance.id] = channel;
    // applyInstance() sets no panning for unpositioned sounds, so none may remain from the last
    // one.
    Mix_UnregisterAllEffects(channel);
    return true;
}

void AudioMixerSdl::stopInstance(const Instance& instance) {
    auto it = channelOf_.find(instance.id);
    if (it == channelOf_.end()) return;
    if (ownerOf_[it->second] == instance.id) {
        Mix_HaltChannel(it->second);
        ownerOf_[it->second] = 0;
    }
    channelOf_.erase(it);
}

bool AudioMixerSdl::instanceActive(const Instance& instance) const {
    auto it = channelOf_.find(instance.id);
    return it != channelOf_.end() && ownerOf_[it->second] == instance.id && Mix_Playing(it->second);
}

void AudioMixerSdl::applyInstance(const Instance& instance) {
    auto it = channelOf_.find(instance.id);
    if (it == channelOf_.end()) return;
    int channel = it->second;
    Mix_Volume(channel, mixVolume(gainOf(instance)));
    if (!instance.positioned) return;
    float pan = panOf(instance);
    // Only the far side is lowered: pan 0.5 gives left 127 and right 255. The pan must lie within
    // -1 to 1 for the casts to hold.
    auto left = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f - pan));
    auto right = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f + pan));
    Mix_SetPanning(channel, left, right);
}

void AudioMixerSdl::startMusic(const AudioPlaylist& playlist) { playTrack(playlist, 0); }

void AudioMixerSdl::playTrack(const AudioPlaylist& playlist, std::size_t index) {
    stopMusic();
    // Wraps at the end of the list: with three files, index 3 plays file 0 again. The list must
    // not be empty.
    track_ = index % playlist.files.size();
    std::string path = manifest().folder + "/" + playlist.files[track_];
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        Log::error("music " + playlist.name + " not loaded from " + path + ": " + Mix_GetError());
        return;
    }
    // A single tune repeats by itself; longer lists move on in tick().
    Mix_PlayMusic(music_, playlist.files.size() == 1 ? -1 : 0);
    applyMusic();
}

void AudioMixerSdl::tick() {
    const AudioPlaylist* p = playingPlaylist();
    if (p && music_ && p->files.size() > 1 && !Mix_PlayingMusic()) playTrack(*p, track_ + 1);
}

void AudioMixerSdl::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void AudioMixerSdl::applyMusic() {
    const AudioPlaylist* p = playingPlaylist();
    // Silenced music plays on at volume 0, so tick() does not take it for a finished track.
    Mix_VolumeMusic(musicAudible() && p ? mixVolume(p->volume) : 0);
}

} // namespace eng
