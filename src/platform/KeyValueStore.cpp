/*
 * Keeps typed values in a map in memory and saves them as one checksummed JSON file. load fills
 * the map from the main file or its .bak and sets the flags that tell flush whether the file on
 * disk may become the backup or has to be set aside. set, remove and clear change only the map and
 * mark it dirty; flush writes a temp file, syncs it, keeps the old main file as the backup and
 * renames the new one into place. The getters check the stored type as they read, and log a
 * warning for a value they cannot use.
 */
#include "platform/KeyValueStore.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
// These three are shared by all stores in the process. A g_crashAfterStep of 1 to 4 makes flush
// return false at that step with the files as they then stand; a g_failWrites other than 0 is the
// errno value flush reports instead of writing.
int g_crashAfterStep = 0;
int g_failWrites = 0;
std::function<void(const std::string&, const std::string&)> g_writeObserver;

// These names are saved as "t" and read back by typeFromName. Changing one would make readFile
// refuse files already saved with it.
const char* typeName(KeyValueStore::Type t) {
    switch (t) {
    case KeyValueStore::Type::Int: return "int";
    case KeyValueStore::Type::Int64: return "long";
    case KeyValueStore::Type::Float: return "float";
    case KeyValueStore::Type::Double: return "double";
    case KeyValueStore::Type::Bool: return "bool";
    case KeyValueStore::Type::String: return "string";
    case KeyValueStore::Type::DateTime: return "datetime";
    }
    return "?";
}

bool typeFromName(const std::string& s, KeyValueStore::Type& t) {
    static const std::pair<const char*, KeyValueStore::Type> kTypes[] = {
        {"int", KeyValueStore::Type::Int},       {"long", KeyValueStore::Type::Int64},
        {"float", KeyValueStore::Type::Float},   {"double", KeyValueStore::Type::Double},
        {"bool", KeyValueStore::Type::Bool},     {"string", KeyValueStore::Type::String},
        {"datetime", KeyValueStore::Type::DateTime}};
    for (const auto& [n, ty] : kTypes)
        if (s == n) { t = ty; return true; }
    return false;
}

