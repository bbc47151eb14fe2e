#include "platform/Object.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used: a default HandleId reads as none
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

HandleTable& table() {
    static HandleTable t;
    return t;
}
} // namespace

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
    ++s.generation;
    t.freeList.push_back(handle_.index);
    --t.live;
}

Object* Object::resolve(HandleId id) {
    HandleTable& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::liveCount() { return table().live; }

} // namespace eng
