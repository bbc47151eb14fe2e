/*
 * Gives every Object a slot in the handle table for as long as it lives, reusing the most recently
 * freed slot before growing the table.
 */
#include "platform/Object.h"

namespace eng {

Object::Object() {
    HandleTable& t = table();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    handle_ = HandleId{index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    HandleTable& t = table();
    Slot& s = t.slots[handle_.index];
    s.object = nullptr;
    // Handles taken earlier keep the old number, so they stay unresolved even when the slot gets a
    // new object.
    ++s.generation;
    t.freeList.push_back(handle_.index);
    --t.live;
}

std::size_t Object::liveCount() { return table().live; }

} // namespace eng
