#include "platform/SaveStore.h"

#include "platform/Log.h"

namespace eng {

bool SaveStore::validFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == ".." || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

KeyValueStore& SaveStore::open(const std::string& name) {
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
    std::optional<KeyValueStore::WriteError> failed;
    for (auto& [n, f] : files_) {
        if (f->flush()) continue;
        // A crash hook's stop is no error to report.
        if (f->writeError()) failed = f->writeError();
        else return false;
    }
    if (failed && !writeError_) ++writeFailures_;
    writeError_ = failed;
    return !failed;
}

bool SaveStore::anyDirty() const {
    for (const auto& [n, f] : files_)
        if (f->dirty()) return true;
    return false;
}

} // namespace eng
