// The player's four settings, kept in the preferences, and the flag marking a modal dialog.
#pragma once

#include "platform/Component.h"

#include <string_view>
#include <vector>

class SettingLoad : public eng::Component {
public:
    // Set while a modal dialog is open: the back key and taps on buildings and balloons wait.
    inline static bool isShowingDialogConfirm = false;
    // Music on: bus "BG" unmuted.
    inline static bool setting_MusicBG = true;
    // Sound effects on: buses "3D" and "UI" unmuted.
    inline static bool setting_SoundEffect = true;
    inline static bool setting_Weather = true;
    // Move the camera to a building when its construction completes.
    inline static bool setting_FocusCameraBuildDone = true;

    // Fade time of dialogs, in seconds.
    static constexpr float durationAnimDialog = 0.3f;
    // Digit grouping of the coin text.
    static constexpr std::string_view FORMATNUMBER = "#,#";

    // Preference keys: 1 for on, 0 for off.
    static constexpr std::string_view keyMusicBG = "MusicBG";
    static constexpr std::string_view keySoundEffect = "SoundEffect";
    static constexpr std::string_view keyWeather = "Weather";
    static constexpr std::string_view keyFocusCameraBuildDone = "FocusCameraBuildDone";

    // A hold that blocks what the modal flag blocks without touching the flag, for a pause
    // that is no dialog (a tapped plane): each holder takes and ends only its own hold, and a
    // hold ends with its holder, so no holder can clear the flag of a dialog still open.
    static void holdModal(const eng::Component* holder);
    static void releaseModal(const eng::Component* holder);
    static bool isModalHeld();
    // The modal flag or a live hold: what the back key, taps on buildings and balloons and the
    // power-plant hint wait on.
    static bool isModalShowing() { return isShowingDialogConfirm || isModalHeld(); }

    // Reads the four preferences and mutes or unmutes the buses to match.
    static void LoadSetting();
    // Each sets its setting and writes it at once; the buses are the settings dialog's to switch.
    static void setMusicBGSetting(bool value);
    static void setSoundSetting(bool value);
    static void setWeatherSetting(bool value);
    static void setFocusCameraBuildDone(bool value);

protected:
    void awake() override;
};
