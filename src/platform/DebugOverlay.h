// Debug text overlay drawn over the HUD: each pass, registered painters add the labels to show.
#pragma once

#include "platform/DebugOverlayLabel.h"

#include <functional>
#include <vector>

namespace eng {

class Renderer;

class DebugOverlay {
public:
    using Painter = std::function<void(DebugOverlay&)>;

    static DebugOverlay& current();

    // A painter runs at every pass until removed (a component adds one when enabled and
    // removes it when disabled).
    int addPainter(Painter painter);
    void removePainter(int id);
    std::size_t painterCount() const { return painters_.size(); }

    // Called by painters during a pass.
    void label(DebugOverlayLabel label);

    // Runs every painter and returns the labels of this pass.
    const std::vector<DebugOverlayLabel>& collect();
    const std::vector<DebugOverlayLabel>& labels() const { return labels_; }

    // One pass drawn on top of the frame.
    void draw(Renderer& renderer);

    bool visible = true;

private:
    struct Entry {
        int id = 0;
        Painter painter;
    };
    std::vector<Entry> painters_;
    std::vector<DebugOverlayLabel> labels_;
    int nextId_ = 1;
};

} // namespace eng
