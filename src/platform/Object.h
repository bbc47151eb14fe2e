// Base of everything a weak Ref can point at: game objects and components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A slot in the process-wide handle table. Slots are reused; the generation tells a
// reused slot from the one a stale handle remembers.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId handleId() const { return handle_; }

    // Looks up a live object by handle; nullptr once it was destroyed. Inline: every Ref read
    // and every tween step of every frame comes through here.
    // (Slot 0 never holds an object, so a default handle reads as none without a test of its own.)
    static Object* resolve(HandleId id) {
        const HandleTable* t = tableInUse_;
        if (!t || id.index >= t->slots.size()) return nullptr;
        const Slot& s = t->slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    // Number of live objects (game objects plus components); used by reports and tests.
    static std::size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct HandleTable {
        std::vector<Slot> slots{Slot{}}; // slot 0 is never used: a default HandleId reads as none
        std::vector<std::uint32_t> freeList;
        std::size_t live = 0;
    };
    static HandleTable& table() {
        static HandleTable t;
        tableInUse_ = &t;
        return t;
    }
    // The table once an object was made (none to look at before), read by resolve without the
    // guard of table()'s static.
    static inline const HandleTable* tableInUse_ = nullptr;

    HandleId handle_;
};

} // namespace eng
