// Counters that move whenever something changes that the UI's layout, its rectangles or the
// hit test under the pointer depend on: the UI passes compare them to skip work whose inputs
// did not change.
#pragma once

#include <cstdint>

namespace eng::detail {

// Anything that can move, show, hide, add or remove a UI element or change its content: what
// the hit test depends on.
inline std::uint64_t uiRevision = 1;
// The same but for moves that no layout reads (an element moved by a tween, unless a layout
// group places it): what the layout pass depends on.
inline std::uint64_t layoutRevision = 1;
// Anything that can change a rectangle's size: anchors, pivots, size deltas, parents,
// rectangles added or removed.
inline std::uint64_t rectRevision = 1;

// Where the pointer was at the last hit test: a move of an element away from it cannot change
// what the test finds.
inline bool hitPointerKnown = false;
inline float hitPointerX = 0.0f;
inline float hitPointerY = 0.0f;

inline void uiMoved() { ++uiRevision; }
// A change the layout must see that no hit test can: a component without a part in the hit
// test enabled or disabled, an object without hit targets shown, hidden or reordered.
inline void layoutChanged() { ++layoutRevision; }
inline void uiChanged() {
    ++uiRevision;
    ++layoutRevision;
}
inline void rectsChanged() {
    ++rectRevision;
    uiChanged();
}

} // namespace eng::detail

namespace eng {
class GameObject;
}

namespace eng::detail {

// The same changes made at one object: only the canvases at or above it lay out again (a
// change outside every canvas lays out nothing), so a bar filling on one building leaves the
// HUD and every other building's canvas alone. No object: every canvas.
void layoutChangedAt(const GameObject* at);
inline void uiChangedAt(const GameObject* at) {
    ++uiRevision;
    layoutChangedAt(at);
}
inline void rectsChangedAt(const GameObject* at) {
    ++rectRevision;
    uiChangedAt(at);
}

} // namespace eng::detail
