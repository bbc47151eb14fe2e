/*
 * Moves and zooms the camera on its own object once per frame, in late update. Input is applied
 * first: zoom changes the camera's size, and a drag moves the pan target, or the camera itself
 * when there is none. The camera then eases towards the average of its targets plus the offset.
 * Object references are held weakly enough to be tested before use, and the bounds clamp is shared
 * by panning, following and snapping.
 */
#include "platform/CameraController2D.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CameraController2D::addTarget(Transform* target) {
    if (target) targets_.emplace_back(target->gameObject());
}

void CameraController2D::removeTarget(Transform* target) {
    // Entries whose object is gone are dropped too; testing them first keeps the comparison from
    // going through an empty reference.
    std::erase_if(targets_, [target](const Ref<GameObject>& r) { return !r || &r->transform() == target; });
}

void CameraController2D::removeAllTargets() { targets_.clear(); }

std::vector<Transform*> CameraController2D::targets() const {
    std::vector<Transform*> out;
    for (const auto& r : targets_)
        if (GameObject* g = r.get()) out.push_back(&g->transform());
    return out;
}

Transform* CameraController2D::panTarget() const {
    if (GameObject* g = panTarget_.get()) return &g->transform();
    const auto t = targets();
    return t.empty() ? nullptr : t.front();
}

void CameraController2D::setPanTarget(Transform* t) { panTarget_ = t ? t->gameObject() : nullptr; }

void CameraController2D::setZoomLimits(float minSize, float maxSize) {
    // The minimum is settled first because the maximum is raised to meet it: limits of 5 and 2
    // become 5 and 5.
    minSize_ = std::max(0.01f, minSize);
    maxSize_ = std::max(minSize_, maxSize);
}

Camera* CameraController2D::camera() const { return getComponent<Camera>(); }

void CameraController2D::moveTo(Vec2 world) {
    if (Transform* t = panTarget()) {
        const Vec3 p = t->position();
        t->setPosition({world.x, world.y, p.z});
    }
}

Vec2 CameraController2D::goal() const {
    const auto t = targets();
    // Callers add the offset back, so with no live target the goal comes out as the camera's
    // present position.
    if (t.empty()) return transform().position().xy() - offset_;
    Vec2 sum;
    for (Transform* x : t) sum = sum + x->position().xy();
    return sum / static_cast<float>(t.size());
}

Vec2 CameraController2D::clampView(Vec2 c, float size) const {
    if (!bounds_) return c;
    const Vec2 screen = Camera::screenSize();
    const float halfH = size;
    const float halfW = size * screen.x / screen.y;
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // A view wider than the bounds is centred, which also keeps the limits given to std::clamp
        // in order. With bounds 0 to 20 and half 4 the centre stays within 4 to 16; with bounds 0
        // to 6 it is 3.
        if (hi - lo <= 2.0f * half) return (lo + hi) / 2.0f;
        return std::clamp(v, lo + half, hi - half);
    };
    return {clampAxis(c.x, bounds_->min.x, bounds_->max.x, halfW), clampAxis(c.y, bounds_->min.y, bounds_->max.y, halfH)};
}

float CameraController2D::fittedMaxSize() const {
    if (!bounds_) return maxSize_;
    // Zoomed out no further than the bounds reach, so nothing past them ever shows.
    const Vec2 screen = Camera::screenSize();
    const float fitH = (bounds_->max.y - bounds_->min.y) / 2.0f;
    const float fitW = (bounds_->max.x - bounds_->min.x) / 2.0f * screen.y / screen.x;
    // Bounds 8 wide and 30 tall on a 1000 by 2000 screen give fitW 8 and fitH 15, so limits of 3
    // and 12 yield 8. The minimum wins over tighter bounds, as the clamp in handleZoom needs an
    // upper limit no lower than it.
    return std::max(minSize_, std::min(maxSize_, std::min(fitH, fitW)));
}

void CameraController2D::snap() {
    Camera* cam = camera();
    if (!cam) return;
    const Vec2 at = clampView(goal() + offset_, cam->orthographicSize());
    const Vec3 p = transform().position();
    transform().setPosition({at.x, at.y, p.z});
}

