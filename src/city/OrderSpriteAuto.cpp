/*
 * Turns world height into a sorting order and spreads it over the object's renderers. start() and
 * load() apply it unconditionally, while update() first waits for its timer and then skips an
 * unchanged base order. The lifted opening works by changing addOn and updateByTime, the same
 * fields the other paths read.
 */
#include "city/OrderSpriteAuto.h"

#include "city/SceneTimer.h"

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleEmitter.h"

int OrderSpriteAuto::depthOrder(float worldY, int addOn)
{
    // Height 1.5 with addOn 2 gives 2 - 150 = -148; height 0.125 with addOn 0 gives -12.5, which
    // rounds to -12.
    return addOn + SceneTimer::roundHalfEven(-static_cast<double>(kOrdersPerUnit) * static_cast<double>(worldY));
}

void OrderSpriteAuto::start()
{
    if (!spriteRenderer) spriteRenderer = getComponent<eng::SpriteRenderer>();
    if (reLoadAtFirst) startRoutine(liftedOpening());
    load();
}

void OrderSpriteAuto::update()
{
    if (updateByTime == 0.0f || !SceneTimer::due(time, updateByTime)) return;
    // Only an object whose height (or offset) moved needs its hierarchy walked again.
    if (hasApplied_ && depthOrder(transform().position().y, addOn) == lastBase_) return;
    apply();
}

void OrderSpriteAuto::load() { apply(); }

void OrderSpriteAuto::apply()
{
    ++applied_;
    const int o = depthOrder(transform().position().y, addOn);
    lastBase_ = o;
    hasApplied_ = true;
    eng::SpriteRenderer* own = spriteRenderer.get();
    if (own) own->setSortingOrder(o);
    // Without a renderer of its own the object still stacks its hierarchy on its depth order.
    auto current = [own, o] { return own ? own->sortingOrder() : o; };

    eng::GameObject* go = gameObject();
    if (applyAlsoChild && go->childCount() > 0) {
        std::vector<eng::SpriteRenderer*> list = go->getComponentsInChildren<eng::SpriteRenderer>(true);
        int i = 0;
        for (eng::SpriteRenderer* r : list) {
            // Read anew on each pass, so if the list holds the object's own renderer, later
            // children stack on its changed order. From -150 with next 1, children get -149, -148
            // and so on; a shadow gets -151 but still uses up an index.
            const int c = current();
            if (r->gameObject()->name() == "shadow")
                r->setSortingOrder(c - 1);
            else
                r->setSortingOrder(isAdd ? c + next + i : c - (i + next));
            ++i;
        }
    }
    if (applyParticSystem)
        for (eng::ParticleEmitter* p : go->getComponentsInChildren<eng::ParticleEmitter>(false))
            if (p->isActiveAndEnabled()) p->setSortingOrder(current() + next);
    if (applyLine)
        for (eng::LineRenderer* l : go->getComponentsInChildren<eng::LineRenderer>(false))
            if (l->isActiveAndEnabled()) l->setSortingOrder(isAdd ? current() + next : current() - next);
}

eng::Routine OrderSpriteAuto::liftedOpening()
{
    addOnTemp = addOn;
    updateByTimeTemp = updateByTime;
    updateByTime = kLiftPeriod;
    addOn += kLiftOrders;
    co_await eng::waitSeconds(kLiftSeconds);
    addOn = addOnTemp;
    updateByTime = updateByTimeTemp;
    // The restored period may be 0, in which case update() would never take the lift off.
    load();
}
