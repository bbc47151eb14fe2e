// Depth order of a world object: lower objects are drawn in front of higher ones, with the
// object's hierarchy (sprites, particles, lines) stacked just above or below it. Any world
// sprite can take it: buildings' decorations, and moving things that re-order over time.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"

class OrderSpriteAuto : public eng::Component {
public:
    // Order the sprite renderers of the object's hierarchy too.
    bool applyAlsoChild = true;
    // Open with 3 s drawn 100 orders higher, re-ordered every half second.
    bool reLoadAtFirst = false;
    bool applyParticSystem = true;
    bool applyLine = false;
    // Offset added to the depth order.
    int addOn = 0;
    // Step between the object and its children.
    int next = 1;
    // Period of re-ordering in seconds; 0 orders only once.
    float updateByTime = 0.0f;
    // The object's own renderer, taken when it starts.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // Children drawn above the object (false: below).
    bool isAdd = true;
    // Saved during the lifted opening.
    float updateByTimeTemp = 0.0f;
    int addOnTemp = 0;
    // Next re-ordering time, in seconds since the scene loaded.
    float time = 0.0f;

    // Orders per world unit of height.
    static constexpr float kOrdersPerUnit = 100.0f;
    static constexpr float kLiftSeconds = 3.0f;
    static constexpr float kLiftPeriod = 0.5f;
    static constexpr int kLiftOrders = 100;

    // The depth order of a world height: addOn + R(-100 y), halves to even.
    static int depthOrder(float worldY, int addOn);

    // Applies the ordering once, whatever it applied before. A periodic re-order at an
    // unchanged depth order skips the hierarchy walk, so call this after the hierarchy changes
    // (a child added or renamed "shadow").
    void load();
    // Times the ordering really ran (not skipped as unchanged): what a frame paid for it.
    int appliedCount() const { return applied_; }

    eng::Routine liftedOpening();

protected:
    void start() override;
    void update() override;

private:
    void apply();
    int applied_ = 0;
    // The base order last applied: a periodic re-order with the same one would change nothing.
    bool hasApplied_ = false;
    int lastBase_ = 0;
};
