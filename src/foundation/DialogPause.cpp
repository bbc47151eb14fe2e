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
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

#include <vector>

void DialogPause::Show() { DialogHost::open<DialogPause>(kName, kTemplatePath); }

namespace {

// A dialog's root: a layer over the whole screen that takes every tap meant for what lies below.
bool takesTheScreen(eng::GameObject& go)
{
    if (!go.activeInHierarchy() || go.isDestroying()) return false;
    const eng::RectTransform* rect = eng::RectTransform::of(&go);
    if (!rect || rect->anchorMin() != eng::Vec2{0.0f, 0.0f} || rect->anchorMax() != eng::Vec2{1.0f, 1.0f}) return false;
    const auto* graphic = go.getComponent<eng::Graphic>();
    return graphic && graphic->enabled() && graphic->raycastTarget();
}

} // namespace

DialogPause* DialogPause::openDialog()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* dialog = hud ? hud->gameObject()->find(kName) : nullptr;
    DialogPause* pause = dialog && !dialog->isDestroying() ? dialog->getComponent<DialogPause>() : nullptr;
    return pause && !pause->closing_ ? pause : nullptr;
}

bool DialogPause::isOpen() { return openDialog() != nullptr; }

bool DialogPause::isOnTop()
{
    const DialogPause* pause = openDialog();
    if (!pause) return false;
    const eng::Transform& self = pause->transform();
    const eng::Transform* parent = self.parent();
    if (!parent) return true;
    const std::vector<eng::Transform*>& siblings = parent->children();
    for (std::size_t i = static_cast<std::size_t>(self.siblingIndex()) + 1; i < siblings.size(); ++i)
        if (takesTheScreen(*siblings[i]->gameObject())) return false;
    return true;
}

void DialogPause::onEnable()
{
    EventManager::StartListening(EventNames::DialogPause_Destroy, this, &DialogPause::DialogPause_Destroy);
    setTheFlag_ = !SettingLoad::isShowingDialogConfirm;
    SettingLoad::isShowingDialogConfirm = true;
    // The settings dialog opened from here clears the flag when it closes; the hold keeps the
    // back key and the town blocked while this dialog still shows.
    SettingLoad::holdModal(this);
    AudioMasterManager::Mute(true);
}

void DialogPause::onDisable()
{
    EventManager::StopListening(EventNames::DialogPause_Destroy, this, &DialogPause::DialogPause_Destroy);
    SettingLoad::releaseModal(this);
}

void DialogPause::start() { SideUi::fadeIn(*gameObject()); }

void DialogPause::onResumeClick() { DialogPause_Destroy(nullptr, {}, 0); }

void DialogPause::DialogPause_Destroy(eng::GameObject*, std::string, int)
{
    // A second close during the fade would unmute and clear the flag of whatever opened since.
    if (closing_ || gameObject()->isDestroying()) return;
    // The flag is this dialog's only if it set it and no dialog opened over it holds it now
    // (that one clears it when it closes).
    const bool ownsTheFlag = setTheFlag_ && isOnTop();
    closing_ = true;
    if (ownsTheFlag) SettingLoad::isShowingDialogConfirm = false;
    SettingLoad::releaseModal(this);
    AudioMasterManager::Mute(false);
    SideUi::fadeOutAndDestroy(*gameObject());
}

void DialogPause::onSettingClick() { DialogSetting::Show(); }

void DialogPause::onExitClick()
{
    SettingLoad::isShowingDialogConfirm = false;
    SettingLoad::releaseModal(this);
    eng::AppServices::current().quit();
}

void DialogPause::onRankClick() { DialogRankList::Show(transform().siblingIndex()); }
