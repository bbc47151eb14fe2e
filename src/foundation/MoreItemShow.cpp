/*
 * Each click flips isShow and slides the panel to the matching end over 0.3 s.
 */
#include "foundation/MoreItemShow.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"

void MoreItemShow::onClick()
{
    const bool wasHidden = !isShow;
    isShow = !isShow;
    if (eng::GameObject* p = panel.get())
        eng::Tweens::moveLocalX(p->transform(), static_cast<float>(wasHidden ? xIn : xOut), 0.3f)->setEase(eng::Ease::OutExpo);
}
