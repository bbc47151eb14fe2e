// Base of everything drawn in the world: sorting layer and order, and its world bounds.
// Draw order: sorting layer, then order, then z (farther first), then creation order.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"

#include <cstdint>
#include <string>

namespace eng {

class Renderer;

// What a world renderer needs to draw itself.
struct WorldDrawContext {
    Renderer& renderer;
    const Camera& camera;
    float pixelsPerUnit = 1.0f;
};

class Renderer2D : public Component {
public:
    Renderer2D();
    ~Renderer2D() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void setSortingLayerID(int id) { sortingLayerID_ = id; }
    const std::string& sortingLayerName() const;
    void setSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    std::uint64_t serial() const { return serial_; }

    virtual Bounds2D bounds() const = 0;
    // The world box its pixels can cover: bounds() or less where its art has clear margins.
    virtual Bounds2D drawnBounds() const { return bounds(); }
    virtual void draw(const WorldDrawContext& context) = 0;
    // Seen by at least one enabled camera.
    bool isVisible() const;
    // Enabled, on an active object, and has something to draw.
    virtual bool shouldDraw() const { return isActiveAndEnabled(); }

    // A static renderer rarely changes: static renderers (the ground) are drawn once into a
    // cached layer, copied again while the view, their places and their looks stay as they
    // were, unless something drawn before one that is not in the layer covers part of its box.
    bool isStatic() const { return static_; }
    void setStatic(bool s) { static_ = s; }
    // Moves on whenever what the renderer draws changes (sprite, colour, flips).
    std::uint64_t lookVersion() const { return lookVersion_; }
    // What the pixels are drawn from besides the look: the texture and its pixel version.
    struct Art {
        const void* texture = nullptr;
        std::uint64_t version = 0;
        bool operator==(const Art&) const = default;
    };
    virtual Art art() const { return {}; }
    // Draws the same pixels while its look, its art, its place and the view stay the same (a
    // sprite, not particles that move by themselves): one that rests is drawn from the cached
    // layer too, unless something drawn before it that does not rest covers part of its box.
    virtual bool drawnFromLook() const { return false; }

    // Strict draw order (true when a draws before b).
    static bool drawsBefore(const Renderer2D* a, const Renderer2D* b);

protected:
    void lookChanged() { ++lookVersion_; }

private:
    bool static_ = false;
    std::uint64_t lookVersion_ = 0;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t serial_ = 0;
};

} // namespace eng
