// Process-wide log: levelled lines to stderr, an optional file, and a capture buffer tests read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Lines below this level are dropped everywhere (stderr, file, capture).
    static void setMinLevel(LogLevel level);
    // stderr output can be switched off (tests keep it quiet and read the capture instead).
    static void setStderr(bool on);
    static LogLevel minLevel();
    // Appends every line to this file; an empty path closes it.
    static bool openFile(const std::string& path);
    // The game's log in its data folder (created if missing). A log larger than maxBytes, at
    // the start or once a run's lines take it past that, is moved aside to "<name>.old"
    // (replacing the older one) and begun again, so the folder never holds more than twice it.
    static bool openFileInFolder(const std::string& folder, const std::string& name = "game.log",
                                 std::uintmax_t maxBytes = 1024 * 1024);
    static const std::string& filePath();

    // Capture: every line written since the last clear, as "LEVEL: text".
    static const std::vector<std::string>& captured();
    static void clearCaptured();
    // True when some captured line contains the text.
    static bool contains(std::string_view text);
    // Extra listener (the debug overlay shows recent lines).
    static void setListener(std::function<void(LogLevel, const std::string&)> listener);
};

const char* logLevelName(LogLevel level);

} // namespace eng
