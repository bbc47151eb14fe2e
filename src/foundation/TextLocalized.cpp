/*
 * Keeps a text element in step with the current language by looking its word id up again. That
 * happens each time the component is enabled and, while it listens on the event bus, at each
 * language event. listening_ records whether onEnable subscribed, so that onDisable undoes just
 * that.
 */
#include "foundation/TextLocalized.h"

#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Localization.h"

void TextLocalized::refresh()
{
    // An unset text field falls back to the text component on the same object, which is what
    // labels made by bind rely on.
    eng::Text* t = text.get();
    if (!t) t = getComponent<eng::Text>();
    if (t) t->setText(eng::Localization::current().text(id));
}

void TextLocalized::onEnable()
{
    refresh();
    // A scene without a bus (a dialog shown on its own) has no language picker either.
    listening_ = EventManager::instance || scene().findObjectOfType<EventManager>();
    if (listening_) EventManager::StartListening(EventNames::LevelTextupdateUI, this, &TextLocalized::onLanguagePicked);
}

void TextLocalized::onDisable()
{
    if (listening_) EventManager::StopListening(EventNames::LevelTextupdateUI, this, &TextLocalized::onLanguagePicked);
    listening_ = false;
}

void TextLocalized::onLanguagePicked(eng::GameObject*, std::string, int) { refresh(); }

void TextLocalized::refreshAll(eng::GameObject& root)
{
    for (TextLocalized* label : root.getComponentsInChildren<TextLocalized>()) label->refresh();
}

// text must not be null. It is returned unchanged, so the call can wrap the creation of a label.
eng::Text* TextLocalized::bind(eng::Text* text, WordIDs id)
{
    text->setText(eng::Localization::current().text(id));
    text->gameObject()->addComponent<TextLocalized>()->id = id;
    return text;
}
