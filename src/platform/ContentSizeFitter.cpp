/*
 * Resizes an element to the preferred size of its layout group or, when it has none, of its text,
 * changing just the axes switched on.
 */
#include "platform/ContentSizeFitter.h"

#include "platform/LayoutGroup.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace eng {

void ContentSizeFitter::fit() {
    RectTransform* rt = RectTransform::of(gameObject());
    Vec2 need = rt->size();
    if (auto* group = getComponent<LayoutGroup>()) {
        need = group->preferredSize();
    } else if (auto* text = getComponent<Text>()) {
        need = {text->preferredWidth(), text->preferredHeight()};
    } else {
        // With neither source the size stays as it was.
        return;
    }
    Vec2 s = rt->size();
    if (fitWidth_) s.x = need.x;
    if (fitHeight_) s.y = need.y;
    rt->setSize(s);
}

} // namespace eng
