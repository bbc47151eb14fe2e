#include "economy/DialogTutorial.h"

#include "economy/BuildingUnlockControl.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/CameraManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/Ease.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

namespace {

eng::Camera* mainCamera()
{
    if (UIControl* hud = UIControl::instane.get(); hud && hud->cameraMain) return hud->cameraMain.get();
    return eng::Camera::main();
}

eng::CameraController2D* cameraController()
{
    eng::Camera* cam = mainCamera();
    return cam ? cam->getComponent<eng::CameraController2D>() : nullptr;
}

void showPauseButton(bool shown)
{
    if (UIControl* hud = UIControl::instane.get())
        if (eng::GameObject* pause = hud->pauseButton.get()) pause->setActive(shown);
}

// The hand is drawn as a part of what it points at: just over its target when that is a piece
// of the HUD, under the whole HUD when it is a site in the town. Whatever covers the target
// then covers the hand too (a dialog the player opens during the step), and the hand shows
// again once that closes.
void drawWithTarget(eng::GameObject& hand, const eng::GameObject& target, const eng::GameObject& hudRoot)
{
    int at = 0;
    for (const eng::Transform* t = &target.transform(); t; t = t->parent())
        if (t->parent() == &hudRoot.transform()) {
            at = t->siblingIndex() + 1;
            break;
        }
    hand.transform().setSiblingIndex(at);
}

} // namespace

void DialogTutorial::awake()
{
    if (eng::Image* picture = icon.get()) iconHomeX = picture->transform().localPosition().x;
}

void DialogTutorial::onEnable() { EventManager::StartListening(EventNames::DialogTutorialNext, this, &DialogTutorial::Next); }

void DialogTutorial::onDisable() { EventManager::StopListening(EventNames::DialogTutorialNext, this, &DialogTutorial::Next); }

void DialogTutorial::Next(eng::GameObject*, std::string, int) { onClick(); }

void DialogTutorial::setup(std::vector<Tutorial::TutorialBean> list)
{
    listTutorial = std::move(list);
    index = eng::Prefs::getInt(Tutorial::kPrefKey, 0, 0, static_cast<int>(listTutorial.size()));
    if (eng::CameraController2D* controller = cameraController()) controller->setPanEnabled(false);
    showPauseButton(false);
    if (index < 0) index = 0;
    if (index >= static_cast<int>(listTutorial.size())) {
        finish();
        return;
    }
    fill();
}

void DialogTutorial::fill()
{
    if (stepRoutine) stopRoutine(stepRoutine);
    stepRoutine = 0;
    if (index < 0 || index >= static_cast<int>(listTutorial.size())) return;
    stepRoutine = startRoutine(showStep(listTutorial[static_cast<std::size_t>(index)]));
}

eng::Vec3 DialogTutorial::handPosition(const eng::GameObject& target)
{
    for (const eng::Transform* child : target.transform().children()) {
        if (child->gameObject()->name() != BuildingUnlockControl::kBuildPlaceName) continue;
        const eng::Vec3 place = child->position();
        return {place.x + kHandBuildPlaceOffset, place.y, 0.0f};
    }
    return target.transform().position();
}

eng::Routine DialogTutorial::showStep(Tutorial::TutorialBean step)
{
    if (eng::GameObject* button = btn.get()) button->setActive(false);
    // While the step is on its way no building opens: the last step's building, just built,
    // is no part of this one.
    Tutorial::isCanShowUprade = false;
    Tutorial::stepTarget.reset();
    co_await eng::waitSeconds(step.delayshowHand);

    if (eng::Camera* cam = mainCamera()) cam->setOrthographicSize(step.cameraSize);
    Tutorial::isCanShowUprade = step.isCanShowUprade;
    if (step.isCanShowUprade) Tutorial::stepTarget = step.target;
    if (eng::Image* picture = icon.get()) {
        picture->setSprite(step.img);
        eng::Transform& t = picture->transform();
        eng::Tweens::kill(&t);
        eng::Vec3 home = t.localPosition();
        home.x = iconHomeX;
        t.setLocalPosition(home);
        eng::Tweens::moveLocalX(t, iconHomeX - kSlideDistance, kSlideSeconds)->from().setEase(eng::Ease::OutExpo);
    }
    if (eng::Text* text = txt.get()) {
        eng::Tweens::kill(text);
        text->setText("");
        eng::Tweens::typewriter(*text, eng::Localization::current().text(step.txtID), kTypeSeconds, true);
    }
    AudioMasterManager::Shot(step.sound);
    // A step without a target leaves the camera where it is and shows no hand.
    eng::GameObject* target = step.target.get();
    if (eng::CameraController2D* controller = cameraController()) {
        controller->removeAllTargets();
        if (target && step.cameraTarget) {
            const eng::Vec3 at = target->transform().position();
            if (eng::GameObject* pan = CameraManager::targetPan.get()) pan->transform().setPosition({at.x, at.y, -10.0f});
            controller->addTarget(&target->transform());
        }
    }
    co_await eng::waitSeconds(1.0);

    if (eng::GameObject* old = hand.get()) scene().destroy(old);
    hand.reset();
    target = step.target.get();
    UIControl* hud = UIControl::instane.get();
    if (step.hand && target && hud && handPrelab) {
        hand = scene().instantiate(handPrelab, handPosition(*target), hud->gameObject());
        if (eng::GameObject* made = hand.get()) {
            drawWithTarget(*made, *target, *hud->gameObject());
            // The hand hangs below its fingertip and to its right: a piece of the HUD in the
            // screen's lower part is pointed at from above, one in its right part from the left,
            // so that the hand stays on screen.
            const bool hudTarget = made->transform().siblingIndex() > 0;
            if (hudTarget) {
                const eng::Vec3 at = target->transform().position();
                const eng::Vec3 middle = hud->gameObject()->transform().position();
                made->transform().setLocalScale(
                    eng::Vec3{at.x > middle.x + 1.0f ? -1.0f : 1.0f, at.y < middle.y ? -1.0f : 1.0f, 1.0f});
            }
        }
    }
    gameObject()->transform().setAsLastSibling();
    co_await eng::waitSeconds(0.5);

    if (step.showButtonContinue)
        if (eng::GameObject* button = btn.get()) button->setActive(true);
}

void DialogTutorial::onClick()
{
    if (gameObject()->isDestroying()) return;
    eng::Prefs::setInt(Tutorial::kPrefKey, index + 1);
    ++index;
    if (index < static_cast<int>(listTutorial.size())) {
        fill();
        return;
    }
    finish();
}

void DialogTutorial::finish()
{
    if (stepRoutine) stopRoutine(stepRoutine);
    stepRoutine = 0;
    if (eng::CameraController2D* controller = cameraController()) {
        controller->setOffset({0.0f, 0.0f});
        controller->setPanEnabled(true);
        controller->removeAllTargets();
        if (eng::GameObject* pan = CameraManager::targetPan.get()) controller->addTarget(&pan->transform());
    }
    if (eng::Camera* cam = mainCamera()) cam->setOrthographicSize(kCameraSizeAfter);
    Tutorial::isTutorialRunning = false;
    Tutorial::isCanShowUprade = true;
    Tutorial::stepTarget.reset();
    showPauseButton(true);
    if (eng::GameObject* old = hand.get()) scene().destroy(old);
    hand.reset();
    scene().destroy(gameObject());
}
