#include "city/Car.h"

#include "city/NoteRoad.h"
#include "economy/BtnBoost.h"
#include "economy/MissonPanel.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/MessageFaceManager.h"
#include "foundation/UIControl.h"

#include "platform/AudioMixer.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kBubbleSize = 0.2f;
constexpr eng::Vec3 kBubbleOffset{-0.4f, 0.3f, 0.0f};

std::string countName(bool ship) { return ship ? "ship" : "car"; }

} // namespace

std::optional<Car::Facing> Car::facingFor(float a)
{
    if (a > -160.0f && a < -140.0f) return Facing{true, true, 1.0f};
    if (a > 140.0f && a < 160.0f) return Facing{false, false, -1.0f};
    if (a > 20.0f && a < 40.0f) return Facing{false, true, 1.0f};
    if (a > -40.0f && a < -20.0f) return Facing{true, false, -1.0f};
    return std::nullopt;
}

void Car::showFacing(const Facing& facing, eng::SpriteRenderer* body, const eng::Sprite* typeA,
                     const eng::Sprite* typeB, eng::GameObject* wheels)
{
    if (body) {
        if (const eng::Sprite* s = facing.useTypeB ? typeB : typeA) body->setSprite(s);
        body->setFlipX(facing.mirrored);
    }
    if (wheels) wheels->transform().setLocalScale({facing.wheelScale, 1.0f, 1.0f});
}

void Car::fixAngel(eng::Vec2 toward)
{
    const eng::Vec3 own = transform().position();
    if (const auto facing = facingFor(Funstion::AngleBetweenVector2(toward, {own.x, own.y})))
        showFacing(*facing, spriteRenderer.get(), typeA, typeB, wheelTire.get());
}

void Car::aimAt(eng::GameObject* node)
{
    target = node;
    hasTarget_ = node != nullptr;
    if (!node) return;
    const eng::Vec3 p = node->transform().position();
    targetAt_ = {p.x, p.y};
    fixAngel(targetAt_);
}

void Car::play(bool canCoinValue, int timeBreak, int coinValue)
{
    if (isShip) {
        EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), countName(true), 1);
        // The only ship on the way always sounds its horn; with more, one in as many.
        if (eng::Random::range(0, PlayerManager::ship) == 0) {
            eng::AudioMixer& mixer = eng::AudioMixer::current();
            if (mixer.isReady()) mixer.playFollowing("shiphorn", gameObject());
        }
    } else {
        EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), countName(false), 1);
    }
    canCoin = canCoinValue;
    coin = coinValue;
    aimAt(target.get());
    // The lifetime is a deadline the per-frame step checks: cheaper than a routine waiting
    // in every vehicle, with the same end.
    leaveAt_ = eng::Time::timeAsDouble() + (timeBreak > 0 ? timeBreak : 0);
    playing_ = true;
    // The next update looks at the new deadline.
    nextCheck_ = std::numeric_limits<double>::lowest();
}

void Car::leave()
{
    playing_ = false;
    EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), countName(isShip), -1);
    scene().destroy(gameObject());
}

void Car::start()
{
    collider_ = getComponent<eng::Collider2D>();
    if (eng::GameObject* marker = noti.get()) {
        clickCheck.clickEvent = [this](int button) { OnClick(button); };
        marker->setActive(false);
    }
    showMarker(false);
}

void Car::showMarker(bool shown)
{
    if (eng::GameObject* marker = noti.get()) marker->setActive(shown);
    // Only a vehicle whose marker is up takes taps; the rest of the time taps and the
    // engine's collider passes go past it.
    if (eng::Collider2D* c = collider_.get()) c->setEnabled(shown);
}

void Car::fixedUpdate()
{
    if (!canMove || !hasTarget_) return;
    // Vehicles are placed at the root of the scene: there the local position is the world one,
    // read and written without the parent's matrix.
    eng::Transform& own = gameObject()->transform();
    const bool root = own.parent() == nullptr;
    eng::Vec3 p = root ? own.localPosition() : own.position();
    const float step = speed * eng::Time::fixedDeltaTime();
    const float dx = targetAt_.x - p.x;
    const float dy = targetAt_.y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= step * step) {
        p = {targetAt_.x, targetAt_.y, 0.0f};
    } else {
        const float k = step / std::sqrt(d2);
        p = {p.x + dx * k, p.y + dy * k, 0.0f};
    }
    if (root) own.setLocalPosition(p);
    else own.setPosition(p);
    if (p.x != targetAt_.x || p.y != targetAt_.y) return;
    // At the node: on to the next one; a node off the graph, or one with no way on, is the
    // end of the road and the vehicle waits there for its lifetime to end.
    eng::GameObject* reached = target.get();
    NoteRoad* road = reached ? reached->getComponent<NoteRoad>() : nullptr;
    aimAt(road ? road->getNextLink() : nullptr);
}

void Car::update()
{
    const double now = eng::Time::timeAsDouble();
    if (now >= nextCheck_ || time != checkFor_) {
        if (playing_ && now >= leaveAt_) {
            leave();
            return;
        }
        const float sinceLoad = eng::Time::timeSinceLevelLoad();
        if (sinceLoad >= static_cast<float>(time)) checkPayout(static_cast<int>(sinceLoad));
        planChecks();
    }
    // Taps come only in frames with a press or a release: the collider is looked up then.
    if (clickAble && eng::Input::pointerEvent())
        if (const eng::Collider2D* c = collider_.get()) clickCheck.pollPointer(*c);
}

void Car::planChecks()
{
    double next = eng::Time::timeBeforeSinceLevelLoad(static_cast<float>(time));
    if (playing_) next = std::min(next, leaveAt_);
    nextCheck_ = next;
    checkFor_ = time;
}

void Car::checkPayout(int now)
{
    time = now + kPayoutPeriod;
    if (canCoin) {
        const int amount = coin * BtnBoost::boostActive;
        // The floating text only where the player can see it: most of the town's traffic is
        // off screen, and its texts would cost the frame for nothing.
        if (inView())
            EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, gameObject(), Funstion::getDau(amount), 0);
        EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(), "coin", amount);
    }
    eng::GameObject* marker = noti.get();
    if (!clickAble && marker && eng::Random::range(0, PlayerManager::car / 3) == 0) {
        clickAble = true;
        showMarker(true);
    }
}

bool Car::inView() const
{
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return true;
    const eng::Vec3 p = transform().position();
    constexpr float kMargin = 1.0f;
    return cam->isVisible(eng::Bounds2D{{p.x - kMargin, p.y - kMargin}, {p.x + kMargin, p.y + kMargin}});
}

void Car::OnClick(int)
{
    if (!clickAble) return;
    const int bonus = coin * BtnBoost::boostActive * (PlayerManager::hallLevel + 1);
    if (UIControl* ui = UIControl::instane.get())
        ui->EffectAddItem(&transform(), PlayerManager::GameItem::coin, bonus, 1, false);
    EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, gameObject(), Funstion::getDau(bonus), 0);
    clickAble = false;
    speed = eng::Random::range(2.0f, 3.0f);
    if (MessageFaceManager* faces = MessageFaceManager::instane.get())
        faces->showHappy(gameObject(), kBubbleSize, kBubbleOffset);
    eng::AudioMixer& mixer = eng::AudioMixer::current();
    if (mixer.isReady()) mixer.playAt("ok", transform().position());
    showMarker(false);
    MissonPanel::countCarTap(gameObject());
    startRoutine(runFastSpeed());
}

eng::Routine Car::runFastSpeed()
{
    co_await eng::waitSeconds(kFastSeconds);
    speed = kSpeed;
}
