/*
 * Polls the back key on every update and, while no modal dialog is up, shows a confirm dialog
 * whose Yes callback quits the app. Texts are looked up at each opening, so they follow the
 * current localization.
 */
#include "foundation/ExitApp.h"

#include "foundation/DialogConfirm.h"
#include "foundation/SettingLoad.h"
#include "foundation/WordIDs.h"

#include "platform/AppServices.h"
#include "platform/Input.h"
#include "platform/Localization.h"

void ExitApp::showExitQuestion()
{
    const eng::Localization& texts = eng::Localization::current();
    DialogConfirm::show(
        texts.text(WordIDs::Exit), texts.text(WordIDs::ExitConfirm), false, [] { eng::AppServices::current().quit(); },
        [] {}, texts.text(WordIDs::Yes), kYesIcon, kYesBackground, texts.text(WordIDs::No), -1, kNoBackground);
}

void ExitApp::update()
{
    if (eng::Input::backKeyDown() && !SettingLoad::isModalShowing()) showExitQuestion();
}
