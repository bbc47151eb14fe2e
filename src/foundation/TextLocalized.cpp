#include "foundation/TextLocalized.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"

void TextLocalized::refresh()
{
    eng::Text* t = text.get();
    if (!t) t = getComponent<eng::Text>();
    if (t) t->setText(eng::Localization::current().text(id));
}

void TextLocalized::refreshAll(eng::GameObject& root)
{
    for (TextLocalized* label : root.getComponentsInChildren<TextLocalized>()) label->refresh();
}

eng::Text* TextLocalized::bind(eng::Text* text, WordIDs id)
{
    text->setText(eng::Localization::current().text(id));
    text->gameObject()->addComponent<TextLocalized>()->id = id;
    return text;
}
