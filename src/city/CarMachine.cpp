/*
 * Runs one line's cycle: play fills a bar by tween over maxTime, onBarFull marks the car done and
 * stops the moving parts, and onClick sends out a random vehicle and calls play again. With isAuto
 * set the full bar calls onClick itself, so the cycle repeats without a tap. The update only picks
 * the body sprite from the fill that the tween stores.
 */
#include "city/CarMachine.h"

#include "city/Car.h"
#include "city/MachineMove.h"
#include "economy/PlayerManager.h"
#include "foundation/MessageFaceManager.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

namespace {

constexpr float kBubbleSize = 0.2f;
constexpr eng::Vec3 kBubbleOffset{-0.4f, 0.3f, 0.0f};

} // namespace

void CarMachine::start()
{
    // The line keeps the cycle of the level it started at.
    if (const BuildingBean* bean = buildingBean.get())
        if (const BuildingBean::BUnlock* row = bean->currentRow()) maxTime = row->timeProduct;
    play();
}

void CarMachine::setMoving(bool moving)
{
    for (MachineMove* part : gameObject()->getComponentsInChildren<MachineMove>(true)) part->setCanMove(moving);
}

void CarMachine::play()
{
    isDone = false;
    if (eng::Image* icon = IconDone.get()) icon->gameObject()->setActive(false);
    fill_ = 0.0f;
    if (eng::Image* bar = progress.get()) bar->setFillAmount(0.0f);
    // A bar still running is dropped first; otherwise two tweens would write fill_ and each would
    // call onBarFull.
    if (bar_) bar_->kill(false);
    bar_ = eng::Tweens::value(
        0.0f, 1.0f, maxTime > 0.0f ? maxTime : 0.0f,
        [this](float f) {
            fill_ = f;
            if (eng::Image* bar = progress.get()) bar->setFillAmount(f);
        },
        this, gameObject());
    bar_->setEase(eng::Ease::Linear).onComplete([this] { onBarFull(); });
    setMoving(true);
}

void CarMachine::onBarFull()
{
    // Let go before onClick, which may call play: play then finds no old tween to kill from inside
    // that tween's own callback.
    bar_.reset();
    isDone = true;
    if (eng::Image* icon = IconDone.get()) icon->gameObject()->setActive(true);
    setMoving(false);
    if (isAuto) onClick();
}

void CarMachine::onClick()
{
    if (!isDone) return;
    const eng::Template tpl = PlayerManager::getRandomCar();
    if (tpl) {
        const eng::Vec3 at = transform().position();
        if (eng::GameObject* vehicle = scene().instantiate(tpl, eng::Vec3{at.x, at.y, 0.0f})) {
            if (Car* c = vehicle->getComponent<Car>()) {
                const BuildingBean* bean = buildingBean.get();
                const BuildingBean::BUnlock* row = bean ? bean->currentRow() : nullptr;
                // The coin is the second output entry; a shorter list or a missing row gives 0.
                const int coin = row && row->listOutput.size() > 1 ? row->listOutput[1].number : 0;
                c->target = outPoint.get();
                c->play(canCoin, bean ? bean->levelOfSkill : 0, coin);
                if (MessageFaceManager* faces = MessageFaceManager::instane.get())
                    faces->showHappy(vehicle, kBubbleSize, kBubbleOffset);
            }
        }
    }
    // Outside the template test, so the next cycle starts even when no vehicle could be made.
    play();
}

const eng::Sprite* CarMachine::stageFor(float f) const
{
    if (f > 0.7f) return car3;
    if (f > 0.3f) return car2;
    return car1;
}

void CarMachine::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < static_cast<float>(time)) return;
    // At 3.4 s the next check is set for 4 s, so the sprite can trail the bar by up to a second.
    time = static_cast<int>(now) + 1;
    idleUpdateUntil(time);
    eng::SpriteRenderer* body = car.get();
    const eng::Sprite* stage = stageFor(fill_);
    if (body && stage && body->sprite() != stage) body->setSprite(stage);
}
