#include "platform/Physics2D.h"

#include "platform/Collider2D.h"
#include "platform/Registry.h"
#include "platform/Renderer2D.h"

#include <algorithm>

namespace eng {

namespace {

bool live(const Collider2D* c) { return c && c->gameObject() && c->isActiveAndEnabled(); }

// True when a is drawn above b.
bool above(const Collider2D* a, const Collider2D* b) {
    const Renderer2D* ra = a->gameObject()->getComponent<Renderer2D>();
    const Renderer2D* rb = b->gameObject()->getComponent<Renderer2D>();
    if (ra && rb) return Renderer2D::drawsBefore(rb, ra);
    if (ra != rb) return ra != nullptr;
    const float za = a->transform().position().z;
    const float zb = b->transform().position().z;
    if (za != zb) return za < zb;
    return a->serial() > b->serial();
}

} // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 world) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : Registry<Collider2D>::all())
        if (live(c) && c->overlapPoint(world)) hits.push_back(c);
    std::sort(hits.begin(), hits.end(), above);
    return hits;
}

Collider2D* Physics2D::overlapPoint(Vec2 world) {
    Collider2D* best = nullptr;
    for (Collider2D* c : Registry<Collider2D>::all())
        if (live(c) && c->overlapPoint(world) && (!best || above(c, best))) best = c;
    return best;
}

void Physics2D::stepTriggers() {
    // Only a pair with a trigger on one side touches: with no trigger anywhere (the town, as
    // long as no mini-game is open) no pair begins, and with no contact left none ends.
    if (Collider2D::triggerCount() == 0 && contacts_.empty()) return;
    std::vector<Collider2D*> all;
    for (Collider2D* c : Registry<Collider2D>::all())
        if (live(c)) all.push_back(c);
    // The registry keeps creation order, which is serial order; sorted again only if not.
    const auto bySerial = [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); };
    if (!std::is_sorted(all.begin(), all.end(), bySerial)) std::sort(all.begin(), all.end(), bySerial);
    // Each collider's bounds once, then a sweep along x: only pairs whose bounds meet there
    // are tested, not every pair of the town. The contacts keep the order of the pairs by serial.
    std::vector<Bounds2D> bounds(all.size());
    std::vector<std::size_t> byLeft(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        bounds[i] = all[i]->bounds();
        byLeft[i] = i;
    }
    std::sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) { return bounds[a].min.x < bounds[b].min.x; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t n = 0; n < byLeft.size(); ++n) {
        const std::size_t a = byLeft[n];
        for (std::size_t m = n + 1; m < byLeft.size() && bounds[byLeft[m]].min.x <= bounds[a].max.x; ++m) {
            const std::size_t b = byLeft[m];
            const std::size_t i = std::min(a, b);
            const std::size_t k = std::max(a, b);
            if ((all[i]->isTrigger() || all[k]->isTrigger()) && bounds[i].overlaps(bounds[k]) && all[i]->overlaps(*all[k]))
                pairs.emplace_back(i, k);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> now;
    now.reserve(pairs.size());
    for (const auto& [i, k] : pairs) now.emplace_back(all[i], all[k]);
    auto had = [](const auto& list, Collider2D* a, Collider2D* b) {
        return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.first.get() == a && p.second.get() == b; });
    };
    const auto before = contacts_;
    contacts_ = now;
    // Callbacks may destroy or move things; every pointer is re-read through its Ref.
    for (const auto& [a, b] : now)
        if (!had(before, a.get(), b.get())) {
            if (Collider2D* x = a.get(); x && b.get() && x->onTriggerEnter) x->onTriggerEnter(*b.get());
            if (Collider2D* y = b.get(); y && a.get() && y->onTriggerEnter) y->onTriggerEnter(*a.get());
        }
    for (const auto& [a, b] : before)
        if (a.get() && b.get() && !had(now, a.get(), b.get())) {
            if (a->onTriggerExit) a->onTriggerExit(*b.get());
            if (b.get() && a.get() && b->onTriggerExit) b->onTriggerExit(*a.get());
        }
}

} // namespace eng
