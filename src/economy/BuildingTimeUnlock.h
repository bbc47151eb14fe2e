// The countdown of a running construction, created under the building it builds: holds one
// builder, keeps its start and end in the save file and raises the level at zero.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>

class BuildingTimeUnlock : public eng::Component {
public:
    eng::Ref<BuildingBean> buildingBean;
    // Seconds left; -1 until a construction starts or resumes.
    double travelTime_Second = -1.0;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Text> title;
    bool isActive = false;
    eng::Ref<eng::Slider> progress;
    eng::Ref<eng::GameObject> buildEffect;
    eng::Template buildEffectPrelab;
    // Next whole second of the countdown.
    int time = 0;

    // Seconds a construction whose end time has already passed still shows.
    static constexpr double kOverdueSeconds = 5.0;
    // How long a stopped construction effect stays for its particles to fade.
    static constexpr float kEffectFadeSeconds = 2.0f;

    // A new construction of `seconds`: takes the builder and saves its start and end.
    void startBuilding(int seconds, float effectScale);
    // Picks up the saved construction; atStart takes the builder again (builders are not
    // saved). Without a saved end the countdown removes itself.
    void continueBuilding(float effectScale, bool atStart);
    void refreshDisplay();

    // "45s", "2m 5s", "1h 0m 0s": the form changes at 60 s and 3600 s; hours are counted in
    // full past a day.
    static std::string countdownText(double secondsLeft);

protected:
    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    void complete();
    void setTitle();
    void startEffect(float effectScale);
    // Stops the construction effect and removes the countdown.
    void stopEffect();
    // end - now from the save file, kOverdueSeconds once the end has passed.
    double secondsLeftFromSave() const;
    // A saved construction time; one outside the calendar (a damaged file) reads as now, so
    // no difference of two times can overflow.
    static eng::DateTime savedTime(const std::string& key, eng::DateTime now);
    // A wall clock set back before the start would stretch the construction past its own
    // length: the saved start and end move to now, keeping what is left (at most the whole length).
    void reanchorIfClockWentBack(double knownLeft);
};
