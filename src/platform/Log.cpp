#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace eng {

namespace {
struct LogState {
    LogLevel minLevel = LogLevel::Debug;
    bool toStderr = true;
    std::ofstream file;
    std::vector<std::string> captured;
    std::function<void(LogLevel, const std::string&)> listener;
};

LogState& state() {
    static LogState s;
    return s;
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
    if (s.file.is_open()) s.file << text << '\n' << std::flush;
    if (s.captured.size() >= kMaxCaptured) s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    s.captured.push_back(text);
    if (s.listener) s.listener(level, std::string(line));
}

void Log::setMinLevel(LogLevel level) { state().minLevel = level; }
void Log::setStderr(bool on) { state().toStderr = on; }

bool Log::openFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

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
