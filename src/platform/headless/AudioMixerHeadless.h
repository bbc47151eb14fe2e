// Mixer without sound output: records every request; sounds "play" until stopped or finished.
#pragma once

#include "platform/AudioMixer.h"

#include <set>
#include <vector>

namespace eng {

class AudioMixerHeadless : public AudioMixer {
public:
    // Ready at once (with an empty sound list until one is loaded), as a game start has it.
    AudioMixerHeadless() { setReady(true); }

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // How often a group was asked to play, by any of the three play forms.
    int playRequests(const std::string& group) const;

    // Tests can put the mixer back into its not-yet-loaded state.
    void setReadyForTest(bool ready) { setReady(ready); }
    // Ends every sound, as if its clip had run out.
    void finishAll();

    // Gain and pan last applied to the newest instance of a group (for placement tests).
    float lastGain(const std::string& group) const;
    float lastPan(const std::string& group) const;

protected:
    void onRequest(const AudioRequest& request) override { requests_.push_back(request); }
    bool startInstance(const Instance& instance) override;
    void stopInstance(const Instance& instance) override;
    bool instanceActive(const Instance& instance) const override;
    void applyInstance(const Instance& instance) override;
    void startMusic(const AudioPlaylist&) override {}
    void stopMusic() override {}
    void applyMusic() override {}

private:
    struct Applied {
        std::string group;
        float gain = 0.0f;
        float pan = 0.0f;
    };
    std::vector<AudioRequest> requests_;
    std::set<int> active_;
    std::vector<std::pair<int, Applied>> applied_;
};

} // namespace eng
