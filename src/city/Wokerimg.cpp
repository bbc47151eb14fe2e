/*
 * Gives a figure a random look, turns it front or back along a looping path, and now and then asks
 * for a happy bubble. makePath leaves the paused tween and its points on the figure, and PlayTween
 * sets it going. From then on the tween's callbacks drive wayStep and onComplete, while update
 * only handles the bubbles.
 */
#include "city/Wokerimg.h"

#include "foundation/MessageFaceManager.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

#include <cmath>

eng::TweenPtr Wokerimg::makePath(Wokerimg& figure, std::vector<eng::Vec3> points, float speed)
{
    // The way from the last point back to the first is not counted. Points (0,0), (3,0), (3,4)
    // give 7 units, so speed 2 takes 3.5 s; a speed of zero or less gives duration 0.
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).length();
    figure.waypoints = points;
    const eng::Ref<Wokerimg> ref = &figure;
    eng::TweenPtr path = eng::Tweens::path(figure.transform(), std::move(points), speed > 0.0f ? length / speed : 0.0f,
                                           true);
    // Auto-kill is off because onComplete restarts this same tween after it has finished.
    path->setEase(eng::Ease::Linear).setAutoKill(false).onWaypoint([ref](int index) {
        if (Wokerimg* w = ref.get()) w->wayStep(index);
    });
    path->onComplete([ref] {
        if (Wokerimg* w = ref.get()) w->onComplete();
    });
    path->pause();
    figure.doTweenPath = path;
    return path;
}

void Wokerimg::start()
{
    if (!list.empty()) {
        const std::size_t pick =
            list.size() == 1 ? 0 : static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(list.size())));
        peopleSprite = list[pick];
    }
    // Comes after the pick, so that the chosen sprites are the ones shown.
    wayStep(0);
}

void Wokerimg::PlayTween()
{
    if (doTweenPath) doTweenPath->play();
}

void Wokerimg::onComplete()
{
    if (doTweenPath) doTweenPath->restart();
}

void Wokerimg::wayStep(int index)
{
    if (!doTweenPath || waypoints.empty() || index < 0) {
        showLook(false);
        return;
    }
    // On its way from point index the figure stands higher than it exactly when the next
    // point lies higher; after the last point the path starts over from the first.
    const std::size_t from = static_cast<std::size_t>(index) % waypoints.size();
    // With four points, index 3 looks towards point 0.
    const std::size_t next = (from + 1) % waypoints.size();
    showLook(waypoints[next].y > waypoints[from].y);
}

void Wokerimg::showLook(bool back)
{
    if (eng::SpriteRenderer* h = head.get()) h->setSprite(back ? peopleSprite.headB : peopleSprite.headF);
    if (eng::SpriteRenderer* b = body.get()) b->setSprite(back ? peopleSprite.bodyB : peopleSprite.bodyF);
}

void Wokerimg::update()
{
    const float now = eng::Time::timeSinceLevelLoad();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < static_cast<float>(time)) return;
    // A check at 5.3 s sets the next one to 7.
    time = static_cast<int>(std::floor(now)) + kBubblePeriod;
    idleUpdateUntil(time);
    if (eng::Random::range(0, 6) != 0 || !canShowFace) return;
    if (MessageFaceManager* faces = MessageFaceManager::instane.get())
        faces->showHappy(gameObject(), kBubbleSize, kBubbleOffset);
}
