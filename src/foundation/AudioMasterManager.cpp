/*
 * Passes requests straight to the current mixer; starting and stopping sounds wait on its ready
 * check, while muting is passed on even before the mixer is ready.
 */
#include "foundation/AudioMasterManager.h"

#include "platform/AudioMixer.h"

void AudioMasterManager::Shot(const std::string& clip)
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (mixer.isReady()) mixer.play(clip, 1.0f);
}

void AudioMasterManager::Stop(const std::string& clip)
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (mixer.isReady()) mixer.stopAll(clip);
}

void AudioMasterManager::Mute(bool value)
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (value) mixer.mutePlaylists();
    else mixer.unmutePlaylists();
}
