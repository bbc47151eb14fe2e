// Holder of one process-wide service: the implementation the app installed, or a default
// (headless) one made on first use.
#pragma once

#include <memory>

namespace eng {

template <class Base, class Default>
class ServiceSlot {
public:
    static Base& get() {
        auto& s = slot();
        if (!s) s = std::make_unique<Default>();
        return *s;
    }
    // nullptr goes back to a fresh default on the next get().
    static void set(std::unique_ptr<Base> service) { slot() = std::move(service); }

private:
    static std::unique_ptr<Base>& slot() {
        static std::unique_ptr<Base> s;
        return s;
    }
};

} // namespace eng
