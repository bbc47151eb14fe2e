/*
 * Turns the boost end kept in the save file into a countdown and the shared income multiplier.
 * load() works out the seconds left, sets the multiplier and picks the panel; it runs at start, on
 * the update event and on return from a pause. Between those calls update() counts the seconds
 * down in memory, and once they run out it checks the save a last time before it ends the boost.
 */
#include "economy/BtnBoost.h"

#include "economy/DialogBoost.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/UIControl.h"

#include "platform/DateTime.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <cmath>
#include <cstdio>

namespace {

std::string twoDigits(long long value)
{
    // The longest non-negative long long has 19 digits, so it fits with its terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value < 0 ? 0 : value);
    return buffer;
}

} // namespace

// Negative parts print as 00, so a remainder of -0.5 reads "00m 00s". The hours come from the
// whole span rather than its hour part: 90061 seconds give "25h 01m 01s".
std::string BtnBoost::countdownText(double secondsLeft)
{
    const eng::TimeSpan span = eng::TimeSpan::fromSeconds(secondsLeft);
    if (secondsLeft < 3600.0) return twoDigits(span.minutes()) + "m " + twoDigits(span.seconds()) + "s";
    const long long hours = span.micros() / 3600000000LL;
    return twoDigits(hours) + "h " + twoDigits(span.minutes()) + "m " + twoDigits(span.seconds()) + "s";
}

void BtnBoost::start() { load(); }

void BtnBoost::onEnable() { EventManager::StartListening(EventNames::BtnBoostUpdate, this, &BtnBoost::onBoostUpdate); }

void BtnBoost::onDisable() { EventManager::StopListening(EventNames::BtnBoostUpdate, this, &BtnBoost::onBoostUpdate); }

void BtnBoost::onBoostUpdate(eng::GameObject*, std::string, int) { load(); }

// A boost keeps running while the app is away: coming back reads its end again.
void BtnBoost::onApplicationPause(bool paused)
{
    if (!paused) load();
}

void BtnBoost::load()
{
    if (!eng::SaveFile::keyExists(kBoostKey)) {
        boostActive = 1;
        showBoosting(false);
        return;
    }
    const eng::DateTime now = eng::DateTime::now();
    // An end that has already passed gives a negative remainder; the boost panel then shows until
    // the next due tick in update() ends the boost.
    travelTime_Second = (eng::SaveFile::load(kBoostKey, now) - now).totalSeconds();
    if (eng::Slider* bar = progress.get()) {
        bar->setRange(0.0f, static_cast<float>(eng::SaveFile::load(kBoostMaxTimeKey, kDefaultMaxTime, DialogBoost::kBands.front(),
                                                                    DialogBoost::kBands.back())));
        bar->setValue(static_cast<float>(std::trunc(travelTime_Second)));
    }
    // The time shows at once rather than from the first tick.
    if (eng::Text* text = timeTxt.get()) text->setText(countdownText(travelTime_Second));
    boostActive = 2;
    showBoosting(true);
}

void BtnBoost::update()
{
    if (boostActive == 1) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // At 7.4 seconds the next tick is due at 8, so a tick comes at most once per whole second.
    time = static_cast<int>(std::floor(now)) + 1;
    // A remainder of 2.5 goes to 1.5, 0.5 and -0.5 on three ticks, and the fourth ends the boost.
    if (travelTime_Second <= 0.0) {
        // The dialog may have moved the end within this very second: a boost bought then is
        // read, not wiped.
        if (const eng::DateTime wallNow = eng::DateTime::now(); eng::SaveFile::load(kBoostKey, wallNow) > wallNow) {
            load();
            return;
        }
        boostActive = 1;
        showBoosting(false);
        // While the key exists load() takes a boost as running, so it has to go along with the
        // multiplier.
        eng::SaveFile::deleteKey(kBoostKey);
        return;
    }
    travelTime_Second -= 1.0;
    if (eng::Slider* bar = progress.get()) bar->setValue(static_cast<float>(std::trunc(travelTime_Second)));
    if (eng::Text* text = timeTxt.get()) text->setText(countdownText(travelTime_Second));
}

void BtnBoost::startBoost()
{
    UIControl* hud = UIControl::instane.get();
    // The dialog is found by the name given below; without that rename a second tap would open
    // another one.
    if (!hud || !dialogBoost || hud->gameObject()->find(kDialogName)) return;
    eng::GameObject* dialog = hud->scene().instantiate(dialogBoost, hud->gameObject());
    if (!dialog) return;
    dialog->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    dialog->setName(kDialogName);
}

void BtnBoost::showBoosting(bool boosting)
{
    if (eng::GameObject* offer = panel1.get()) offer->setActive(!boosting);
    if (eng::GameObject* countdown = panel2.get()) countdown->setActive(boosting);
}
