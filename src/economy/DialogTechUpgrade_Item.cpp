/*
 * Shows one tech of the player's list as a row and sells its next level for coin. setup() ties the
 * row to a list index, and fillValue() draws the locked, last-level or buyable state from it,
 * again at each enabling. Between those, update() checks once a second whether the coin covers the
 * price. onBuy() checks for itself, pays through events, raises the level, saves and redraws the
 * parts that changed.
 */
#include "economy/DialogTechUpgrade_Item.h"

#include "economy/EconomyLinks.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/WordIDs.h"

#include "platform/Ease.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <cmath>

// Looks the tech up by index at each call instead of keeping a pointer. Callers must handle null,
// which stands for no player, an unset index (-1) or an index past the list.
PlayerManager::TechBean* DialogTechUpgrade_Item::item() const
{
    PlayerManager* player = PlayerManager::instane.get();
    if (!player || itemIndex < 0 || itemIndex >= static_cast<int>(player->listTechUpgrade.size())) return nullptr;
    return &player->listTechUpgrade[static_cast<std::size_t>(itemIndex)];
}

// The bonus grows in a straight line with the levels: a startValue of 2.5 at 4 levels puts 10 into
// the localized title.
std::string DialogTechUpgrade_Item::titleOf(const PlayerManager::TechBean& tech, int levels)
{
    const std::string value = Funstion::formatGeneral(tech.startValue * static_cast<float>(levels));
    return eng::Localization::current().format(tech.name, {value});
}

void DialogTechUpgrade_Item::setup(int index, int techIndex)
{
    // Must come first, because item() and fillValue() below both read the index.
    itemIndex = techIndex;
    if (eng::Text* t = idTxt.get()) t->setText(std::to_string(index) + ".");
    const PlayerManager::TechBean* tech = item();
    PlayerManager* player = PlayerManager::instane.get();
    if (tech && player) {
        const auto& sprites = player->ListGameItemSprite;
        const auto a = static_cast<std::size_t>(tech->gameItem);
        const auto b = static_cast<std::size_t>(tech->gameItem2);
        // The bound check guards the indexing. A negative item value turns into a huge size_t and
        // fails it too, leaving the picture as it was.
        if (eng::Image* i = icon.get(); i && a < sprites.size()) i->setSprite(&sprites[a]);
        if (eng::Image* i = icon2.get(); i && b < sprites.size()) i->setSprite(&sprites[b]);
    }
    fillValue();
}

eng::GameObject* DialogTechUpgrade_Item::buttonObject() const
{
    eng::Button* b = btn.get();
    return b ? b->gameObject() : nullptr;
}

// Both buttons switch together, though fillValue() attaches the purchase to btn alone.
void DialogTechUpgrade_Item::setInteractable(bool on)
{
    if (eng::Button* b = btn.get()) b->setInteractable(on);
    if (eng::Button* b = btnItemMain.get()) b->setInteractable(on);
}

void DialogTechUpgrade_Item::showLastLevelState(bool last)
{
    if (eng::GameObject* tick = iconTick.get()) tick->setActive(last);
    if (eng::GameObject* price = costPanel.get()) price->setActive(!last);
}

void DialogTechUpgrade_Item::fillValue()
{
    const PlayerManager::TechBean* tech = item();
    if (!tech) return;
    eng::Text* level = levelTxt.get();
    eng::Text* title = nameTxt.get();
    eng::GameObject* button = buttonObject();
    // The hall level is tested before the last level, so a tech whose hall requirement is unmet
    // shows as locked whatever its own level. With hall level 3 and a requirement of 4, the row
    // shows the requirement in red and hides its button.
    if (PlayerManager::hallLevel < tech->halllevel) {
        if (level) {
            level->setColor(redColor);
            level->setText(eng::Localization::current().format(WordIDs::TechHallRequire, {tech->halllevel}));
        }
        showLastLevelState(tech->isMaxLevel);
        setInteractable(false);
        if (button) button->setActive(false);
        if (title) title->setText(titleOf(*tech, tech->level + 1));
        return;
    }
    if (level) {
        level->setColor(greenColor);
        level->setText("+" + std::to_string(tech->level));
    }
    if (tech->isMaxLevel) {
        showLastLevelState(true);
        setInteractable(false);
        if (button) button->setActive(true);
        // No further level exists here, so the title gives the bonus already owned; the other two
        // states preview level + 1.
        if (title) title->setText(titleOf(*tech, tech->level));
        return;
    }
    if (eng::Button* b = btn.get()) {
        // fillValue() runs at each enabling, for example when the row scrolls back into view.
        // Without the removal, listeners would pile up and one click would buy several levels.
        b->onClick().removeAllListeners();
        const eng::Ref<DialogTechUpgrade_Item> self = this;
        b->onClick().addListener([self] {
            if (self) self->onBuy();
        });
    }
    showLastLevelState(false);
    // Switched on without looking at the coin; update() corrects this at its next check, and
    // onBuy() compares coin and price again.
    setInteractable(true);
    if (eng::Text* cost = costTxt.get()) cost->setText(Funstion::ChangeNumberAuto(tech->CostByLevel()));
    if (title) title->setText(titleOf(*tech, tech->level + 1));
    if (button) button->setActive(true);
}

