#include "foundation/AudioRandomPlay.h"

#include "platform/AudioMixer.h"
#include "platform/Random.h"
#include "platform/Time.h"

void AudioRandomPlay::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < static_cast<float>(time)) return;
    time = static_cast<int>(now) + stepTime;
    // Straight through the mixer: an ambient sound needs no readiness check of its own.
    if (eng::Random::range(0, random) == 0) eng::AudioMixer::current().playFollowing(audioName, gameObject(), 1.0f);
}
