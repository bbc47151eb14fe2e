// Small preferences (settings, UI progress): int, float and string values by key.
#pragma once

#include <string>

namespace eng {

class Prefs {
public:
    static int getInt(const std::string& key, int def = 0);
    // Kept within [lo, hi]; a damaged value outside it reads as the nearer end, with a log line.
    static int getInt(const std::string& key, int def, int lo, int hi);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float def = 0.0f);
    static void setFloat(const std::string& key, float value);
    static std::string getString(const std::string& key, const std::string& def = "");
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // Written at the end of the frame anyway; this writes at once.
    static void save();
};

} // namespace eng
