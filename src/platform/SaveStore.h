// The save files of the data folder by name: the default file and named second files.
#pragma once

#include "platform/KeyValueStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class SaveStore {
public:
    static constexpr const char* kDefaultFile = "SaveFile.es3";
    static constexpr const char* kPrefsFile = "prefs.json";

    explicit SaveStore(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    // The named file, loaded on first use. "" is the default file. A name that is not a plain
    // file name (a path, "..") is refused: nullptr, and one log line.
    KeyValueStore* file(const std::string& name);
    KeyValueStore& prefs();
    // Writes every changed file; false when one of them could not be written.
    bool flushAll();
    bool anyDirty() const;
    // The files whose last write failed, each with its reason, the save file first; empty once
    // every file was written again.
    const std::vector<KeyValueStore::WriteError>& writeErrors() const { return writeErrors_; }
    // The first of them: the save file's when it failed, else another file's; none when all
    // were written.
    std::optional<KeyValueStore::WriteError> writeError() const;
    // A save file (not the preferences) could not be written at its last try: the play is not kept.
    bool saveFileFailed() const;
    // The file of the store at that path is the preferences.
    static bool isPrefsPath(const std::string& path);
    // How many times writing went from working to failing: a notice shows once for each.
    int writeFailures() const { return writeFailures_; }

    static bool validFileName(const std::string& name);

private:
    KeyValueStore& open(const std::string& name);

    std::string dataDir_;
    std::map<std::string, std::unique_ptr<KeyValueStore>> files_;
    std::vector<KeyValueStore::WriteError> writeErrors_;
    int writeFailures_ = 0;
};

} // namespace eng
