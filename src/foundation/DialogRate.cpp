/*
 * Turns a star press into either a trip to the store page or a switch to the feedback panel.
 * onRatePress stores the number, repaints the stars and goes straight on to RateIt, which decides
 * by starNumber. Show sets the shared modal flag and raises the toggle event with 0; Close clears
 * the flag and raises the event with 1, so a way out has to pass through Close.
 */
#include "foundation/DialogRate.h"

#include "foundation/DialogHost.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Sevice.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/CanvasGroup.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

#include <array>

void DialogRate::Show()
{
    if (!UIControl::instane) return;
    SettingLoad::isShowingDialogConfirm = true;
    // An open copy has already raised the event, so it is not raised again.
    if (DialogHost::isOpen(kName)) return;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, {}, 0);
    DialogHost::open(kName, kTemplatePath);
}

void DialogRate::start()
{
    if (auto* group = getComponent<eng::CanvasGroup>()) {
        group->setAlpha(0.0f);
        eng::Tweens::fade(*group, 1.0f, SettingLoad::durationAnimDialog)->setRealTime();
    }
}

void DialogRate::onRatePress(int number)
{
    starNumber = number;
    const std::array<eng::Image*, 5> stars = {star1.get(), star2.get(), star3.get(), star4.get(), star5.get()};
    // All five are cleared first, so the picture depends on this press alone: 3 lights star1 to
    // star3.
    for (eng::Image* star : stars)
        if (star) star->setSprite(star_Unselect);
    for (int i = 0; i < number && i < 5; ++i)
        if (eng::Image* star = stars[static_cast<std::size_t>(i)]) star->setSprite(star_Selected);
    RateIt();
}

void DialogRate::RateIt()
{
    if (starNumber < 4) {
        if (eng::GameObject* rate = panelRate.get()) rate->setActive(false);
        if (eng::GameObject* feedback = panelFeedback.get()) {
            feedback->setActive(true);
            eng::Transform& t = feedback->transform();
            t.setLocalScale(0.5f);
            // A growth still running on this transform is stopped first, so two tweens do not pull
            // on its scale together.
            eng::Tweens::kill(&t);
            eng::Tweens::scale(t, 1.0f, kFeedbackGrowSeconds)->setRealTime();
        }
        return;
    }
    // Reached with 4 or more; the key is written whether or not the player goes on to rate in the
    // store.
    Sevice::open(Sevice::GetAppLink(std::nullopt, true));
    eng::Prefs::setInt(kRatedKey, 1);
    Close();
}

void DialogRate::addTextToFeedback(const std::string& str)
{
    if (eng::InputField* field = editText.get()) field->setText(field->text() + " - " + str);
}

void DialogRate::SendDeveloper()
{
    eng::Prefs::setInt(kRatedKey, 1);
    Close();
}

void DialogRate::Close()
{
    // A second call would clear the modal flag again, possibly after another dialog has set it.
    if (gameObject()->isDestroying()) return;
    SettingLoad::isShowingDialogConfirm = false;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, {}, 1);
    scene().destroy(gameObject());
}