// FNV-1a over the entries' text: tells a file damaged inside a value from a good one.
std::string checksum(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    // Sixteen hex digits and the terminating zero.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// "a/b" gives "a", "b" gives "." and "/b" gives "/", so the result can be opened as a folder in
// each case.
std::string dirOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    // write may take only part of the data, so the loop goes on from where it stopped. After EINTR
    // nothing was taken and the same bytes are tried again.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Syncing a file does not make its name lasting: a rename may be lost in a power cut until the
// folder holding the name is synced as well.
void syncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// lstat does not follow links, so a symbolic link counts as existing even when its target is gone.
bool fileExists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// The whole text of a regular file of at most maxBytes. Anything else (a pipe, a device, a
// folder) is refused without waiting on it: opening without blocking, then looking at what was
// opened. A larger file is refused before any of it is read; `size` then says how large.
bool readRegularFile(const std::string& path, std::string& out, std::size_t maxBytes, std::uint64_t& size) {
    // Left at 0 unless the length is the reason for refusing, which is how readFile knows when to
    // log it.
    size = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        size = static_cast<std::uint64_t>(st.st_size);
        ::close(fd);
        return false;
    }
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // A file that grows while it is read is held to the same bound.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            size = out.size() + static_cast<std::size_t>(n);
            ::close(fd);
            out.clear();
            return false;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string fileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An Int of 5 becomes {"t":"int","v":5}.
nlohmann::json toJson(const KeyValueStore::Value& v) {
    nlohmann::json j;
    j["t"] = typeName(v.type);
    std::visit([&](const auto& x) { j["v"] = x; }, v.data);
    return j;
}

// The JSON kind must match the named type: {"t":"int","v":"5"} is refused, and readFile then
// refuses the whole file. out.type may already be set when this returns false.
bool fromJson(const nlohmann::json& j, KeyValueStore::Value& out) {
    if (!j.is_object() || !j.contains("t") || !j.contains("v") || !j["t"].is_string()) return false;
    KeyValueStore::Type t;
    if (!typeFromName(j["t"].get<std::string>(), t)) return false;
    const auto& v = j["v"];
    out.type = t;
    switch (t) {
    // All three are held as int64. Whether an Int fits in 32 bits is not tested here but in
    // numeric, when it is read.
    case KeyValueStore::Type::Int:
    case KeyValueStore::Type::Int64:
    case KeyValueStore::Type::DateTime:
        if (!v.is_number_integer()) return false;
        out.data = v.get<std::int64_t>();
        return true;
    case KeyValueStore::Type::Float:
    case KeyValueStore::Type::Double:
        // JSON has no spelling for NaN or infinity: they are written as null.
        if (v.is_null()) {
            // Infinity comes back as NaN too. Either dumps as null again, so the checksum still
            // agrees, and numeric turns the value down later.
            out.data = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (!v.is_number()) return false;
        out.data = v.get<double>();
        return true;
    case KeyValueStore::Type::Bool:
        if (!v.is_boolean()) return false;
        out.data = v.get<bool>();
        return true;
    case KeyValueStore::Type::String:
        if (!v.is_string()) return false;
        out.data = v.get<std::string>();
        return true;
    }
    return false;
}

// Both the map and the JSON object sort by key, so equal entries give equal text. The checksum
// depends on that: it is computed from this text when saving and again when loading.
std::string dumpEntries(const std::map<std::string, KeyValueStore::Value>& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [k, v] : values) entries[k] = toJson(v);
    // Text that is not valid UTF-8 (cut inside a character) is written with U+FFFD in its place
    // rather than failing every write.
    return entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {}

void KeyValueStore::setCrashAfterStep(int step) { g_crashAfterStep = step; }

void KeyValueStore::setFailWrites(int errnoValue) { g_failWrites = errnoValue; }

std::string KeyValueStore::WriteError::reason() const {
    switch (code) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the file system is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(code);
    }
}

// Collects into a local map and moves it to out at the very end, so a file that fails halfway
// leaves out as it was.
bool KeyValueStore::readFile(const std::string& file, std::map<std::string, Value>& out) const {
    nlohmann::json doc;
    {
        std::string text;
        std::uint64_t size = 0;
        if (!readRegularFile(file, text, kMaxFileBytes, size)) {
            if (size > 0)
                Log::warning(fileName(file) + " is " + std::to_string(size) +
                             " bytes, far more than any the game writes: not read (" + file + ")");
            return false;
        }
        if (text.empty()) return false;
        // The text goes as soon as it is parsed: a large file is not held twice.
        doc = nlohmann::json::parse(text, nullptr, false);
    }
    // The parse runs with exceptions off and marks bad text as a discarded value, which is looked
    // for first.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc.contains("checksum")) return false;
    const auto& entries = doc["entries"];
    if (!entries.is_object() || !doc["checksum"].is_string()) return false;
    std::map<std::string, Value> values;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        Value v;
        if (!fromJson(it.value(), v)) return false;
        values[it.key()] = std::move(v);
    }
    // Taken over the entries dumped again from what was read, so indentation in the file does not
    // matter but a changed value shows. It has to come before the loop below, since dropping a
    // value changes the text.
    if (checksum(dumpEntries(values)) != doc["checksum"].get<std::string>()) return false;
    // A value far longer than any the game writes goes; the rest of the file is good.
    for (auto it = values.begin(); it != values.end();) {
        // Only strings can be long; for the other types get_if gives null and the size counts as
        // 0.
        const std::string* text = std::get_if<std::string>(&it->second.data);
        const std::size_t size = text ? text->size() : 0;
        if (it->first.size() <= kMaxKeyBytes && size <= kMaxValueBytes) {
            ++it;
            continue;
        }
        Log::warning("Saved value \"" + it->first.substr(0, 64) + "\" in " + fileName(file) + " is " +
                     std::to_string(it->first.size() + size) + " bytes, more than any the game writes: dropped");
        // erase returns the next entry, as the erased iterator is no longer valid. Nothing is
        // marked dirty here, so the file itself keeps the value until the next write.
        it = values.erase(it);
    }
    out = std::move(values);
    return true;
}

