// Drives a 2D camera: follows the average of its targets plus an offset with smoothing, lets
// the player drag to pan (moving the pan target) and wheel or pinch to zoom within limits,
// and keeps the view inside optional world bounds.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <optional>
#include <vector>

namespace eng {

class CameraController2D : public Component {
public:
    void addTarget(Transform* target);
    void removeTarget(Transform* target);
    void removeAllTargets();
    std::vector<Transform*> targets() const;
    // What a drag moves: the set pan target, else the first target.
    Transform* panTarget() const;
    void setPanTarget(Transform* t);

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }
    void setOffsetX(float x) { offset_.x = x; }
    void setOffsetY(float y) { offset_.y = y; }
    // Seconds to cover most of the way to the goal; 0 snaps.
    float smoothTime() const { return smoothTime_; }
    void setSmoothTime(float s) { smoothTime_ = s < 0.0f ? 0.0f : s; }
    bool panEnabled() const { return panEnabled_; }
    void setPanEnabled(bool e) { panEnabled_ = e; }
    bool zoomEnabled() const { return zoomEnabled_; }
    void setZoomEnabled(bool e) { zoomEnabled_ = e; }
    void setZoomLimits(float minSize, float maxSize);
    float minSize() const { return minSize_; }
    float maxSize() const { return maxSize_; }
    // World box the view stays in (nullopt: anywhere).
    void setBounds(std::optional<Bounds2D> b) { bounds_ = b; }
    const std::optional<Bounds2D>& bounds() const { return bounds_; }
    // Moves the pan target (the camera follows smoothly).
    void moveTo(Vec2 world);
    // Jumps the camera to its goal now.
    void snap();

protected:
    void lateUpdate() override;

private:
    Camera* camera() const;
    Vec2 goal() const;
    Vec2 clampView(Vec2 centre, float size) const;
    // The largest size whose view fits inside the bounds (the zoom-out limit), never below the
    // smallest size.
    float fittedMaxSize() const;
    void handleZoom(Camera& cam);
    void handlePan(Camera& cam);
    // Zoom, pan and the follow of the targets for one frame.
    void step(Camera& cam);

    std::vector<Ref<GameObject>> targets_;
    Ref<GameObject> panTarget_;
    Vec2 offset_;
    float smoothTime_ = 0.15f;
    bool panEnabled_ = true;
    bool zoomEnabled_ = true;
    float minSize_ = 3.0f;
    float maxSize_ = 12.0f;
    std::optional<Bounds2D> bounds_;
    bool pressOnUi_ = false;
    bool panning_ = false;
    Vec2 pressAt_;
    Vec2 lastPointer_;
    float lastPinch_ = 0.0f;
};

} // namespace eng
