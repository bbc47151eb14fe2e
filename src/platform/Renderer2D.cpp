/*
 * Keeps each world renderer in a registry for as long as it lives, and answers whether a camera
 * sees it and which of two is drawn first.
 */
#include "platform/Renderer2D.h"

#include "platform/Registry.h"
#include "platform/SortingLayers.h"

namespace eng {

Renderer2D::Renderer2D() : serial_(Registry<Renderer2D>::nextSerial()) { Registry<Renderer2D>::add(this); }

Renderer2D::~Renderer2D() { Registry<Renderer2D>::remove(this); }

const std::string& Renderer2D::sortingLayerName() const { return SortingLayers::nameOf(sortingLayerID_); }

void Renderer2D::setSortingLayerName(const std::string& name) { sortingLayerID_ = SortingLayers::idOf(name); }

bool Renderer2D::isVisible() const {
    for (Camera* c : Registry<Camera>::all())
        if (c->gameObject() && c->isActiveAndEnabled() && c->isVisible(bounds())) return true;
    return false;
}

bool Renderer2D::drawsBefore(const Renderer2D* a, const Renderer2D* b) {
    // Ranks are compared, not the raw layer IDs.
    const int la = SortingLayers::rankOf(a->sortingLayerID_);
    const int lb = SortingLayers::rankOf(b->sortingLayerID_);
    if (la != lb) return la < lb;
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    const float za = a->transform().position().z;
    const float zb = b->transform().position().z;
    // With equal layer and order, z 5 goes before z 2, so the one at 2 is painted over it.
    if (za != zb) return za > zb;
    // The serial settles full ties, so equal renderers keep the same order from sort to sort.
    return a->serial_ < b->serial_;
}

} // namespace eng
