/*
 * Holds one process-wide list of layer names in which a name's index is both its id and its draw
 * rank, so new names are appended and only define rebuilds the order.
 */
#include "platform/SortingLayers.h"

#include "platform/Log.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<std::string>& layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
} // namespace

void SortingLayers::define(const std::vector<std::string>& bottomToTop) {
    auto& l = layers();
    // Ids handed out earlier index the new list from here on.
    l.clear();
    if (std::find(bottomToTop.begin(), bottomToTop.end(), "Default") == bottomToTop.end()) l.push_back("Default");
    for (const std::string& n : bottomToTop)
        if (std::find(l.begin(), l.end(), n) == l.end()) l.push_back(n);
}

int SortingLayers::idOf(const std::string& name) {
    auto& l = layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    Log::warning("Unknown sorting layer \"" + name + "\"; added on top");
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}

const std::string& SortingLayers::nameOf(int id) {
    const auto& l = layers();
    // An id out of range gives the bottom layer. The reference holds only until the list next
    // changes.
    return id >= 0 && id < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(id)] : l.front();
}

int SortingLayers::rankOf(int id) { return id; }

} // namespace eng
