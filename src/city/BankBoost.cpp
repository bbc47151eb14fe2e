/*
 * Switches a booster button between ready and cooling, and keeps its text, bar, pulse and hint in
 * step with that state. A tap saves the time at which the cooldown ends, and load rebuilds the
 * state from it at start and on return to the app. In between, update counts travelTime_Total down
 * by the second until becomeReady takes over. The bar has one tween at a time, held in bar_, which
 * is killed before another starts.
 */
#include "city/BankBoost.h"

#include "city/BankMachine.h"
#include "economy/BuildingTables.h"
#include "economy/ProductionCycle.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kHintRise = 40.0f;
constexpr float kHintSeconds = 0.8f;
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.5f;

} // namespace

int BankBoost::cooldownSeconds() const
{
    // The tech's value is in minutes.
    const double minutes = static_cast<double>(ProductionCycle::techValue(kCooldownTechRow));
    // A tech value of 5 takes 300 s off, so the default 3600 becomes 3300.
    return maxTime - static_cast<int>(BuildingTables::roundHalfEven(minutes * 60.0));
}

std::string BankBoost::countdownText(eng::TimeSpan left)
{
    if (left.totalSeconds() < 60.0) return std::to_string(left.seconds()) + "s";
    return std::to_string(left.minutes()) + "m";
}

std::string BankBoost::readyText() { return eng::Localization::current().text(WordIDs::BankBoosterReady); }

void BankBoost::onEnable()
{
    EventManager::StartListening(EventNames::LevelTextupdateUI, this, &BankBoost::onLanguagePicked);
}

void BankBoost::onDisable()
{
    EventManager::StopListening(EventNames::LevelTextupdateUI, this, &BankBoost::onLanguagePicked);
}

void BankBoost::onLanguagePicked(eng::GameObject*, std::string, int)
{
    // The countdown has no translated words and is rewritten each second, so only the ready text
    // needs a refresh.
    if (activeBooster) setText(readyText());
}

void BankBoost::start()
{
    if (eng::Prefs::getInt(kHintKey, 0) > kHintTaps - 1) destroyHint();
    load();
}

void BankBoost::onApplicationPause(bool paused)
{
    // The saved end time accounts for the seconds that passed while update was not running.
    if (!paused) load();
}

void BankBoost::load()
{
    const eng::DateTime now = eng::DateTime::now();
    // Without a saved key, or with an end already past, the booster counts as ready.
    const bool cooling = eng::SaveFile::keyExists(kReadyKey) && eng::SaveFile::load(kReadyKey, now) > now;
    if (!cooling) {
        becomeReady();
        return;
    }
    // The saved end holds, also when a tech bought since the tap makes a new cool-down shorter.
    const double cooldown = cooldownSeconds();
    const double left = std::max((eng::SaveFile::load(kReadyKey, now) - now).totalSeconds(), 0.0);
    travelTime_Total = eng::TimeSpan::fromSeconds(left);
    activeBooster = false;
    // Whatever ran (a drain cut short by leaving the app, an earlier cooldown bar) gives way.
    if (eng::ParticleEmitter* particles = effect.get()) particles->stop();
    playPanel(false);
    // With a cooldown of 3300 s and 825 s left the bar starts at 0.75. If more is left than the
    // present cooldown, the fraction is negative and fillBar clamps it to 0.
    fillBar(cooldown > 0.0 ? static_cast<float>(1.0 - left / cooldown) : 1.0f, left);
}

void BankBoost::becomeReady()
{
    // Makes repeated calls harmless: a return to the app while ready restarts neither hint nor
    // bar.
    if (activeBooster) return;
    activeBooster = true;
    setText(readyText());
    setupHint();
    killBar();
    setBar(1.0f);
    playPanel(true);
}

void BankBoost::setupHint()
{
    eng::GameObject* hint = handtut.get();
    if (!hint) return;
    if (eng::Prefs::getInt(kHintKey, 0) > kHintTaps - 1) {
        destroyHint();
        return;
    }
    // An active hint already has its endless tween; a second one would compete for the same
    // position.
    if (hint->activeSelf()) return;
    hint->setActive(true);
    eng::Tweens::moveLocalY(hint->transform(), kHintRise, kHintSeconds)
        ->setEase(eng::Ease::InBounce)
        .setLoops(-1, eng::LoopType::Yoyo);
}

