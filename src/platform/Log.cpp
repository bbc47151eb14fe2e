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
    // The file's size, and the size past which it starts again (0: no bound).
    std::uintmax_t fileBytes = 0;
    std::uintmax_t maxFileBytes = 0;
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

void rotate(LogState& s) {
    namespace fs = std::filesystem;
    s.file.close();
    std::error_code ec;
    fs::rename(s.filePath, s.filePath + ".old", ec);
    s.file.open(s.filePath, std::ios::trunc);
    s.fileBytes = 0;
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
    if (s.file.is_open()) {
        const std::string stamped = timestamp() + ' ' + text + '\n';
        // A long run keeps the last stretch of its log: the full file moves aside as ".old"
        // (replacing the one before), so the folder holds at most twice the bound.
        if (s.maxFileBytes != 0 && s.fileBytes + stamped.size() > s.maxFileBytes) rotate(s);
        s.file << stamped << std::flush;
        s.fileBytes += stamped.size();
    }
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
    s.fileBytes = 0;
    s.maxFileBytes = 0;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    if (s.file.is_open()) {
        s.filePath = path;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        s.fileBytes = ec ? 0 : size;
    }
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
    const bool opened = openFile(path.string());
    state().maxFileBytes = maxBytes;
    return opened;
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
