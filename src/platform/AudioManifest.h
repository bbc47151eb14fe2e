// The mixer's sound groups and playlists, read from sounds.json in the sounds folder.
#pragma once

#include "platform/AudioPlaylist.h"
#include "platform/AudioSoundGroup.h"

#include <string>
#include <vector>

namespace eng {

struct AudioManifest {
    // Folder the file names are relative to.
    std::string folder;
    std::vector<AudioSoundGroup> groups;
    std::vector<AudioPlaylist> playlists;

    // Entries with a missing or unsafe name, bus or file are skipped and logged; a later
    // group with a name already taken is skipped too.
    static bool load(const std::string& path, AudioManifest& out, std::string& error);

    const AudioSoundGroup* findGroup(const std::string& name) const;
    const AudioPlaylist* findPlaylist(const std::string& name) const;
};

} // namespace eng