KeyValueStore::LoadSource KeyValueStore::load() {
    values_.clear();
    warned_.clear();
    dirty_ = false;
    // At most one of these two flags ends up true. mainTrusted_ lets flush turn the main file into
    // the backup; keepDamaged_ makes flush move it to .damaged instead, so a file that failed to
    // load cannot replace a good backup.
    mainTrusted_ = false;
    keepDamaged_ = false;
    if (path_.empty()) return loadedFrom_ = LoadSource::None;
    const bool mainExists = fileExists(path_);
    if (mainExists && readFile(path_, values_)) {
        mainTrusted_ = true;
        return loadedFrom_ = LoadSource::Main;
    }
    keepDamaged_ = mainExists;
    const std::string bak = path_ + ".bak";
    const bool bakExists = fileExists(bak);
    if (!mainExists && !bakExists) return loadedFrom_ = LoadSource::None; // first run
    values_.clear();
    // Each line names the file (the save file or the preferences) and what became of it.
    const std::string name = fileName(path_);
    const std::string kept = mainExists ? "; the damaged copy is kept as " + name + ".damaged" : std::string();
    const std::string where = " (" + path_ + ")";
    if (bakExists && readFile(bak, values_)) {
        Log::warning(name + (mainExists ? " damaged" : " missing") + ": loaded its backup, " + name + ".bak" + kept + where);
        dirty_ = true; // put a good main file back at the next write
        return loadedFrom_ = LoadSource::Backup;
    }
    values_.clear();
    Log::warning(name + (mainExists ? " damaged and no good backup" : " missing and its backup damaged") +
                 ": starting from defaults" + kept + where);
    // dirty_ stays false, so files that failed to load are left alone until a value changes.
    return loadedFrom_ = LoadSource::Defaults;
}

std::string KeyValueStore::serialize() const {
    const std::string entries = dumpEntries(values_);
    nlohmann::json doc;
    doc["format"] = "hallstead-kv";
    doc["version"] = 1;
    doc["checksum"] = checksum(entries);
    // Parsed back from the text the checksum was taken over, so the file holds exactly that, with
    // U+FFFD already in place of bad bytes. Putting the raw values in would make the strict dump
    // below throw on such bytes.
    doc["entries"] = nlohmann::json::parse(entries);
    return doc.dump(1);
}

// Returns false so that flush can report and leave in one statement. dirty_ is not touched, so the
// next flush tries again.
bool KeyValueStore::fail(int code) {
    WriteError error{path_, code};
    // A failure repeated at each flush is logged once, until the error changes or a good write
    // resets it.
    if (writeError_ != error)
        Log::error("Cannot write " + path_ + ": " + error.reason() + " (the last good copy stays)");
    writeError_ = std::move(error);
    return false;
}

// The order of the steps protects the last good copy: nothing touches the main file until the new
// text is whole and synced under another name, and the final rename swaps it in at once. dirty_ is
// cleared only after that.
bool KeyValueStore::flush() {
    // A store without a path lives in memory only, and its flush counts as done.
    if (!dirty_ || path_.empty()) return true;
    const std::string tmp = path_ + ".tmp";
    const std::string bak = path_ + ".bak";
    const std::string text = serialize();

    if (g_failWrites != 0) return fail(g_failWrites);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    // A crash in the middle of step 1 leaves half a temp file behind.
    const bool wrote = writeAll(fd, g_crashAfterStep == 1 ? text.substr(0, text.size() / 2) : text);
    if (g_crashAfterStep == 1) { ::close(fd); return false; }
    // Without the sync before the rename, a power cut could leave the main name on a file whose
    // bytes never reached the disk.
    const bool synced = wrote && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (!synced) {
        // Half a file on a full disk takes room the next try needs.
        ::unlink(tmp.c_str());
        return fail(code);
    }
    if (g_crashAfterStep == 2) return false;
    // Keep the last good file as the backup (a hard link, so the main file never goes missing).
    if (mainTrusted_ && fileExists(path_)) {
        // link cannot replace an existing name, so the link is made under a temporary one and
        // renamed over the old backup. The unlink clears a leftover from an earlier run. If link
        // fails, the old backup stays and the save goes on.
        const std::string bakTmp = bak + ".tmp";
        ::unlink(bakTmp.c_str());
        if (::link(path_.c_str(), bakTmp.c_str()) == 0) ::rename(bakTmp.c_str(), bak.c_str());
    }
    // A file that could not be read is set aside, not overwritten: someone may want it back.
    if (keepDamaged_ && ::rename(path_.c_str(), (path_ + ".damaged").c_str()) == 0) keepDamaged_ = false;
    if (g_crashAfterStep == 3) return false;
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int renameCode = errno;
        ::unlink(tmp.c_str());
        return fail(renameCode);
    }
    if (g_crashAfterStep == 4) return false;
    syncDir(dirOf(path_));
    // The main file is now one this store wrote whole, so the next flush may make it the backup.
    mainTrusted_ = true;
    keepDamaged_ = false;
    dirty_ = false;
    if (writeError_) Log::info("Written again: " + path_);
    writeError_.reset();
    return true;
}

