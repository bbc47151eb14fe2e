/*
 * Gathers labels from registered painters and draws them as text. draw() runs collect(), which
 * empties the list and calls the painters, and they answer through label().
 */
#include "platform/DebugOverlay.h"

#include "platform/Renderer.h"

#include <algorithm>

namespace eng {

DebugOverlay& DebugOverlay::current() {
    static DebugOverlay overlay;
    return overlay;
}

int DebugOverlay::addPainter(Painter painter) {
    int id = nextId_++;
    painters_.push_back({id, std::move(painter)});
    return id;
}

void DebugOverlay::removePainter(int id) {
    std::erase_if(painters_, [id](const Entry& e) { return e.id == id; });
}

void DebugOverlay::label(DebugOverlayLabel label) { labels_.push_back(std::move(label)); }

const std::vector<DebugOverlayLabel>& DebugOverlay::collect() {
    // Cleared before the visibility test, so a hidden overlay returns no labels left from the last
    // pass.
    labels_.clear();
    if (!visible) return labels_;
    // A painter may remove itself (or add another) while it runs: work on a copy of the ids.
    std::vector<int> ids;
    for (const auto& e : painters_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(painters_.begin(), painters_.end(), [id](const Entry& e) { return e.id == id; });
        // An earlier painter of this pass may have removed this id; a painter added during the
        // pass waits for the next one.
        if (it == painters_.end() || !it->painter) continue;
        // The call runs on a copy, since adding or removing painters can move or destroy the
        // stored function while it executes.
        Painter painter = it->painter;
        painter(*this);
    }
    return labels_;
}

void DebugOverlay::draw(Renderer& renderer) {
    for (const auto& l : collect()) {
        TextLayoutParams params;
        params.text = l.text;
        params.richText = false;
        params.fontSize = static_cast<float>(l.fontSize);
        params.color = l.color;
        params.boxWidth = l.width;
        params.boxHeight = l.height;
        params.alignment = l.alignment;
        params.wrap = false;
        params.bold = l.bold;
        renderer.drawText(TextLayout::layout(params), {l.x, l.y});
    }
}

} // namespace eng
