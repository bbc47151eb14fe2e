/*
 * Keeps the tech button's mark in step with what the player can pay for, by scanning the tech
 * prices against the coin held every couple of seconds.
 */
#include "economy/BtnDialogTech.h"

#include "economy/DialogTechUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/Time.h"

#include <cmath>

void BtnDialogTech::onClick() { DialogTechUpgrade::ShowDialog(); }

bool BtnDialogTech::anyAffordable()
{
    const PlayerManager* player = PlayerManager::instane.get();
    if (!player) return false;
    for (const PlayerManager::TechBean& tech : player->listTechUpgrade) {
        const int price = tech.CostByLevel();
        // A price of 0 or less doesn't count as affordable.
        if (price > 0 && PlayerManager::coin >= price) return true;
    }
    return false;
}

void BtnDialogTech::update()
{
    eng::GameObject* mark = iconNotification.get();
    if (!mark) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // At 7.4 seconds the next scan is due at 9.
    time = static_cast<int>(std::floor(now)) + kCheckSeconds;
    const bool shown = anyAffordable();
    mark->setActive(shown);
    // The tween is optional; without one the mark still appears and disappears.
    if (!tween) return;
    if (shown)
        tween->play();
    else
        tween->pause();
}
