/*
 * Turns the JSON sound list into groups and playlists. The small readers at the top replace a
 * missing or wrongly typed value with a default, so load() has to test only the resulting fields.
 * One bad entry costs just that entry, while an unreadable file or a root that is not an object
 * fails the whole load. The find methods serve both the duplicate checks during loading and later
 * look-ups by name.
 */
#include "platform/AudioManifest.h"

#include "platform/Json.h"
#include "platform/Log.h"

#include <filesystem>

namespace eng {

namespace {

// Missing, wrongly typed and empty texts all come back empty, so the caller's empty() test covers
// the three cases.
std::string textOf(const nlohmann::json& node, const char* key) {
    const nlohmann::json* v = Json::member(node, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// An absent or non-numeric volume means full volume; numbers are clamped, so 1.5 becomes 1 and
// -0.2 becomes 0.
float volumeOf(const nlohmann::json& node) {
    const nlohmann::json* v = Json::member(node, "volume");
    if (!v || !v->is_number()) return 1.0f;
    float f = v->get<float>();
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

// Only a JSON true counts: the number 1 and the text "true" both give false.
bool boolOf(const nlohmann::json& node, const char* key) {
    const nlohmann::json* v = Json::member(node, key);
    return v && v->is_boolean() && v->get<bool>();
}

// A clip is a plain file name in the sounds folder: no folders, no way out of it.
bool safeFileName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file != "." && file != "..";
}

} // namespace

bool AudioManifest::load(const std::string& path, AudioManifest& out, std::string& error) {
    JsonDocument doc = Json::parseFile(path);
    if (!doc.ok || !doc.root.is_object()) {
        error = doc.ok ? "sound list is not an object" : doc.error;
        return false;
    }
    // Built in a local so that a failed load leaves the caller's manifest untouched.
    AudioManifest m;
    m.folder = std::filesystem::path(path).parent_path().string();
    if (const nlohmann::json* groups = Json::member(doc.root, "groups"); groups && groups->is_array()) {
        for (const auto& g : *groups) {
            AudioSoundGroup group{textOf(g, "name"), textOf(g, "bus"), textOf(g, "file"), volumeOf(g), boolOf(g, "loop")};
            // The look-up sees only groups accepted so far, so the first valid entry keeps a name
            // and a skipped one does not reserve it.
            if (group.name.empty() || group.bus.empty() || !safeFileName(group.file) || m.findGroup(group.name)) {
                Log::warning("sound list: group entry skipped (" + g.dump() + ")");
                continue;
            }
            m.groups.push_back(std::move(group));
        }
    }
    if (const nlohmann::json* lists = Json::member(doc.root, "playlists"); lists && lists->is_array()) {
        for (const auto& p : *lists) {
            AudioPlaylist list;
            list.name = textOf(p, "name");
            std::string bus = textOf(p, "bus");
            // A playlist without a bus keeps the default from AudioPlaylist, whereas a group
            // without one is skipped.
            if (!bus.empty()) list.bus = bus;
            list.volume = volumeOf(p);
            list.autoStart = boolOf(p, "autoStart");
            // Unusable file names are dropped without a log line. The playlist survives if at
            // least one remains: of three names with one holding a slash, two are kept.
            if (const nlohmann::json* files = Json::member(p, "files"); files && files->is_array())
                for (const auto& f : *files)
                    if (f.is_string() && safeFileName(f.get<std::string>())) list.files.push_back(f.get<std::string>());
            if (list.name.empty() || list.files.empty() || m.findPlaylist(list.name)) {
                Log::warning("sound list: playlist entry skipped (" + p.dump() + ")");
                continue;
            }
            m.playlists.push_back(std::move(list));
        }
    }
    out = std::move(m);
    return true;
}

// The pointer leads into the groups vector, so it is valid only until that vector is changed or
// replaced. The same goes for findPlaylist().
const AudioSoundGroup* AudioManifest::findGroup(const std::string& name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

const AudioPlaylist* AudioManifest::findPlaylist(const std::string& name) const {
    for (const auto& p : playlists)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace eng