void KeyValueStore::setWriteObserver(std::function<void(const std::string&, const std::string&)> observer) {
    g_writeObserver = std::move(observer);
}

void KeyValueStore::set(const std::string& key, Value v) {
    // Called before any check, so the observer also hears of values that are refused or change
    // nothing.
    if (g_writeObserver) g_writeObserver(path_, key);
    // The same limits as in readFile, which would drop such a value at the next load.
    if (const std::string* text = std::get_if<std::string>(&v.data);
        key.size() > kMaxKeyBytes || (text && text->size() > kMaxValueBytes)) {
        Log::error("Refused a value of " + std::to_string(key.size() + (text ? text->size() : 0)) +
                   " bytes for \"" + key.substr(0, 64) + "\": more than any the game writes");
        return;
    }
    // A key that is written may warn again if its new value is misread.
    warned_.erase(key);
    auto it = values_.find(key);
    // Setting an equal value leaves dirty_ alone and so costs no disk write.
    if (it != values_.end() && it->second == v) return;
    values_[key] = std::move(v);
    dirty_ = true;
}

// Passes by the observer, the size limits and the comparison with the old value. readFile still
// applies the limits, so an oversized value written from here is dropped when the file is loaded.
void KeyValueStore::setUnchecked(const std::string& key, Value v) {
    warned_.erase(key);
    values_[key] = std::move(v);
    dirty_ = true;
}

void KeyValueStore::remove(const std::string& key) {
    warned_.erase(key);
    if (values_.erase(key)) dirty_ = true;
}

void KeyValueStore::clear() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
    warned_.clear();
}

// Sorted, as the map holds them.
std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

// The pointer leads into values_: it is good until the key is removed or the map is cleared or
// reloaded, and a later set of the same key changes what it shows.
const KeyValueStore::Value* KeyValueStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

namespace {
bool isIntegral(KeyValueStore::Type t) {
    return t == KeyValueStore::Type::Int || t == KeyValueStore::Type::Int64;
}
bool isReal(KeyValueStore::Type t) { return t == KeyValueStore::Type::Float || t == KeyValueStore::Type::Double; }

// Converts between number types when the value fits: an Int64 of 5 reads as int 5, and a Double of
// 2.9 as int 2, since the cast cuts the fraction. A missing key, a type that is not a number, NaN,
// infinity or a value out of range gives false and leaves out untouched.
template <class T>
bool numeric(const KeyValueStore::Value* v, T& out) {
    if (!v) return false;
    if (isIntegral(v->type)) {
        const std::int64_t x = std::get<std::int64_t>(v->data);
        if constexpr (std::is_integral_v<T>) {
            if (x < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                x > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return false;
        }
        out = static_cast<T>(x);
        return true;
    }
    if (isReal(v->type)) {
        const double d = std::get<double>(v->data);
        if (!std::isfinite(d)) return false;
        // For int, 2147483647.5 passes and is cut to 2147483647, while 2147483648.0 fails. The
        // negated minimum is exact as a double for int64 too; its maximum would round up to 2^63
        // and let through a value the cast cannot hold.
        if constexpr (std::is_integral_v<T>) {
            // The upper end as a double is one past the largest value: it must stay below it.
            if (d < static_cast<double>(std::numeric_limits<T>::min()) || d >= -static_cast<double>(std::numeric_limits<T>::min())) return false;
        } else if constexpr (std::is_same_v<T, float>) {
            // 1e300 is a finite double but lies outside float, where the cast would be undefined.
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        }
        out = static_cast<T>(d);
        return true;
    }
    return false;
}

// Stream formatting keeps six significant digits, so 0.5 reads "0.5" where std::to_string would
// give "0.500000". Used for log text only.
template <class T>
std::string shown(const T& x) {
    std::ostringstream out;
    out << x;
    return out.str();
}
} // namespace

// Gives text such as 5 (int) or "abc" (string) for the log. Strings over 40 bytes are cut to 40
// and end in dots.
std::string KeyValueStore::describe(const std::string& key) const {
    const Value* v = find(key);
    if (!v) return "nothing";
    std::string text = std::visit(
        [](const auto& x) -> std::string {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::string>) return "\"" + (x.size() > 40 ? x.substr(0, 40) + "..." : x) + "\"";
            else if constexpr (std::is_same_v<X, bool>) return x ? "true" : "false";
            else return shown(x);
        },
        v->data);
    return text + " (" + typeName(v->type) + ")";
}

