/*
 * Works out the combined effect of the enabled groups on an object and its ancestors: alphas
 * multiply, while each flag holds only if every group visited allows it.
 */
#include "platform/CanvasGroup.h"

#include "platform/GameObject.h"

namespace eng {

namespace {
// Walks the groups up the tree until one that ignores its parents.
template <class F>
void eachGroup(const GameObject* g, F&& f) {
    for (; g; g = g->parent())
        for (CanvasGroup* group : g->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            f(*group);
            // The stopping group has already been applied; a disabled one is skipped above and so
            // does not stop the walk.
            if (group->ignoreParentGroups()) return;
        }
}
} // namespace

float CanvasGroup::alphaFor(const GameObject* object) {
    float a = 1.0f;
    eachGroup(object, [&](const CanvasGroup& c) { a *= c.alpha(); });
    return a;
}

bool CanvasGroup::interactableFor(const GameObject* object) {
    bool v = true;
    eachGroup(object, [&](const CanvasGroup& c) { v = v && c.interactable(); });
    return v;
}

bool CanvasGroup::blocksRaycastsFor(const GameObject* object) {
    bool v = true;
    eachGroup(object, [&](const CanvasGroup& c) { v = v && c.blocksRaycasts(); });
    return v;
}

} // namespace eng
