/*
 * Fills a row from a manager record or, given a null one, turns it into the empty row, then hands
 * the same pointer on so the automatic panel is coloured and labelled to match. Old portraits are
 * cleared before either branch runs, so one row can be set up again and again. Each widget
 * reference is tested before use, and a row that lacks some of them is still filled as far as it
 * goes.
 */
#include "economy/ItemManager.h"

#include "economy/DialogWidgets.h"
#include "foundation/Funstion.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"

#include "platform/Scene.h"

#include <string>

void ItemManager::setup(const BuildingBean& bean, const PlayerManager::Manager* mag, eng::GameObject* panelAutomatic)
{
    eng::GameObject* portraitParent = iconPos.get();
    if (portraitParent) Funstion::RemoveAllChild(portraitParent->transform());
    eng::Image* placeholder = portraitParent ? portraitParent->getComponent<eng::Image>() : nullptr;
    // The icon's parent is what gets switched on and off, so anything framing the icon goes with
    // it. An icon without a parent simply has nothing to toggle.
    eng::GameObject* iconHolder = nullptr;
    if (eng::Image* image = icon.get())
        if (eng::Transform* parent = image->transform().parent()) iconHolder = parent->gameObject();

    if (mag) {
        if (eng::Text* text = nameTxt.get()) text->setText(mag->name);
        if (eng::Text* text = levelTxt.get()) text->setText(eng::Localization::current().textOr(WordIDs::ManagerLevel, "Level") + " " + std::to_string(mag->level));
        // The mark compares the record's id with the one stored in the building, so it lights up
        // on the row of the manager at work in this building.
        if (eng::GameObject* mark = usingImg.get()) mark->setActive(mag->id == bean.managerID);
        if (portraitParent && mag->icon) scene().instantiate(mag->icon, portraitParent);
        if (placeholder) placeholder->setEnabled(false);
        if (iconHolder) iconHolder->setActive(true);
        if (eng::Image* image = icon.get()) image->setSprite(DialogWidgets::itemSprite(mag->category));
    } else {
        if (eng::Text* text = nameTxt.get()) text->setText("");
        if (eng::Text* text = levelTxt.get()) text->setText(eng::Localization::current().textOr(WordIDs::ClickToAdd, "click to add"));
        if (placeholder) placeholder->setEnabled(true);
        if (iconHolder) iconHolder->setActive(false);
    }
    setupPanelAutomatic(mag, panelAutomatic);
}

void ItemManager::setupPanelAutomatic(const PlayerManager::Manager* mag, eng::GameObject* panelAutomatic) const
{
    if (!panelAutomatic) return;
    if (auto* image = panelAutomatic->getComponent<eng::Image>()) image->setColor(mag ? colorOn : colorOff);
    for (eng::Transform* child : panelAutomatic->transform().children()) {
        // Matched by exact name; children called anything else keep their text.
        if (child->gameObject()->name() != "txt") continue;
        if (auto* text = child->gameObject()->getComponent<eng::Text>()) {
            const eng::Localization& texts = eng::Localization::current();
            text->setText(mag ? texts.textOr(WordIDs::AutomaticOn, "Automatic On") : texts.textOr(WordIDs::AutomaticOff, "Automatic Off"));
        }
    }
}
