// The sound front end: plays and stops named sound groups once the mixer is ready, and mutes
// the music. Its object survives scene loads.
#pragma once

#include "platform/Component.h"

#include <string>

class AudioMasterManager : public eng::Component {
public:
    // Plays the group once, unpositioned, at full volume; dropped before the mixer is ready.
    static void Shot(const std::string& clip);
    // Stops every playing instance of the group; dropped before the mixer is ready.
    static void Stop(const std::string& clip);
    // Mutes (true) or unmutes (false) all playlists.
    static void Mute(bool value);
};
