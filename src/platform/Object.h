// Base of everything a weak Ref can point at: game objects and components.
#pragma once

#include <cstdint>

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

    // Looks up a live object by handle; nullptr once it was destroyed.
    static Object* resolve(HandleId id);
    // Number of live objects (game objects plus components); used by reports and tests.
    static std::size_t liveCount();

private:
    HandleId handle_;
};

} // namespace eng
