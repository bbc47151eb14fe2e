#include "foundation/ButtonBack.h"

#include "foundation/ExitApp.h"
#include "foundation/SettingLoad.h"

#include "platform/AppServices.h"
#include "platform/Input.h"

void ButtonBack::onClick()
{
    if (!sceneName.empty()) eng::AppServices::current().loadScene(sceneName);
    if (isExit) ExitApp::showExitQuestion();
}

void ButtonBack::update()
{
    if (eng::Input::backKeyDown() && !SettingLoad::isShowingDialogConfirm) onClick();
}
