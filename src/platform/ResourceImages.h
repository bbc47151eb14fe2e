// Sprites loaded by resource path ("icon/coin", "ui/panel") from data/sprites, cached for the run.
#pragma once

#include "platform/Sprite.h"

#include <string>

namespace eng {

class ResourceImages {
public:
    // The sprite at data/sprites/<path>.png or .svg (or the path as given when it has an
    // extension). A missing sprite gives a labelled placeholder of 1 x 1 world units, logged
    // once per path; never nullptr.
    static const Sprite* load(const std::string& path);
    // True when a real image exists for the path (loads it if needed).
    static bool exists(const std::string& path);
    // Puts a sprite made in code under a path; load() then returns it.
    static const Sprite* registerSprite(const std::string& path, Sprite sprite);
    // A 1 x 1 pixel white sprite, the default look of plain UI images.
    static const Sprite* white();
    // Forgets every cached sprite (tests that swap the data folder).
    static void clear();
};

} // namespace eng