// Before setup() has given an index, item() is null and this changes nothing.
void DialogTechUpgrade_Item::onEnable() { fillValue(); }

void DialogTechUpgrade_Item::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // The next check falls on the next whole second: at 12.4 this becomes 13.
    time = static_cast<int>(std::floor(now)) + 1;
    const PlayerManager::TechBean* tech = item();
    if (!tech || tech->isMaxLevel || PlayerManager::hallLevel < tech->halllevel) return;
    const int price = tech->CostByLevel();
    // A price of zero or less counts as not for sale, matching the test in onBuy().
    setInteractable(price > 0 && PlayerManager::coin >= price);
    if (eng::GameObject* button = buttonObject()) button->setActive(true);
}

void DialogTechUpgrade_Item::onBuy()
{
    PlayerManager::TechBean* tech = item();
    if (!tech || tech->isMaxLevel) return;
    // Read before addLevel(), so the amount checked and the amount charged are the same.
    const int price = tech->CostByLevel();
    if (price <= 0) return;
    if (PlayerManager::coin < price) {
        if (EconomyLinks::toast)
            EconomyLinks::toast(eng::Localization::current().text(WordIDs::Notenoughresource), EconomyLinks::kRed);
        return;
    }
    const eng::Ref<DialogTechUpgrade_Item> self = this;
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, gameObject(), Funstion::getDau(-price), 0);
    // The payment goes out as a negative change of the coin item: a price of 500 is sent as -500.
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(),
                               std::string(PlayerManager::gameItemName(PlayerManager::GameItem::coin)), -price);
    // Event listeners may have destroyed this row, so its members are used further only if the
    // reference still holds.
    if (!self) return;
    eng::GameObject* button = buttonObject();
    if (effect && EconomyLinks::effectSubItem) EconomyLinks::effectSubItem(button, PlayerManager::GameItem::coin);
    if (EconomyLinks::playSound) EconomyLinks::playSound(kBuySound);
    if (button) {
        const eng::Vec3 at = button->transform().position();
        if (effect) scene().instantiate(effect, at, gameObject());
        if (effect2)
            if (eng::GameObject* second = scene().instantiate(effect2, at, gameObject()))
                second->transform().setAsFirstSibling();
    }
    tech->addLevel();
    // The level is written at once; the coin that paid for it goes with it, so an app killed
    // before its next pause neither keeps the coin nor loses the level.
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();

    // Read after addLevel(), so the tick, buttons and title follow the level just reached.
    const bool last = tech->isMaxLevel;
    showLastLevelState(last);
    setInteractable(!last);
    if (eng::Text* cost = costTxt.get()) cost->setText(Funstion::ChangeNumberAuto(tech->CostByLevel()));
    if (eng::Text* level = levelTxt.get()) level->setText("+" + std::to_string(tech->level));
    if (eng::GameObject* price = costPanel.get()) {
        eng::Transform& t = price->transform();
        // A drop still running from a quick earlier purchase is stopped, or two tweens would move
        // the same panel. The panel then falls from y 100 to 0, keeping its x and z.
        eng::Tweens::kill(&t);
        const eng::Vec3 place = t.localPosition();
        t.setLocalPosition({place.x, kDropFrom, place.z});
        eng::Tweens::moveLocalY(t, 0.0f, kDropSeconds)->setEase(eng::Ease::OutExpo);
    }
    // Buying level 4 of a longer tech previews the bonus of 5 levels; if 4 is the last, it shows
    // that of 4.
    if (eng::Text* title = nameTxt.get()) title->setText(titleOf(*tech, last ? tech->level : tech->level + 1));
}
