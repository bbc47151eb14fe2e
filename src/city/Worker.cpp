#include "city/Worker.h"

#include "city/Jewel.h"
#include "city/Tree.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

#include <cmath>
#include <cstring>

namespace {

// The claim on a tree or a jewel rock.
void setClaim(eng::GameObject* go, bool claimed)
{
    if (!go) return;
    if (Tree* tree = go->getComponent<Tree>()) tree->setIsTargeted(claimed);
    else if (Jewel* jewel = go->getComponent<Jewel>()) jewel->setIsTargeted(claimed);
}

} // namespace

bool Worker::hasTarget() const
{
    const eng::GameObject* go = target.get();
    return go && go->activeInHierarchy();
}

void Worker::setTarget(eng::GameObject* t)
{
    if (!t) return;
    if (hasTarget()) return;
    // A target removed from the scene is let go before the new one is taken.
    dropTarget();
    target = t;
    setClaim(t, true);
    isMoveDone = false;
    canMove = true;
}

void Worker::dropTarget()
{
    if (eng::GameObject* go = target.get()) setClaim(go, false);
    target.reset();
    isMoveDone = false;
}

void Worker::fixedUpdate()
{
    // The target is looked up once a step.
    const eng::GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) return;
    eng::Transform& own = gameObject()->transform();
    const eng::Transform* parent = own.parent();
    StepInputs in;
    in.to = go->transform().position();
    in.local = own.localPosition();
    if (parent) in.parent = parent->worldMatrix();
    in.step = speed * eng::Time::fixedDeltaTime();
    // Mostly the worker stands at its target, chopping: the step would repeat the last one.
    if (stillKnown_ && stillCanMove_ == canMove && std::memcmp(&in, &still_, sizeof in) == 0) return;
    const eng::Vec3 to = in.to;
    const float step = in.step;
    eng::Vec3 at = own.position();
    const float dx = to.x - at.x;
    const float dy = to.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= step || distance <= 0.0f) {
        at.x = to.x;
        at.y = to.y;
    } else {
        at.x += dx / distance * step;
        at.y += dy / distance * step;
    }
    at.z = 0.0f;
    own.setPosition(at);
    const bool couldMove = canMove;
    if (canMove && (to - at).length() < kArrivalDistance) {
        isMoveDone = true;
        canMove = false;
    }
    const eng::Vec3 moved = own.localPosition();
    stillKnown_ = canMove == couldMove && std::memcmp(&moved, &in.local, sizeof moved) == 0;
    if (stillKnown_) {
        still_ = in;
        stillCanMove_ = canMove;
    }
}

void Worker::update()
{
    const double game = eng::Time::timeAsDouble();
    if (game < nextCheck_ && time == checkFor_) return;
    const float now = eng::Time::timeSinceLevelLoad();
    if (now >= static_cast<float>(time)) checkWork(now);
    nextCheck_ = eng::Time::timeBeforeSinceLevelLoad(static_cast<float>(time));
    checkFor_ = time;
}

void Worker::checkWork(float now)
{
    time = static_cast<int>(std::floor(now)) + kWorkPeriod;
    if (target && !hasTarget()) {
        dropTarget();
        return;
    }
    if (!isMoveDone || !hasTarget()) return;
    eng::GameObject* go = target.get();
    if (go->compareTag("Tree")) work(go->getComponent<Tree>());
    else if (go->compareTag("Jewel")) work(go->getComponent<Jewel>());
}

template <class Target> void Worker::work(Target* chopped)
{
    if (!chopped) return;
    if (chopped->Healh() > 1) {
        chop();
        chopped->animTreeLeaf();
        chopped->setHealth(-1);
        return;
    }
    // Down to its last point: let go, and wait here for the next target.
    chopped->setIsTargeted(false);
    target.reset();
}

void Worker::chop()
{
    eng::GameObject* a = axe.get();
    if (!a) return;
    // A swing cut short by the next one starts again from the axe's resting place.
    eng::Transform& t = a->transform();
    eng::Tweens::kill(&t);
    t.setLocalPosition(kAxeRest);
    const eng::Ref<eng::GameObject> ref = a;
    eng::Tweens::moveLocalY(t, 0.0f, 0.5f)
        ->setEase(eng::Ease::OutBounce)
        .setLoops(7, eng::LoopType::Restart)
        .onComplete([ref] {
            if (eng::GameObject* g = ref.get()) g->transform().setLocalPosition(kAxeRest);
        });
}
