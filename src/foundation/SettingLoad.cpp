#include "foundation/SettingLoad.h"

#include "platform/AudioMixer.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Ref.h"

#include <algorithm>
#include <string>

namespace {

// Only 1 and 0 are ever written: any other value is a damaged file, and the load says what it
// does with it.
int stored(std::string_view key, const char* otherwise = "the setting stays as it was")
{
    const int value = eng::Prefs::getInt(std::string(key), 1);
    if (value != 0 && value != 1)
        eng::Log::warning("Setting \"" + std::string(key) + "\" read " + std::to_string(value) + ", not 1 or 0: " + otherwise);
    return value;
}

void write(std::string_view key, bool value) { eng::Prefs::setInt(std::string(key), value ? 1 : 0); }

// Weak handles: a holder destroyed without releasing (a scene end, a crash) holds nothing.
std::vector<eng::Ref<eng::Component>>& modalHolds()
{
    static std::vector<eng::Ref<eng::Component>> holds;
    return holds;
}

void dropEndedHolds()
{
    std::erase_if(modalHolds(), [](const eng::Ref<eng::Component>& h) { return !h; });
}

} // namespace

void SettingLoad::awake() { LoadSetting(); }

void SettingLoad::LoadSetting()
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();

    // A stored value other than 1 or 0 leaves the setting (and its bus) as it was, except for
    // the sound effects, where anything but 1 counts as off.
    const int focus = stored(keyFocusCameraBuildDone);
    if (focus == 1 || focus == 0) setting_FocusCameraBuildDone = focus == 1;

    const int music = stored(keyMusicBG);
    if (music == 1) {
        setting_MusicBG = true;
        mixer.unmuteBus("BG");
    } else if (music == 0) {
        setting_MusicBG = false;
        mixer.muteBus("BG");
    }

    const int weather = stored(keyWeather);
    if (weather == 1 || weather == 0) setting_Weather = weather == 1;

    if (stored(keySoundEffect, "sound effects are off") == 1) {
        setting_SoundEffect = true;
        mixer.unmuteBus("3D");
        mixer.unmuteBus("UI");
    } else {
        setting_SoundEffect = false;
        mixer.muteBus("3D");
        mixer.muteBus("UI");
    }
}

void SettingLoad::setMusicBGSetting(bool value) { write(keyMusicBG, setting_MusicBG = value); }

void SettingLoad::setSoundSetting(bool value) { write(keySoundEffect, setting_SoundEffect = value); }

void SettingLoad::setWeatherSetting(bool value) { write(keyWeather, setting_Weather = value); }

void SettingLoad::setFocusCameraBuildDone(bool value) { write(keyFocusCameraBuildDone, setting_FocusCameraBuildDone = value); }

void SettingLoad::holdModal(const eng::Component* holder)
{
    if (!holder) return;
    dropEndedHolds();
    auto* h = const_cast<eng::Component*>(holder);
    if (std::find(modalHolds().begin(), modalHolds().end(), h) == modalHolds().end()) modalHolds().emplace_back(h);
}

void SettingLoad::releaseModal(const eng::Component* holder)
{
    std::erase_if(modalHolds(), [holder](const eng::Ref<eng::Component>& h) { return !h || h.get() == holder; });
}

bool SettingLoad::isModalHeld()
{
    for (const eng::Ref<eng::Component>& h : modalHolds())
        if (h) return true;
    return false;
}
