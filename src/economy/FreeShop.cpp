/*
 * Switches the shop entry between a claimable state and a running wait. Enabling it reads the
 * saved end time and picks the state; update then counts an in-memory copy down once a second. A
 * claim event, not the click, starts a new wait, so saved time, count and button change together
 * in its handler.
 */
#include "economy/FreeShop.h"

#include "economy/DialogRandomItem.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"
#include "platform/SaveFile.h"
#include "platform/Time.h"

#include <cmath>
#include <cstdio>

namespace {

std::string twoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value < 0 ? 0 : value);
    return buffer;
}

} // namespace

bool FreeShop::isSpinAvailable()
{
    if (!eng::SaveFile::keyExists(kFreeAdComingKey)) return true;
    const eng::DateTime now = eng::DateTime::now();
    // The current time doubles as the fallback value, so a load that falls back to it counts as
    // available; so does the exact moment the wait ends.
    return eng::SaveFile::load(kFreeAdComingKey, now) <= now;
}

void FreeShop::saveNextFreeSpin()
{
    eng::SaveFile::save(kFreeAdComingKey, eng::DateTime::now().addHours(kWaitHours));
}

std::string FreeShop::countdownText(eng::TimeSpan left)
{
    const double seconds = left.totalSeconds();
    if (seconds < 60.0) return twoDigits(left.seconds()) + "s";
    if (seconds < 3600.0) return twoDigits(left.minutes()) + "m " + twoDigits(left.seconds()) + "s";
    // Hours come from the whole span, so 25 hours show as "25h" and do not wrap at a day.
    return twoDigits(static_cast<int>(left.micros() / 3600000000LL)) + "h " + twoDigits(left.minutes()) + "m";
}

void FreeShop::onEnable()
{
    if (isSpinAvailable()) {
        isRuning = false;
        if (eng::Text* text = timeTxt.get()) text->setText(eng::Localization::current().text(WordIDs::Claim));
    } else {
        isRuning = true;
        const eng::DateTime now = eng::DateTime::now();
        // Recomputed on each enable, so time spent with the entry disabled or the game closed is
        // counted.
        travelTime_Total = eng::SaveFile::load(kFreeAdComingKey, now) - now;
    }
    showAvailable(!isRuning);
    EventManager::StartListening(EventNames::FreeShopClaim, this, &FreeShop::onFreeShopClaim);
}

void FreeShop::onDisable() { EventManager::StopListening(EventNames::FreeShopClaim, this, &FreeShop::onFreeShopClaim); }

void FreeShop::update()
{
    if (!isRuning) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // At 12.3 s this sets 13, so the next check falls on the first frame at or after 13 s.
    time = static_cast<int>(std::floor(now)) + 1;
    travelTime_Total = travelTime_Total - eng::TimeSpan::fromSeconds(1.0);
    if (travelTime_Total.micros() > 0) {
        if (eng::Text* text = timeTxt.get()) text->setText(countdownText(travelTime_Total));
        return;
    }
    if (eng::Text* text = timeTxt.get()) text->setText(eng::Localization::current().text(WordIDs::Claim));
    isRuning = false;
    showAvailable(true);
    // The count can end slightly before the saved time, since the first check already takes a
    // second; removing the key makes isSpinAvailable agree with the button.
    eng::SaveFile::deleteKey(kFreeAdComingKey);
}

void FreeShop::onFreeShopClaim(eng::GameObject*, std::string, int)
{
    travelTime_Total = eng::TimeSpan::fromHours(kWaitHours);
    saveNextFreeSpin();
    isRuning = true;
    showAvailable(false);
}

// Opening the dialog leaves the state alone; the wait begins when FreeShopClaim arrives.
void FreeShop::onClick()
{
    if (isRuning) return;
    DialogRandomItem::Show();
}

void FreeShop::showAvailable(bool available)
{
    if (eng::Button* button = btn.get()) button->setInteractable(available);
    if (eng::GameObject* mark = iconNotification.get()) mark->setActive(available);
}
