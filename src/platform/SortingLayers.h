// Named sorting layers of 2D renderers, drawn in the order they were defined ("Default" first).
#pragma once

#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Replaces the layer list, bottom to top; "Default" is added first when missing.
    static void define(const std::vector<std::string>& bottomToTop);
    // The id of a layer by name; an unknown name becomes a new top layer (logged once).
    static int idOf(const std::string& name);
    static const std::string& nameOf(int id);
    // Draw rank of a layer id (lower draws first).
    static int rankOf(int id);
};

} // namespace eng
