// The settings dialog: the four settings' switches, and the ways out to the more-apps list, the
// game's store page and the privacy page.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Toggle.h"

class DialogSetting : public eng::Component {
public:
    static constexpr const char* kName = "DialogSetting";
    static constexpr const char* kTemplatePath = "Tolvane/DialogSetting";

    eng::Ref<eng::Toggle> toggleMusic;
    eng::Ref<eng::Toggle> toggleSoundEffect;
    eng::Ref<eng::Toggle> toggleWeather;
    eng::Ref<eng::Toggle> toggleFocusCameraBuildDone;

    // One copy at a time under the HUD root; it counts as modal while it is open.
    static void Show();
    void Close();

    // Each writes its setting at once and applies it.
    void onToggleMusicBG(bool isChecked);
    void onToggleSoundEffect(bool isChecked);
    void onToggleWeather(bool isChecked);
    void onToggleFocusCameraBuildDone(bool isChecked);

    void onMoreAppClick();
    // The game's own store page; an empty link opens nothing.
    void rateGame();
    void policy();

protected:
    void start() override;
    // Leaving or coming back to the app closes the dialog.
    void onApplicationPause(bool paused) override;
};
