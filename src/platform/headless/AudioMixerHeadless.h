// Mixer without sound output: records every request; a sound "plays" for the length of its
// clip (read from the clip's header) on the engine's real-time clock, or until stopped; loops
// play until stopped. Clips it cannot read are not played, as the window's mixer cannot load them.
#pragma once

#include "platform/AudioMixer.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class AudioMixerHeadless : public AudioMixer {
public:
    // Ready at once (with an empty sound list until one is loaded), as a game start has it.
    AudioMixerHeadless() { setReady(true); }

    bool hasSound(const std::string& group) const override;

    // The most recent requests, oldest first (a long run keeps only the last few thousand).
    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests();
    // How often a group was asked to play, by any of the three play forms, since the last clear.
    int playRequests(const std::string& group) const;

    // Tests can put the mixer back into its not-yet-loaded state.
    void setReadyForTest(bool ready) { setReady(ready); }
    // Ends every sound, as if its clip had run out.
    void finishAll();
    // Seconds a group's clip plays (0 when its clip could not be read).
    double clipSeconds(const std::string& group) const;
    // Sounds that never end on their own, as this mixer once had them: only to show what their
    // ending changes.
    void setSoundsEndForTest(bool end) { soundsEnd_ = end; }
    // Calls on the backend (a look at a sound, or placing it) in the last update: what a frame
    // of the mixer costs.
    int lastUpdateWork() const { return lastUpdateWork_; }

    // Gain and pan last applied to the newest instance of a group (for placement tests).
    float lastGain(const std::string& group) const;
    float lastPan(const std::string& group) const;

protected:
    void onRequest(const AudioRequest& request) override;
    void loadClips() override;
    bool startInstance(const Instance& instance) override;
    void stopInstance(const Instance& instance) override;
    bool instanceActive(const Instance& instance) const override;
    void applyInstance(const Instance& instance) override;
    void startMusic(const AudioPlaylist&) override {}
    void stopMusic() override {}
    void applyMusic() override {}
    void beforeUpdate() override;
    void tick() override;

private:
    struct Applied {
        std::string group;
        float gain = 0.0f;
        float pan = 0.0f;
    };
    std::vector<AudioRequest> requests_;
    std::unordered_map<std::string, int> playRequests_;
    std::unordered_map<std::string, double> clipSeconds_;
    // Playing instances by id, with the mixer time at which each ends.
    std::unordered_map<int, double> endsAt_;
    // By instance id, so the newest comes last; entries of ended sounds go at the next update.
    std::map<int, Applied> applied_;
    // Real seconds the mixer has seen pass, and the engine's real time at the last update.
    double now_ = 0.0;
    double lastReal_ = -1.0;
    bool soundsEnd_ = true;
    mutable int work_ = 0;
    int lastUpdateWork_ = 0;
};

} // namespace eng
