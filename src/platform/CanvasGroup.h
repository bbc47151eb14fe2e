// Fades, blocks or disables a whole UI subtree: alpha multiplies every graphic below it.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    bool affectsHitTest() const override { return true; }
    float alpha() const { return alpha_; }
    void setAlpha(float a) { detail::uiChangedAt(gameObject()); alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { detail::uiChangedAt(gameObject()); interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v) { detail::uiChangedAt(gameObject()); blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v) { detail::uiChangedAt(gameObject()); ignoreParentGroups_ = v; }

    // Combined effect of the groups from an object up to its canvas.
    static float alphaFor(const GameObject* object);
    static bool interactableFor(const GameObject* object);
    static bool blocksRaycastsFor(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace eng