void CameraController2D::handleZoom(Camera& cam) {
    if (!zoomEnabled_) return;
    float size = cam.orthographicSize();
    const float wheel = Input::mouseScrollDelta();
    // Each positive wheel unit shrinks the view by a tenth: two units take size 10 to 8.1.
    if (wheel != 0.0f && !Input::pointerOverUI()) size *= std::pow(0.9f, wheel);
    if (Input::touchCount() >= 2) {
        const float d = (Input::getTouch(0).position - Input::getTouch(1).position).length();
        // Fingers spreading from 100 to 200 pixels apart halve the size. The first frame of a
        // pinch has no earlier distance and only records one.
        if (lastPinch_ > 0.0f && d > 0.0f) size *= lastPinch_ / d;
        lastPinch_ = d;
    } else {
        lastPinch_ = 0.0f;
    }
    cam.setOrthographicSize(std::clamp(size, minSize_, fittedMaxSize()));
}

void CameraController2D::handlePan(Camera& cam) {
    const Vec2 pointer = Input::mousePosition();
    if (Input::getMouseButtonDown(0)) {
        // Where the press began decides for the whole drag, so one started on the UI never pans
        // even after leaving it.
        pressOnUi_ = Input::pointerOverUI();
        pressAt_ = pointer;
        panning_ = false;
    }
    const bool held = Input::getMouseButton(0) && Input::touchCount() < 2;
    if (held && panEnabled_ && !pressOnUi_) {
        if (!panning_ && (pointer - pressAt_).length() > UiSystem::kDragThreshold) {
            panning_ = true;
            // Starting from the press point applies the distance travelled below the threshold as
            // well, so the grabbed spot stays under the pointer.
            lastPointer_ = pressAt_;
        }
        if (panning_) {
            const Vec2 d = (pointer - lastPointer_) / cam.pixelsPerUnit();
            // The world follows the finger: the view moves the other way.
            if (Transform* t = panTarget()) {
                const Vec3 p = t->position();
                // The clamp works on the view centre, which sits at the target plus the offset, so
                // the offset is added before it and taken off after. Screen y runs down, hence the
                // opposite signs for x and y.
                Vec2 next = clampView(Vec2{p.x - d.x, p.y + d.y} + offset_, cam.orthographicSize()) - offset_;
                t->setPosition({next.x, next.y, p.z});
            } else {
                const Vec3 p = transform().position();
                transform().setPosition({p.x - d.x, p.y + d.y, p.z});
            }
        }
    }
    if (!Input::getMouseButton(0)) panning_ = false;
    // Kept current even while a second touch suspends the pan, so resuming does not apply the
    // movement made meanwhile.
    lastPointer_ = pointer;
}

void CameraController2D::lateUpdate() {
    Camera* cam = camera();
    if (!cam) return;
    step(*cam);
    // Late updates that run after this one read HUD positions that match the moved view.
    Canvas::followCameras();
}

void CameraController2D::step(Camera& cam) {
    // Zoom comes first so that the pan and the clamps below use this frame's size.
    handleZoom(cam);
    handlePan(cam);
    if (targets_.empty() && !panTarget_) {
        const Vec3 p = transform().position();
        const Vec2 at = clampView(p.xy(), cam.orthographicSize());
        transform().setPosition({at.x, at.y, p.z});
        return;
    }
    const Vec2 want = clampView(goal() + offset_, cam.orthographicSize());
    const Vec3 p = transform().position();
    const float dt = Time::deltaTime();
    // The exponential makes the easing independent of how time is split into frames: after
    // smoothTime_ seconds about 95% of the gap to a still goal is closed. Zero is handled apart to
    // avoid dividing by it.
    const float k = smoothTime_ <= 0.0f ? 1.0f : 1.0f - std::exp(-dt * 3.0f / smoothTime_);
    const Vec2 at = p.xy() + (want - p.xy()) * k;
    transform().setPosition({at.x, at.y, p.z});
}

} // namespace eng
