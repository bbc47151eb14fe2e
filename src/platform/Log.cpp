#include "platform/Log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace eng {

namespace {
struct LogState {
    LogLevel minLevel = LogLevel::Debug;
    bool toStderr = true;
    std::ofstream file;
    std::string filePath;
    std::vector<std::string> captured;
    std::function<void(LogLevel, const std::string&)> listener;
};

LogState& state() {
    static LogState s;
    return s;
}

// Local wall time for the file, so a player's log can be matched to what they saw.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return buffer;
}

// Keep the capture bounded so a long headless run cannot grow it without limit.
constexpr std::size_t kMaxCaptured = 20000;
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Error: return "ERROR";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    if (level < s.minLevel) return;
    std::string text = std::string(logLevelName(level)) + ": " + std::string(line);
    if (s.toStderr) std::cerr << text << '\n';
    if (s.file.is_open()) s.file << timestamp() << ' ' << text << '\n' << std::flush;
    if (s.captured.size() >= kMaxCaptured) s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    s.captured.push_back(text);
    if (s.listener) s.listener(level, std::string(line));
}

void Log::setMinLevel(LogLevel level) { state().minLevel = level; }
void Log::setStderr(bool on) { state().toStderr = on; }

LogLevel Log::minLevel() { return state().minLevel; }

bool Log::openFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    s.filePath.clear();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    if (s.file.is_open()) s.filePath = path;
    return s.file.is_open();
}

bool Log::openFileInFolder(const std::string& folder, const std::string& name, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path path = fs::path(folder) / name;
    if (fs::exists(path, ec) && fs::file_size(path, ec) > maxBytes) {
        if (state().filePath == path.string()) openFile("");
        fs::rename(path, fs::path(folder) / (name + ".old"), ec);
    }
    return openFile(path.string());
}

const std::string& Log::filePath() { return state().filePath; }

const std::vector<std::string>& Log::captured() { return state().captured; }
void Log::clearCaptured() { state().captured.clear(); }

bool Log::contains(std::string_view text) {
    for (const auto& l : state().captured)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::setListener(std::function<void(LogLevel, const std::string&)> listener) {
    state().listener = std::move(listener);
}

} // namespace eng
