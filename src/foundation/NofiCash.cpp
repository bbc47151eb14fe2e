/*
 * Starts the hand's endless bob on enable and counts the showing on disable, so a showing counts
 * once it ends.
 */
#include "foundation/NofiCash.h"

#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

void NofiCash::onEnable()
{
    eng::GameObject* h = hand.get();
    if (!h) return;
    // With 39 showings stored the hand still bobs; with 40 it is destroyed.
    if (eng::Prefs::getInt(keyTut, 0) >= kShowings) {
        scene().destroy(h);
        hand.reset();
        return;
    }
    eng::Tweens::kill(&h->transform());
    eng::Tweens::moveLocalY(h->transform(), 2.7f, 0.8f)->setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::InBounce);
}

void NofiCash::onDisable()
{
    eng::GameObject* h = hand.get();
    if (!h) return;
    eng::Prefs::setInt(keyTut, eng::Prefs::getInt(keyTut, 0) + 1);
}
