/*
 * Shows how many sheep are in stock and answers two farm events while enabled. SideUi builds the
 * dialog under the HUD root, and start reads the stock and fades it in. ZoneSheepUIReload reads
 * the stock again, while AddSheep only plays the flight of one sheep and leaves the number alone.
 */
#include "foundation/DialogFarm.h"

#include "foundation/CommonFarming.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SideUi.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"

DialogFarm* DialogFarm::Show(int index)
{
    eng::GameObject* dialog = SideUi::showUnderHud(kName, kTemplatePath, index);
    return dialog ? dialog->getComponent<DialogFarm>() : nullptr;
}

void DialogFarm::onEnable()
{
    EventManager::StartListening(EventNames::ZoneSheepUIReload, this, &DialogFarm::ZoneSheepUIReload);
    EventManager::StartListening(EventNames::AddSheep, this, &DialogFarm::AddSheep);
}

void DialogFarm::onDisable()
{
    // These pairs must mirror onEnable: a handler left registered could still be called on a
    // dialog that is disabled or gone.
    EventManager::StopListening(EventNames::ZoneSheepUIReload, this, &DialogFarm::ZoneSheepUIReload);
    EventManager::StopListening(EventNames::AddSheep, this, &DialogFarm::AddSheep);
}

void DialogFarm::start()
{
    loadValue();
    SideUi::fadeIn(*gameObject());
}

void DialogFarm::loadValue()
{
    // The count is read from the save file at each call, with 0 as the fallback, so a changed
    // stock must be saved before ZoneSheepUIReload is sent.
    if (SheepTotal)
        SheepTotal->setText(std::to_string(eng::SaveFile::load(CommonFarming::KEY_SHEEP, 0, CommonFarming::FILECOMMON)));
}

void DialogFarm::ZoneSheepUIReload(eng::GameObject*, std::string, int) { loadValue(); }

void DialogFarm::AddSheep(eng::GameObject* obj, std::string, int)
{
    if (!SheepEffectPrelab || !obj) return;
    // The sheep starts at the stock picture, or at the dialog's own position without one. Its
    // target is read once, here; after 0.3 s of delay and 1 s of flight the copy is destroyed.
    eng::Transform* from = SheepOnPanelUI ? &SheepOnPanelUI->transform() : &transform();
    eng::GameObject* sheep = scene().instantiate(SheepEffectPrelab, from->position(), gameObject());
    if (!sheep) return;
    eng::Ref<eng::GameObject> ref = sheep;
    eng::Tweens::move(sheep->transform(), obj->transform().position(), 1.0f)
        ->setDelay(0.3f)
        .setEase(eng::Ease::OutExpo)
        .onComplete([ref] {
            if (eng::GameObject* go = ref.get()) go->scene().destroy(go);
        });
}

void DialogFarm::onClose()
{
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, "1", 0);
    // Runs before the fade-out begins, while the dialog object still exists.
    if (onClosed) onClosed();
    SideUi::fadeOutAndDestroy(*gameObject());
}
