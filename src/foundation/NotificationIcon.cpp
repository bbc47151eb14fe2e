#include "foundation/NotificationIcon.h"

#include "platform/Transform.h"
#include "platform/Tweens.h"

void NotificationIcon::onEnable()
{
    if (!useAnimation) return;
    const float y = transform().localPosition().y;
    eng::Tweens::moveLocalY(transform(), y + 5.0f, 0.5f)->setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::OutQuad);
}

// Stopped where it stands, not snapped to an end.
void NotificationIcon::onDisable() { eng::Tweens::kill(&transform()); }
