/*
 * Finds the screen point of an object and plays pointer gestures through the injected input,
 * running a host frame after each step so that press and release fall in different frames.
 */
#include "platform/headless/TapHelper.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/headless/TestHost.h"

namespace eng {

Vec2 TapHelper::screenPointOf(const GameObject& object) {
    const Camera* cam = Camera::main();
    // Without a main camera the point is a default Vec2, and tap() still taps there.
    if (!cam) return {};
    if (const auto* rt = object.getComponent<RectTransform>()) {
        // The rectangle is in local space, so its centre goes through the object's transform
        // first.
        const RectF r = rt->rect();
        return cam->worldToScreen(object.transform().transformPoint({r.center().x, r.center().y, 0.0f}));
    }
    if (const auto* c = object.getComponent<Collider2D>()) return cam->worldToScreen(Vec3{c->worldCenter()});
    return cam->worldToScreen(object.transform().position());
}

void TapHelper::tapAt(TestHost& host, Vec2 screen, int button) {
    Input::injectPointerMove(screen);
    Input::injectPointerButton(button, true, screen);
    host.frame();
    Input::injectPointerButton(button, false, screen);
    host.frame();
}

void TapHelper::tap(TestHost& host, const GameObject& object, int button) { tapAt(host, screenPointOf(object), button); }

void TapHelper::drag(TestHost& host, Vec2 from, Vec2 to, int steps) {
    Input::injectPointerButton(0, true, from);
    host.frame();
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 10 steps, i = 3 gives 30 and i = 10 gives 100.
        Input::injectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        host.frame();
    }
    Input::injectPointerButton(0, false, to);
    host.frame();
}

} // namespace eng
