// A named sound that plays on one bus: the clip file, its volume and whether it loops.
#pragma once

#include <string>

namespace eng {

struct AudioSoundGroup {
    std::string name;
    std::string bus;
    // File name inside the sounds folder.
    std::string file;
    float volume = 1.0f;
    bool loop = false;
};

} // namespace eng
