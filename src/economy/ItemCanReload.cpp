/*
 * Compares a needed amount with the player's stock and shows the result as text and colours. Each
 * setup stores item and amount and sets the icon; the normal ones then call refresh, which reads
 * the stock, records checkOk and redraws. Update repeats that each second while canUpdate holds.
 * Paying goes out as events, so the cell never changes the stock directly.
 */
#include "economy/ItemCanReload.h"

#include "economy/EconomyLinks.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"

#include "platform/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

std::string ItemCanReload::cellText(int need, int have, bool skipSubText)
{
    const std::string a = Funstion::ChangeNumber2(need);
    const std::string b = Funstion::ChangeNumber2(have);
    // Lengths are those of the shortened texts without the colour tags: 4 and 3 characters stay on
    // one line, 4 and 4 reach the limit and break.
    const char* separator = skipSubText || a.size() + b.size() < kOneLineLimit ? "/" : "/\n";
    const char* colour = have < need ? kColourShort : kColourCovered;
    return a + separator + "<color=" + colour + ">" + b + "</color>";
}

void ItemCanReload::setIcon(PlayerManager::GameItem gameItem)
{
    eng::Image* image = icon.get();
    PlayerManager* player = PlayerManager::instane.get();
    const auto index = static_cast<std::size_t>(gameItem);
    if (image && player && index < player->ListGameItemSprite.size()) image->setSprite(&player->ListGameItemSprite[index]);
}

void ItemCanReload::setup(PlayerManager::GameItem gameItem, int amount)
{
    item = gameItem;
    num = amount;
    setIcon(gameItem);
    refresh();
}

void ItemCanReload::setup(PlayerManager::GameItem gameItem, int amount, int amound)
{
    // Multiplied in 64 bits first: 100000 * 30000 = 3000000000 would overflow an int and is held
    // at 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(amount) * amound;
    const std::int64_t clamped = std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max());
    setup(gameItem, static_cast<int>(clamped));
}

// CheckOk reports false for such a cell. A later setup refreshes it once, but the refresh each
// second returns only after setUpdateAble(true).
void ItemCanReload::setupstatic(PlayerManager::GameItem gameItem, int amount)
{
    item = gameItem;
    num = amount;
    setIcon(gameItem);
    if (eng::Text* text = txt.get()) text->setText(std::to_string(amount));
    checkOk = false;
    canUpdate = false;
    showState(false);
}

void ItemCanReload::setUpdateAble(bool can)
{
    canUpdate = can;
    if (!can) {
        if (eng::Text* text = txt.get()) text->setText(Funstion::ChangeNumber(static_cast<float>(num)));
        showState(false);
    }
}

void ItemCanReload::showState(bool shortStock)
{
    // The ink follows the plate: without one, the text keeps the colour it already has.
    if (eng::Image* image = plate.get()) {
        image->setColor(shortStock ? plateShort : plateCovered);
        if (eng::Text* text = txt.get()) text->setColor(shortStock ? inkShort : inkCovered);
    }
}

void ItemCanReload::refresh()
{
    const int have = PlayerManager::getItemValueById(item);
    // A stock equal to the need is enough.
    checkOk = have >= num;
    if (eng::Text* text = txt.get()) text->setText(cellText(num, have, skipSubText));
    showState(!checkOk);
}

// Does not look at checkOk, so the caller has to test CheckOk before paying.
void ItemCanReload::subResource(bool effect)
{
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, gameObject(), Funstion::getDau(-num),
                               static_cast<int>(item));
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), std::string(PlayerManager::gameItemName(item)),
                               -num);
    if (effect && EconomyLinks::effectSubItem) EconomyLinks::effectSubItem(gameObject(), item);
}

void ItemCanReload::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    time = static_cast<int>(std::floor(now)) + 1;
    if (canUpdate) refresh();
}
