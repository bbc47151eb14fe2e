/*
 * Shows how long the boost still runs and extends it on request. The end time in the save file is
 * what lasts, while travelTime_Second is the dialog's own count, read from it at start and lowered
 * once a second. An extension changes both, so the bar and the saved end stay together. Closing
 * clears the shared flag set at start and sends BtnBoostUpdate.
 */
#include "economy/DialogBoost.h"

#include "economy/BtnBoost.h"
#include "economy/EconomyLinks.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

int DialogBoost::extensionFor(double left)
{
    // Within the last half hour below three hours, only the missing part is added: with 10000
    // seconds left the extension is 800, which brings the total to 10800.
    if (left > 9000.0 && left < 10800.0) return 10800 - static_cast<int>(std::floor(left));
    return kExtension;
}

std::optional<int> DialogBoost::bandFor(double secondsLeft)
{
    // The first band in the order of kBands that is at least as long as the time left wins, so the
    // result depends on how that list is sorted.
    for (int band : kBands)
        if (band >= secondsLeft) return band;
    return std::nullopt;
}

void DialogBoost::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    if (eng::Slider* bar = progress.get()) bar->setRange(0.0f, static_cast<float>(timeMax));
    if (eng::SaveFile::keyExists(BtnBoost::kBoostKey)) {
        const eng::DateTime now = eng::DateTime::now();
        travelTime_Second = (eng::SaveFile::load(BtnBoost::kBoostKey, now) - now).totalSeconds();
        if (eng::Slider* bar = progress.get()) bar->setValue(static_cast<float>(std::trunc(travelTime_Second)));
        // The dots hold the place until the first step of update writes the real time.
        if (eng::Text* text = timeTxt.get()) text->setText("...");
    } else {
        if (eng::Slider* bar = progress.get()) bar->setValue(0.0f);
        if (eng::Text* text = timeTxt.get()) text->setText(eng::Localization::current().text(WordIDs::Notyetenhanced));
    }
}

void DialogBoost::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    time = static_cast<int>(std::floor(now)) + 1;
    // Without a running boost the text set by start stays as it is.
    if (travelTime_Second <= 0.0) return;
    travelTime_Second -= 1.0;
    showTime();
}

void DialogBoost::showTime()
{
    if (eng::Slider* bar = progress.get()) bar->setValue(static_cast<float>(std::trunc(travelTime_Second)));
    if (eng::Text* text = timeTxt.get()) text->setText(BtnBoost::countdownText(travelTime_Second));
}

// The reward once sat behind a video; the activation now pays at once.
void DialogBoost::startBoost() { onBoosted(); }

void DialogBoost::onBoosted()
{
    if (EconomyLinks::playSound) EconomyLinks::playSound("boost");
    const eng::DateTime now = eng::DateTime::now();
    eng::DateTime end;
    if (eng::SaveFile::keyExists(BtnBoost::kBoostKey)) {
        const eng::DateTime stored = eng::SaveFile::load(BtnBoost::kBoostKey, now);
        // The extension is worked out from the saved end, not from the displayed count, and the
        // same number is then added to both.
        const int extension = extensionFor((stored - now).totalSeconds());
        // A boost that ran out unnoticed starts again from now, not from its old end: the
        // half hour bought is a half hour to come.
        end = std::max(stored, now).addSeconds(extension);
        travelTime_Second = std::max(travelTime_Second, 0.0) + extension;
    } else {
        end = now.addSeconds(kExtension);
        travelTime_Second = kExtension;
    }
    if (eng::Slider* bar = progress.get()) bar->setValue(static_cast<float>(std::trunc(travelTime_Second)));
    eng::SaveFile::save(BtnBoost::kBoostKey, end);
    // A time longer than every band leaves the saved band unchanged.
    if (const std::optional<int> band = bandFor(travelTime_Second)) eng::SaveFile::save(BtnBoost::kBoostMaxTimeKey, *band);
}

void DialogBoost::onClose()
{
    // The object may be asked to close more than once, so this keeps the event and the destruction
    // to a single time. The shared flag is cleared before the event, and listeners already see the
    // dialog as closed.
    if (closed_) return;
    closed_ = true;
    SettingLoad::isShowingDialogConfirm = false;
    EventManager::TriggerEvent(EventNames::BtnBoostUpdate, gameObject(), "", 0);
    scene().destroy(gameObject());
}

void DialogBoost::onCloseStatic()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* dialog = hud ? hud->gameObject()->find(BtnBoost::kDialogName) : nullptr;
    // Without a HUD, a dialog under it or this component on that dialog, the call does nothing.
    if (DialogBoost* boost = dialog ? dialog->getComponent<DialogBoost>() : nullptr) boost->onClose();
}
