// A file of typed key-value pairs, written atomically with a backup of the last good copy.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class KeyValueStore {
public:
    enum class Type { Int, Int64, Float, Double, Bool, String, DateTime };
    struct Value {
        Type type = Type::Int;
        std::variant<std::int64_t, double, bool, std::string> data;
        bool operator==(const Value&) const = default;
    };
    enum class LoadSource { None, Main, Backup, Defaults };
    // Why a write failed: the save file, and the system's error number.
    struct WriteError {
        std::string file;
        int code = 0;
        bool operator==(const WriteError&) const = default;
        // "the disk is full", "the file system is read-only", "permission denied", or the
        // system's own words for any other error.
        std::string reason() const;
    };
    // No value the game writes comes near this; a longer one (a damaged or planted file) is
    // refused rather than kept and written back again and again.
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;
    static constexpr std::size_t kMaxKeyBytes = 1024;
    // A whole file: the game's own are a few kilobytes. A larger one is not read at all (it
    // loads as a damaged file would: its backup, else defaults), so that a planted one costs
    // no memory to refuse.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

    // An empty path keeps the store in memory only.
    explicit KeyValueStore(std::string path = {});

    // Reads the file, else its backup, else starts empty; says so in one log line naming the
    // file when it was damaged or missing with a backup present. Only a regular file is read (a pipe
    // or a device in its place reads as damaged). A damaged file is kept beside the store as
    // "<file>.damaged" by the next write instead of being overwritten.
    LoadSource load();
    LoadSource loadedFrom() const { return loadedFrom_; }

    // Writes the pairs if anything changed since the last write. Returns false on failure
    // (the store stays dirty and tries again on the next flush; the file on disk keeps the
    // last good write). A failure logs one line naming the file and the reason, once until
    // a write works again.
    bool flush();
    bool dirty() const { return dirty_; }
    // The failure of the last write; none once a write worked.
    const std::optional<WriteError>& writeError() const { return writeError_; }
    const std::string& path() const { return path_; }

    void setInt(const std::string& key, int v) { set(key, {Type::Int, std::int64_t{v}}); }
    void setInt64(const std::string& key, std::int64_t v) { set(key, {Type::Int64, v}); }
    void setFloat(const std::string& key, float v) { set(key, {Type::Float, double{v}}); }
    void setDouble(const std::string& key, double v) { set(key, {Type::Double, v}); }
    void setBool(const std::string& key, bool v) { set(key, {Type::Bool, v}); }
    void setString(const std::string& key, std::string v) { set(key, {Type::String, std::move(v)}); }
    void setDateTime(const std::string& key, DateTime v) { set(key, {Type::DateTime, v.micros()}); }

    // Numbers convert between the numeric types; any other type mismatch, a number outside
    // the type asked for, not a number, or an instant outside the calendar gives the default
    // and logs one line naming the key and what it held (once per key until it is set again).
    int getInt(const std::string& key, int def) const;
    std::int64_t getInt64(const std::string& key, std::int64_t def) const;
    float getFloat(const std::string& key, float def) const;
    double getDouble(const std::string& key, double def) const;
    // A whole number held within [lo, hi]: a stored number outside it reads as the nearer end,
    // with one log line (no play writes it; a damaged file does).
    int getIntInRange(const std::string& key, int def, int lo, int hi) const;
    bool getBool(const std::string& key, bool def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    DateTime getDateTime(const std::string& key, DateTime def) const;

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void remove(const std::string& key);
    void clear();
    std::vector<std::string> keys() const;
    const Value* find(const std::string& key) const;

    // Test hook: a write stops dead after this many of its steps (1 temp written, 2 temp
    // synced, 3 backup replaced, 4 renamed into place), as if the process died there.
    static void setCrashAfterStep(int step);
    // Test hook: keeps the value exactly as given, past every check a load or a set makes (a
    // damaged or planted value that a good checksum covers).
    void setUnchecked(const std::string& key, Value v);
    // Test hook: every write fails with this system error number (0: writes work), as a
    // full disk, a read-only file system or a folder without write permission would.
    static void setFailWrites(int errnoValue);
    // Test hook: told the key of every value set, in order, on any store (save-order tests).
    static void setWriteObserver(std::function<void(const std::string& path, const std::string& key)> observer);

    // Logs, once per key, that the stored value cannot be used; `what` says what it is.
    void warnDamaged(const std::string& key, const std::string& what, const std::string& used) const;
    // The stored value as text for a log line.
    std::string describe(const std::string& key) const;

private:
    void set(const std::string& key, Value v);
    bool readFile(const std::string& file, std::map<std::string, Value>& out) const;
    std::string serialize() const;
    bool fail(int code);

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // The main file on disk holds good data (loaded fine, or written by us); only then is it
    // worth keeping as the backup.
    bool mainTrusted_ = false;
    LoadSource loadedFrom_ = LoadSource::None;
    // The main file exists but could not be read: the next write keeps it aside first.
    bool keepDamaged_ = false;
    std::optional<WriteError> writeError_;
    mutable std::set<std::string> warned_;
};

} // namespace eng
