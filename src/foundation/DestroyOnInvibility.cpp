/*
 * Compares visibility between frames and acts on the change from seen to unseen, so an object not
 * yet seen stays.
 */
#include "foundation/DestroyOnInvibility.h"

#include "platform/GameObject.h"
#include "platform/Renderer2D.h"
#include "platform/Scene.h"

bool DestroyOnInvibility::visible() const
{
    auto* renderer = getComponent<eng::Renderer2D>();
    return renderer && renderer->isVisible();
}

void DestroyOnInvibility::start() { wasVisible_ = visible(); }

void DestroyOnInvibility::lateUpdate()
{
    // During the delay the object may reappear and vanish again.
    if (ending_) return;
    const bool now = visible();
    if (wasVisible_ && !now) {
        ending_ = true;
        scene().destroy(gameObject(), time);
    }
    wasVisible_ = now;
}
