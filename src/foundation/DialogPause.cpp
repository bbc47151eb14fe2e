#include "foundation/DialogPause.h"

#include "foundation/AudioMasterManager.h"
#include "foundation/DialogHost.h"
#include "foundation/DialogRankList.h"
#include "foundation/DialogSetting.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"
#include "foundation/SideUi.h"
#include "foundation/UIControl.h"

#include "platform/AppServices.h"
#include "platform/GameObject.h"

void DialogPause::Show() { DialogHost::open<DialogPause>(kName, kTemplatePath); }

bool DialogPause::isOpen()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* dialog = hud ? hud->gameObject()->find(kName) : nullptr;
    const DialogPause* pause = dialog && !dialog->isDestroying() ? dialog->getComponent<DialogPause>() : nullptr;
    return pause && !pause->closing_;
}

void DialogPause::onEnable()
{
    EventManager::StartListening(EventNames::DialogPause_Destroy, this, &DialogPause::DialogPause_Destroy);
    SettingLoad::isShowingDialogConfirm = true;
    AudioMasterManager::Mute(true);
}

void DialogPause::onDisable()
{
    EventManager::StopListening(EventNames::DialogPause_Destroy, this, &DialogPause::DialogPause_Destroy);
}

void DialogPause::start() { SideUi::fadeIn(*gameObject()); }

void DialogPause::onResumeClick() { DialogPause_Destroy(nullptr, {}, 0); }

void DialogPause::DialogPause_Destroy(eng::GameObject*, std::string, int)
{
    // A second close during the fade would unmute and clear the flag of whatever opened since.
    if (closing_ || gameObject()->isDestroying()) return;
    closing_ = true;
    SettingLoad::isShowingDialogConfirm = false;
    AudioMasterManager::Mute(false);
    SideUi::fadeOutAndDestroy(*gameObject());
}

void DialogPause::onSettingClick() { DialogSetting::Show(); }

void DialogPause::onExitClick()
{
    SettingLoad::isShowingDialogConfirm = false;
    eng::AppServices::current().quit();
}

void DialogPause::onRankClick() { DialogRankList::Show(transform().siblingIndex()); }
