// A music playlist: its tracks (played in order, the list repeating) on one bus.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct AudioPlaylist {
    std::string name;
    std::string bus = "BG";
    std::vector<std::string> files;
    float volume = 1.0f;
    // Starts by itself once the mixer is ready.
    bool autoStart = false;
};

} // namespace eng
