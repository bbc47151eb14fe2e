/*
 * Fills the label with the localized login and failure words and makes the button tappable, though
 * onClick() does nothing.
 */
#include "foundation/LoginButton.h"

#include "foundation/WordIDs.h"

#include "platform/Button.h"
#include "platform/Localization.h"
#include "platform/Text.h"

void LoginButton::start()
{
    const eng::Localization& words = eng::Localization::current();
    if (txt) txt->setText("Google Play " + words.text(WordIDs::Login) + ": " + words.text(WordIDs::Fail) + "!");
    if (btnLogin) btnLogin->setInteractable(true);
}
