// Live instances of one component kind, so frame passes find them without walking the scene.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

template <class T>
class Registry {
public:
    static std::vector<T*>& all() {
        static std::vector<T*> items;
        return items;
    }
    static void add(T* item) { all().push_back(item); }
    static void remove(T* item) {
        auto& items = all();
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
    }
    // Creation serial: a stable last tie-breaker for draw order.
    static std::uint64_t nextSerial() {
        static std::uint64_t serial = 0;
        return ++serial;
    }
};

} // namespace eng
