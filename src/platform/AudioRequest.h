// One thing the mixer was asked to do, as the headless mixer records it.
#pragma once

#include "platform/Math.h"

#include <string>

namespace eng {

struct AudioRequest {
    enum class Kind { Play, PlayAt, PlayFollowing, StopAll, MuteBus, UnmuteBus, MutePlaylists, UnmutePlaylists, StartPlaylist };

    Kind kind = Kind::Play;
    // Group, bus or playlist name.
    std::string name;
    float volume = 1.0f;
    Vec3 position;
    // Name of the followed object.
    std::string target;
};

} // namespace eng
