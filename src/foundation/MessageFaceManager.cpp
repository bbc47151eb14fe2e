/*
 * Takes a free bubble from the MessageBubbles pool and dresses it for one of three moods. The mood
 * methods differ only in the sprite list and colour they hand to show, which sets the bubble up
 * while it is inactive and then activates it. Without a live Pools, nothing is shown.
 */
#include "foundation/MessageFaceManager.h"

#include "foundation/MessageFace.h"
#include "foundation/Pools.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

void MessageFaceManager::awake()
{
    if (!instane) instane = this;
}

void MessageFaceManager::onDestroy()
{
    // A second manager never took the slot in awake, so its end must not clear it.
    if (instane.get() == this) instane.reset();
}

void MessageFaceManager::start()
{
    if (Pools* pools = Pools::instane.get())
        pools->createGO_Box(pools->MessageBubbles, prelabItem, kBubblesInAdvance, "MessageBubbles");
}

void MessageFaceManager::showHappy(eng::GameObject* parent, float size, eng::Vec3 adon)
{
    show(parent, listHappy, colorHappy, size, adon);
}

void MessageFaceManager::showSad(eng::GameObject* parent, float size, eng::Vec3 adon)
{
    show(parent, listSad, colorSad, size, adon);
}

void MessageFaceManager::showAngry(eng::GameObject* parent, float size, eng::Vec3 adon)
{
    show(parent, listAngry, colorAngry, size, adon);
}

void MessageFaceManager::show(eng::GameObject* parent, const std::vector<const eng::Sprite*>& l, eng::Color c,
                              float size, eng::Vec3 adon)
{
    Pools* pools = Pools::instane.get();
    if (!pools) return;
    eng::GameObject* bubble = Pools::GetObjectPool(pools->MessageBubbles, prelabItem, "MessageBubbles");
    if (!bubble) return;
    bubble->transform().setLocalScale(size);
    if (auto* face = bubble->getComponent<MessageFace>()) {
        // With an empty list, a reused bubble keeps the icon of its previous showing.
        if (!l.empty()) face->setIcon(l[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(l.size())))]);
        face->setTarget(parent, adon);
        face->setBackgroudColor(c);
    }
    // Activation comes last because it starts the bubble's shrink, which needs the new scale: the
    // previous showing ended at scale 0.
    bubble->setActive(true);
}
