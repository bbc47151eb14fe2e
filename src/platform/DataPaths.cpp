/*
 * Works out where the data folder and font files are on first request and keeps the answers for
 * later calls. Font lookup reads fonts.txt under the root, so replacing the root also drops the
 * remembered fonts.
 */
#include "platform/DataPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// An unset optional means not looked for yet; an empty string means looked for and not found,
// which keeps a failed search from being repeated.
struct PathState {
    std::optional<std::string> root;
    std::optional<std::string> font;
    std::optional<std::string> bold;
};

PathState& state() {
    static PathState s;
    return s;
}

std::string searchUp(fs::path from) {
    std::error_code ec;
    for (int i = 0; i < 8 && !from.empty(); ++i) {
        const fs::path candidate = from / "data";
        if (fs::exists(candidate / "fonts.txt", ec)) return candidate.string();
        // The root folder is its own parent, so the climb ends there: from /opt/game the folders
        // tried are /opt/game/data, /opt/data and /data.
        if (from == from.parent_path()) break;
        from = from.parent_path();
    }
    return {};
}

std::vector<std::string> listedFonts(const std::string& key) {
    std::vector<std::string> out;
    const std::string& root = DataPaths::dataRoot();
    if (root.empty()) return out;
    std::ifstream in(fs::path(root) / "fonts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The key must match exactly, spaces included, and the path is all that follows the first
        // '='. Lines may share a key; firstExisting() tries them in file order.
        if (line.substr(0, eq) == key) out.push_back(line.substr(eq + 1));
    }
    return out;
}

std::string firstExisting(const std::string& key, const char* fallback) {
    std::error_code ec;
    for (const std::string& p : listedFonts(key))
        if (fs::exists(p, ec)) return p;
    if (fs::exists(fallback, ec)) return fallback;
    return {};
}

} // namespace

const std::string& DataPaths::dataRoot() {
    PathState& s = state();
    if (!s.root) {
        std::string found;
        if (const char* env = std::getenv("HALLSTEAD_DATA_ROOT"); env && *env) found = env;
        std::error_code ec;
        if (found.empty()) found = searchUp(fs::read_symlink("/proc/self/exe", ec).parent_path());
        if (found.empty()) found = searchUp(fs::current_path(ec));
#ifdef HALLSTEAD_DATA_DIR
        if (found.empty() && fs::exists(fs::path(HALLSTEAD_DATA_DIR) / "fonts.txt", ec)) found = HALLSTEAD_DATA_DIR;
#endif
        s.root = found;
    }
    return *s.root;
}

void DataPaths::setDataRoot(std::string root) {
    PathState& s = state();
    s.root = std::move(root);
    s.font.reset();
    s.bold.reset();
}

const std::string& DataPaths::fontPath() {
    PathState& s = state();
    if (!s.font) s.font = firstExisting("regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return *s.font;
}

const std::string& DataPaths::boldFontPath() {
    PathState& s = state();
    if (!s.bold) {
        s.bold = firstExisting("bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        // Without a bold file the regular one stands in, so the result is empty only when
        // fontPath() is too.
        if (s.bold->empty()) s.bold = fontPath();
    }
    return *s.bold;
}

} // namespace eng
