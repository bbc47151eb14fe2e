/*
 * Applies stock changes announced by the updateItemUI event to the player's static counters and
 * redraws the matching figure. Each counter listens while enabled and drops events that name
 * another item. For its own item it first forwards mission progress, then changes the stock,
 * reveals itself if it was hidden, and refreshes the text. The stocks live in PlayerManager, so a
 * counter holds no figure of its own.
 */
#include "economy/ItemZone.h"

#include "economy/MissonPanel.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"

#include <cstdint>
#include <limits>

namespace {

using G = PlayerManager::GameItem;

std::string pair(int free, int total) { return std::to_string(free) + "/" + std::to_string(total); }

// Coin, residents and builders are always shown; the other counters can wait for a change.
bool revealsOnChange(G item) { return item != G::coin && item != G::people && item != G::worker; }

} // namespace

// The sum is formed in 64 bits, where two ints cannot overflow, and only then clamped. For
// example, 2147483000 + 1000 gives 2147484000, which comes back as 2147483647.
int ItemZone::addSaturated(int stock, int amount)
{
    const std::int64_t sum = static_cast<std::int64_t>(stock) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The suffix is part of a stored key. Changing its spelling would make counters already revealed
// start hidden again.
std::string ItemZone::visibilityKey(G item) { return std::string(PlayerManager::gameItemName(item)) + "visiable"; }

// For people and electric this is the used part, not the total, so an event for them changes the
// left number of the pair. The caller may write through the pointer.
int* ItemZone::stockOf(G item)
{
    switch (item) {
    case G::coin: return &PlayerManager::coin;
    case G::wood: return &PlayerManager::wood;
    case G::food: return &PlayerManager::food;
    case G::iron: return &PlayerManager::iron;
    case G::woodboard: return &PlayerManager::woodboard;
    case G::happy: return &PlayerManager::happy;
    case G::stone: return &PlayerManager::stone;
    case G::gold: return &PlayerManager::gold;
    case G::ruby: return &PlayerManager::ruby;
    case G::oil: return &PlayerManager::oil;
    case G::bolt: return &PlayerManager::bolt;
    case G::diamond: return &PlayerManager::diamond;
    case G::people: return &PlayerManager::peopleuse;
    case G::electric: return &PlayerManager::electricUse;
    case G::worker: return &PlayerManager::worker;
    case G::car: return &PlayerManager::car;
    case G::ship: return &PlayerManager::ship;
    default: return nullptr;
    }
}

// Items shown as pairs or as plain numbers are handled before the general case. Otherwise people,
// for instance, would fall through to stockOf and show only the used part without its total.
std::optional<std::string> ItemZone::textFor(G item)
{
    switch (item) {
    case G::coin: return Funstion::ChangeNumber3(PlayerManager::coin);
    case G::people: return pair(PlayerManager::peopleuse, PlayerManager::people);
    case G::electric: return pair(PlayerManager::electricUse, PlayerManager::electric);
    case G::worker: return pair(PlayerManager::worker, PlayerManager::workerAll);
    case G::diamond: return std::to_string(PlayerManager::diamond);
    case G::car: return std::to_string(PlayerManager::car);
    case G::ship: return std::to_string(PlayerManager::ship);
    default: break;
    }
    if (const int* stock = stockOf(item)) return Funstion::ChangeNumber2(*stock);
    return std::nullopt;
}

void ItemZone::start()
{
    // A counter that was revealed in an earlier session clears the flag and stays visible; the
    // others hide until updateItemUI reveals them.
    if (needCheckVisiable) {
        if (eng::Prefs::getInt(visibilityKey(gameItem), 0) != 0) {
            needCheckVisiable = false;
        } else {
            setShown(false);
        }
    }
    refreshText();
}

void ItemZone::onEnable() { EventManager::StartListening(EventNames::updateItemUI, this, &ItemZone::updateItemUI); }

void ItemZone::onDisable() { EventManager::StopListening(EventNames::updateItemUI, this, &ItemZone::updateItemUI); }

void ItemZone::updateItemUI(eng::GameObject* obj, std::string param, int param2)
{
    if (param != PlayerManager::gameItemName(gameItem)) return;
    // Forwarded with the signed amount, spending included; the mission panel itself drops amounts
    // of 0 or less.
    if (PlayerManager::activeItemMisson && MissonPanel::currentMission && MissonPanel::currentMission->item == gameItem)
        EventManager::TriggerEvent(EventNames::Misson, obj, "", param2);
    int* stock = stockOf(gameItem);
    if (stock) *stock = addSaturated(*stock, param2);
    if (stock && revealsOnChange(gameItem) && needCheckVisiable) {
        // Saved at the moment of revealing, so the next start() finds the key and skips hiding.
        eng::Prefs::setInt(visibilityKey(gameItem), 1);
        needCheckVisiable = false;
        setShown(true);
    }
    refreshText();
}

void ItemZone::refreshText()
{
    if (eng::Image* image = icon.get())
        if (auto* animator = image->getComponent<eng::Animator>()) animator->play(kCoinAdd);
    eng::Text* text = txt.get();
    if (!text) return;
    // An item without a text leaves the label as it was.
    if (std::optional<std::string> shown = textFor(gameItem)) text->setText(std::move(*shown));
}

// Only the parts are switched off, never this object itself. Deactivating it would run onDisable
// and drop the listener that has to reveal the counter later.
void ItemZone::setShown(bool shown)
{
    if (eng::Image* image = icon.get()) image->gameObject()->setActive(shown);
    if (eng::Text* text = txt.get()) text->gameObject()->setActive(shown);
    if (auto* background = getComponent<eng::Image>()) background->setEnabled(shown);
    if (eng::GameObject* plate = backing.get()) plate->setActive(shown);
}
