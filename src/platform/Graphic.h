// Base of drawn UI elements (image, raw image, text): colour, raycast target, drawing.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace eng {

class Camera;
class Renderer;
struct QuadDraw;

struct UiDrawContext {
    Renderer& renderer;
    const Camera& camera;
    float alpha = 1.0f; // canvas groups above the element
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Only the alpha, as fades do.
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    bool affectsHitTest() const override { return raycastTarget_; }
    void setRaycastTarget(bool v) { detail::uiChangedAt(gameObject()); raycastTarget_ = v; }
    // Multiplier a widget sets for its pressed or disabled look.
    Color tint() const { return tint_; }
    void setTint(Color t) { tint_ = t; }

    RectTransform* rectTransform() const;
    virtual void drawUi(const UiDrawContext& context) = 0;
    // The screen quad of a rectangle given in the element's local units.
    QuadDraw screenQuad(const RectF& local, const Camera& camera) const;
    Color drawColor(const UiDrawContext& context) const;

protected:
    void awake() override;

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
};

} // namespace eng
