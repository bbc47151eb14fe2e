// A file of typed key-value pairs, written atomically with a backup of the last good copy.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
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

    // An empty path keeps the store in memory only.
    explicit KeyValueStore(std::string path = {});

    // Reads the file, else its backup, else starts empty; says so in one log line when the
    // file was damaged or missing with a backup present.
    LoadSource load();
    LoadSource loadedFrom() const { return loadedFrom_; }

    // Writes the pairs if anything changed since the last write. Returns false on failure
    // (the store stays dirty and tries again on the next flush).
    bool flush();
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }

    void setInt(const std::string& key, int v) { set(key, {Type::Int, std::int64_t{v}}); }
    void setInt64(const std::string& key, std::int64_t v) { set(key, {Type::Int64, v}); }
    void setFloat(const std::string& key, float v) { set(key, {Type::Float, double{v}}); }
    void setDouble(const std::string& key, double v) { set(key, {Type::Double, v}); }
    void setBool(const std::string& key, bool v) { set(key, {Type::Bool, v}); }
    void setString(const std::string& key, std::string v) { set(key, {Type::String, std::move(v)}); }
    void setDateTime(const std::string& key, DateTime v) { set(key, {Type::DateTime, v.micros()}); }

    // Numbers convert between the numeric types; any other type mismatch gives the default.
    int getInt(const std::string& key, int def) const;
    std::int64_t getInt64(const std::string& key, std::int64_t def) const;
    float getFloat(const std::string& key, float def) const;
    double getDouble(const std::string& key, double def) const;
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
    // Test hook: told the key of every value set, in order, on any store (save-order tests).
    static void setWriteObserver(std::function<void(const std::string& path, const std::string& key)> observer);

private:
    void set(const std::string& key, Value v);
    bool readFile(const std::string& file, std::map<std::string, Value>& out) const;
    std::string serialize() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // The main file on disk holds good data (loaded fine, or written by us); only then is it
    // worth keeping as the backup.
    bool mainTrusted_ = false;
    LoadSource loadedFrom_ = LoadSource::None;
};

} // namespace eng