void BankBoost::destroyHint()
{
    if (eng::GameObject* hint = handtut.get()) scene().destroy(hint);
    // onClick tests this reference, so taps are counted only while a hint exists and the count
    // stops at kHintTaps.
    handtut = nullptr;
}

void BankBoost::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < time) return;
    // Moves to the next whole second: a check at 7.4 s sets 8.
    time = static_cast<int>(std::floor(now)) + 1;
    idleUpdateUntil(time);
    if (activeBooster) return;
    // The second comes off before the text is set, so a fresh 3600 s cooldown first shows "59m".
    travelTime_Total = travelTime_Total - eng::TimeSpan::fromSeconds(1.0);
    setText(countdownText(travelTime_Total));
    // Comes after the countdown text, so that the ready text is the one that stays.
    if (travelTime_Total.totalSeconds() <= 0.0) becomeReady();
}

void BankBoost::onClick()
{
    if (!activeBooster) return;
    if (handtut) {
        destroyHint();
        eng::Prefs::setInt(kHintKey, eng::Prefs::getInt(kHintKey, 0) + 1);
    }
    AudioMasterManager::Shot(kSound);
    if (eng::ParticleEmitter* particles = effect.get()) particles->play();
    // Blocks further taps until becomeReady sets it again.
    activeBooster = false;
    const int cooldown = cooldownSeconds();
    travelTime_Total = eng::TimeSpan::fromSeconds(cooldown);
    eng::SaveFile::save(kReadyKey, eng::DateTime::now().addSeconds(cooldown));

    // The bar drains over the run, then fills over the cooldown that is left.
    killBar();
    setBar(1.0f);
    if (eng::Image* bar = imgProgress.get()) {
        bar_ = eng::Tweens::fillAmount(*bar, 0.0f, kDrainSeconds);
        bar_->setEase(eng::Ease::Linear).onComplete([this] {
            // Dropped first, so that the killBar inside fillBar does not kill the tween whose
            // callback is running.
            bar_.reset();
            if (eng::ParticleEmitter* particles = effect.get()) particles->stop();
            playPanel(false);
            // Reads the time left when the drain ends, not at the tap: of 3600 s, about 3588 s
            // remain for the fill.
            fillBar(0.0f, travelTime_Total.totalSeconds());
        });
    }
    if (BankMachine* machine = bankMachine.get()) machine->setTimeBoost();
}

void BankBoost::setBar(float fill)
{
    if (eng::Image* bar = imgProgress.get()) bar->setFillAmount(fill);
}

void BankBoost::killBar()
{
    if (bar_) bar_->kill(false);
    bar_.reset();
}

void BankBoost::fillBar(float from, double seconds)
{
    killBar();
    setBar(std::clamp(from, 0.0f, 1.0f));
    eng::Image* bar = imgProgress.get();
    if (!bar) return;
    bar_ = eng::Tweens::fillAmount(*bar, 1.0f, static_cast<float>(std::max(seconds, 0.0)));
    bar_->setEase(eng::Ease::Linear).onComplete([this] { bar_.reset(); });
}

void BankBoost::playPanel(bool playing)
{
    eng::GameObject* button = panel.get();
    if (!button) return;
    if (playing) {
        // One pulse tween is kept and reused; setAutoKill(false) lets it be paused and played
        // again.
        if (!pulse_ || !pulse_->isActive()) {
            pulse_ = eng::Tweens::scale(button->transform(), kPulseScale, kPulseSeconds);
            pulse_->setEase(eng::Ease::InOutSine).setLoops(-1, eng::LoopType::Yoyo).setAutoKill(false);
        }
        pulse_->play();
        return;
    }
    if (pulse_) pulse_->pause();
    // A pause can stop the pulse at any size up to 1.08, so the scale is put back to 1.
    button->transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void BankBoost::setText(const std::string& text)
{
    if (eng::Text* t = timeTxt.get()) t->setText(text);
}
