/*
 * Shows the stored settings on four switches and passes each change on to SettingLoad, then to the
 * mixer or the event bus where something has to react. Show and Close are a pair around the shared
 * modal flag: Show sets it and raises the toggle event with 0, Close clears it and raises the
 * event with 1. start fills the switches in without notifying, so that step does not run the
 * handlers.
 */
#include "foundation/DialogSetting.h"

#include "foundation/DialogApps2.h"
#include "foundation/DialogHost.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Sevice.h"
#include "foundation/SettingLoad.h"
#include "foundation/StoreSettings.h"
#include "foundation/UIControl.h"

#include "platform/AudioMixer.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <optional>

namespace {

void showSetting(const eng::Ref<eng::Toggle>& toggle, bool value)
{
    // Quietly: opening the dialog shows the settings, it does not write them again.
    if (eng::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(value);
}

void muteBus(const char* bus, bool muted)
{
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (muted) mixer.muteBus(bus);
    else mixer.unmuteBus(bus);
}

} // namespace

void DialogSetting::Show()
{
    // Tested before anything is set, so a refused call leaves the flag and the event alone.
    if (!UIControl::instane || DialogHost::isOpen(kName)) return;
    SettingLoad::isShowingDialogConfirm = true;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, {}, 0);
    // A template without the dialog is removed again; the flag must not stay set for it.
    if (!DialogHost::open<DialogSetting>(kName, kTemplatePath)) SettingLoad::isShowingDialogConfirm = false;
}

void DialogSetting::start()
{
    showSetting(toggleMusic, SettingLoad::setting_MusicBG);
    showSetting(toggleSoundEffect, SettingLoad::setting_SoundEffect);
    showSetting(toggleWeather, SettingLoad::setting_Weather);
    showSetting(toggleFocusCameraBuildDone, SettingLoad::setting_FocusCameraBuildDone);
}

void DialogSetting::Close()
{
    // Destruction may be pending from an earlier Close, for instance when the app is paused right
    // after it; a second pass would clear a flag another dialog may have set since.
    if (gameObject()->isDestroying()) return;
    SettingLoad::isShowingDialogConfirm = false;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, {}, 1);
    scene().destroy(gameObject());
}

void DialogSetting::onApplicationPause(bool) { Close(); }

void DialogSetting::onToggleMusicBG(bool isChecked)
{
    SettingLoad::setMusicBGSetting(isChecked);
    // The switch says "on" while the bus call says "muted", hence the inversion: isChecked true
    // unmutes the bus.
    muteBus("BG", !isChecked);
}

void DialogSetting::onToggleSoundEffect(bool isChecked)
{
    // One setting drives two buses, and both have to change for the sound to match the switch.
    SettingLoad::setSoundSetting(isChecked);
    muteBus("3D", !isChecked);
    muteBus("UI", !isChecked);
}

void DialogSetting::onToggleWeather(bool isChecked)
{
    SettingLoad::setWeatherSetting(isChecked);
    // Raised after the setter, so a listener that reads the setting finds the new value.
    EventManager::TriggerEvent(EventNames::WeatherSettingChange, gameObject(), {}, 0);
}

void DialogSetting::onToggleFocusCameraBuildDone(bool isChecked) { SettingLoad::setFocusCameraBuildDone(isChecked); }

void DialogSetting::onMoreAppClick() { DialogApps2::show(); }

void DialogSetting::rateGame() { Sevice::open(Sevice::GetAppLink(std::nullopt, true)); }

void DialogSetting::policy() { Sevice::open(StoreSettings::current().privacyPage); }
