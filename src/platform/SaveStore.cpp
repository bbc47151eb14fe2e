/*
 * Owns one KeyValueStore per file name, opened on first use and kept in files_. Names from callers
 * must pass validFileName(), while the preferences use a fixed name. flushAll() writes the stores
 * and records which of them failed, and writeError() and saveFileFailed() answer from that record.
 */
#include "platform/SaveStore.h"

#include "platform/Log.h"

namespace eng {

bool SaveStore::validFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == ".." || name[0] == '.') return false;
    // '/' is not in the set, so a name cannot lead into another folder: "Farming.es3" passes,
    // "a/b" does not.
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

KeyValueStore& SaveStore::open(const std::string& name) {
    // A new name gets an empty slot here, and load() runs only that once.
    auto& slot = files_[name];
    if (!slot) {
        slot = std::make_unique<KeyValueStore>(dataDir_.empty() ? std::string{} : dataDir_ + "/" + name);
        slot->load();
    }
    return *slot;
}

KeyValueStore* SaveStore::file(const std::string& name) {
    const std::string actual = name.empty() ? kDefaultFile : name;
    if (!validFileName(actual)) {
        Log::error("Refused save file name: " + name);
        return nullptr;
    }
    return &open(actual);
}

KeyValueStore& SaveStore::prefs() { return open(kPrefsFile); }

bool SaveStore::flushAll() {
    // Save files before the preferences: what a player loses most by comes first.
    std::vector<KeyValueStore::WriteError> failed;
    std::optional<KeyValueStore::WriteError> prefsFailed;
    for (auto& [n, f] : files_) {
        if (f->flush()) continue;
        // A crash hook's stop is no error to report.
        if (!f->writeError()) return false;
        if (n == kPrefsFile) prefsFailed = f->writeError();
        else failed.push_back(*f->writeError());
    }
    // Added last, so writeError(), which returns the first entry, names a save file if one failed.
    if (prefsFailed) failed.push_back(*prefsFailed);
    // Counts the change from no errors to some, so three failed flushes in a row add one. This
    // must run before writeErrors_ is replaced.
    if (!failed.empty() && writeErrors_.empty()) ++writeFailures_;
    writeErrors_ = std::move(failed);
    return writeErrors_.empty();
}

std::optional<KeyValueStore::WriteError> SaveStore::writeError() const {
    if (writeErrors_.empty()) return std::nullopt;
    return writeErrors_.front();
}

bool SaveStore::isPrefsPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, kPrefsFile) == 0;
}

// A failure of the preferences alone gives false.
bool SaveStore::saveFileFailed() const {
    for (const KeyValueStore::WriteError& error : writeErrors_)
        if (!isPrefsPath(error.file)) return true;
    return false;
}

bool SaveStore::anyDirty() const {
    for (const auto& [n, f] : files_)
        if (f->dirty()) return true;
    return false;
}

} // namespace eng
