// The game's save file: typed values by key, loaded with a default, written at frame end.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

namespace eng {

class KeyValueStore;

class SaveFile {
public:
    // "" is the default file; other names are second files in the data folder ("Farming.es3").
    static int load(const std::string& key, int def, const std::string& file = "");
    static std::int64_t load(const std::string& key, std::int64_t def, const std::string& file = "");
    static float load(const std::string& key, float def, const std::string& file = "");
    static double load(const std::string& key, double def, const std::string& file = "");
    static bool load(const std::string& key, bool def, const std::string& file = "");
    static std::string load(const std::string& key, const std::string& def, const std::string& file = "");
    static std::string load(const std::string& key, const char* def, const std::string& file = "");
    static DateTime load(const std::string& key, DateTime def, const std::string& file = "");

    // A whole number kept within [lo, hi]; a damaged value outside it reads as the nearer end
    // and logs one line naming the key and what it held.
    static int load(const std::string& key, int def, int lo, int hi, const std::string& file = "");

    static void save(const std::string& key, int value, const std::string& file = "");
    static void save(const std::string& key, std::int64_t value, const std::string& file = "");
    static void save(const std::string& key, float value, const std::string& file = "");
    static void save(const std::string& key, double value, const std::string& file = "");
    static void save(const std::string& key, bool value, const std::string& file = "");
    static void save(const std::string& key, const std::string& value, const std::string& file = "");
    static void save(const std::string& key, const char* value, const std::string& file = "");
    static void save(const std::string& key, DateTime value, const std::string& file = "");

    // load<int>(...) / save<float>(...) spellings, for call sites that name the type.
    template <class T>
    static T load(const std::string& key, const T& def, const std::string& file = "") {
        return load(key, static_cast<T>(def), file);
    }
    template <class T>
    static void save(const std::string& key, const T& value, const std::string& file = "") {
        save(key, static_cast<T>(value), file);
    }

    static bool keyExists(const std::string& key, const std::string& file = "");
    static void deleteKey(const std::string& key, const std::string& file = "");
    // The store behind a file (nullptr without an engine or for a refused name).
    static KeyValueStore* store(const std::string& file = "");
};

} // namespace eng