void KeyValueStore::warnDamaged(const std::string& key, const std::string& what, const std::string& used) const {
    // insert reports false for a key already in the set, so a getter called every frame warns
    // once. Writing or removing the key, clearing or loading lets it warn again.
    if (!warned_.insert(key).second) return;
    Log::warning("Saved value \"" + key + "\" in " + (path_.empty() ? std::string("memory") : fileName(path_)) + " read " +
                 describe(key) + ", " + what + ": using " + used);
}

int KeyValueStore::getInt(const std::string& key, int def) const {
    const Value* v = find(key);
    int out = def;
    if (numeric(v, out)) return out;
    // A missing key is normal and gives the default silently; only a value that is there but does
    // not fit is reported. The other getters do the same.
    if (v) warnDamaged(key, "not a 32-bit whole number", std::to_string(def));
    return def;
}

int KeyValueStore::getIntInRange(const std::string& key, int def, int lo, int hi) const {
    const Value* v = find(key);
    // Read as 64 bits so that a number too large for int is still held to the range: 5000000000
    // with hi 100 gives 100, where a 32-bit read would fail and give def.
    std::int64_t x = 0;
    if (!numeric(v, x)) {
        if (v) warnDamaged(key, "not a whole number", std::to_string(def));
        return def;
    }
    if (x >= lo && x <= hi) return static_cast<int>(x);
    const int held = x < lo ? lo : hi;
    warnDamaged(key, "outside " + std::to_string(lo) + " to " + std::to_string(hi), std::to_string(held));
    return held;
}

std::int64_t KeyValueStore::getInt64(const std::string& key, std::int64_t def) const {
    const Value* v = find(key);
    std::int64_t out = def;
    if (numeric(v, out)) return out;
    if (v) warnDamaged(key, "not a 64-bit whole number", std::to_string(def));
    return def;
}

float KeyValueStore::getFloat(const std::string& key, float def) const {
    const Value* v = find(key);
    float out = def;
    if (numeric(v, out)) return out;
    if (v) warnDamaged(key, "not a usable number", shown(def));
    return def;
}

double KeyValueStore::getDouble(const std::string& key, double def) const {
    const Value* v = find(key);
    double out = def;
    if (numeric(v, out)) return out;
    if (v) warnDamaged(key, "not a usable number", shown(def));
    return def;
}

// Only a stored Bool counts: an Int of 1 gives the default and a warning.
bool KeyValueStore::getBool(const std::string& key, bool def) const {
    const Value* v = find(key);
    if (v && v->type == Type::Bool) return std::get<bool>(v->data);
    if (v) warnDamaged(key, "not true or false", def ? "true" : "false");
    return def;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    const Value* v = find(key);
    if (v && v->type == Type::String) return std::get<std::string>(v->data);
    if (v) warnDamaged(key, "not a text", "\"" + def + "\"");
    return def;
}

DateTime KeyValueStore::getDateTime(const std::string& key, DateTime def) const {
    const Value* v = find(key);
    // The type is tested, not just the variant, because Int and Int64 values are held as int64 too
    // and would pass for microseconds.
    if (v && v->type == Type::DateTime) {
        const std::int64_t micros = std::get<std::int64_t>(v->data);
        // Tested before a DateTime is made, so a count outside the calendar gives the default.
        if (DateTime::inCalendar(micros)) return DateTime(micros);
        warnDamaged(key, "outside the calendar", def.toString());
        return def;
    }
    if (v) warnDamaged(key, "not a date and time", def.toString());
    return def;
}

} // namespace eng
