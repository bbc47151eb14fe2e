#include "foundation/ButtonBack.h"

#include "foundation/ExitApp.h"
#include "foundation/SettingLoad.h"

#include "platform/AppServices.h"
#include "platform/Input.h"

void ButtonBack::onClick()
{
    // Loading a scene ends this one, and this button with it: read the fields first.
    const std::string scene = sceneName;
    const bool askToExit = isExit;
    if (!scene.empty()) eng::AppServices::current().loadScene(scene);
    if (askToExit) ExitApp::showExitQuestion();
}

void ButtonBack::update()
{
    if (eng::Input::backKeyDown() && !SettingLoad::isModalShowing()) onClick();
}
