/*
 * Fills a grid with one row per language and switches the current language on a tap. Each row's
 * object carries the language's name, which highlightCurrent compares with the current one, so no
 * separate list of rows is kept. On a tap the language is set first, because the highlight and the
 * refreshed texts that follow depend on it.
 */
#include "foundation/DialogLanguage.h"

#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/TextLocalized.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Text.h"

void DialogLanguage::start()
{
    eng::GameObject* parent = grid.get();
    if (!parent || !itemsPrelad) return;
    const eng::Localization& texts = eng::Localization::current();
    const eng::Ref<DialogLanguage> self = this;
    for (const eng::Language& language : texts.languages()) {
        eng::GameObject* row = scene().instantiate(itemsPrelad, parent);
        if (!row) continue;
        row->setName(language.name);
        // Codes are compared here and names in highlightCurrent; the two agree as long as no two
        // languages share a name.
        if (auto* image = row->getComponent<eng::Image>())
            image->setSprite(language.code == texts.currentCode() ? itemColorSelected : itemColorDefault);
        // Only a label on an object named "text" gets the language's name; other texts in the row
        // stay as the template has them.
        for (eng::Text* label : row->getComponentsInChildren<eng::Text>(true))
            if (label->gameObject()->name() == "text") label->setText(language.name);
        // The language is captured by value, so a later tap does not depend on the loop's
        // reference.
        if (auto* button = row->getComponent<eng::Button>())
            button->onClick().addListener([self, language] {
                if (self) self->onItemClick(language);
            });
    }
}

void DialogLanguage::onItemClick(const eng::Language& item)
{
    eng::Localization& texts = eng::Localization::current();
    texts.setLanguage(item.code);
    // Every text shown reads itself again; the picker's own title also without a bus.
    EventManager::TriggerEvent(EventNames::LevelTextupdateUI, gameObject(), {}, 0);
    highlightCurrent();
    TextLocalized::refreshAll(*gameObject());
}

void DialogLanguage::highlightCurrent()
{
    eng::GameObject* parent = grid.get();
    if (!parent) return;
    const std::string& current = eng::Localization::current().currentName();
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::GameObject* row = parent->child(i);
        if (auto* image = row->getComponent<eng::Image>())
            image->setSprite(row->name() == current ? itemColorSelected : itemColorDefault);
    }
}

void DialogLanguage::Close()
{
    // A pause can call this on a dialog that is already being destroyed; the test keeps the event
    // from going out twice.
    if (gameObject()->isDestroying()) return;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, {}, 0);
    scene().destroy(gameObject());
}

void DialogLanguage::onApplicationPause(bool) { Close(); }
