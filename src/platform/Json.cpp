/*
 * Wraps the nlohmann parser so that malformed text ends as an error string in a JsonDocument
 * instead of an exception, and reads single values out of the tree by strict rules. parseFile
 * feeds a file's bytes to parse, which measures the nesting before the parser runs; parseShallow
 * drops deep containers during the parse instead. The value readers return false and leave out
 * untouched when a node does not fit.
 */
#include "platform/Json.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace eng {

// Counts open brackets in one pass without matching their kinds: [[1],{}] gives 2. A stray closing
// bracket cannot take the depth below zero.
int Json::nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            ++depth;
            if (depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

JsonDocument Json::parse(std::string_view text, int maxDepth) {
    JsonDocument doc;
    int depth = nestingDepth(text);
    if (depth > maxDepth) {
        doc.error = "JSON nested " + std::to_string(depth) + " levels deep, limit is " + std::to_string(maxDepth);
        return doc;
    }
    try {
        doc.root = nlohmann::json::parse(text.begin(), text.end());
        doc.ok = true;
    } catch (const nlohmann::json::exception& e) {
        doc.root = nullptr;
        doc.error = e.what();
    }
    return doc;
}

JsonDocument Json::parseShallow(std::string_view text, int keepDepth) {
    JsonDocument doc;
    // The depth the parser gives a container is the number of containers around it.
    const nlohmann::json::parser_callback_t keep = [keepDepth](int depth, nlohmann::json::parse_event_t event,
                                                             nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // With keepDepth 1, {"a":[1]} keeps the outer object (depth 0) and drops the array (depth
        // 1).
        return !opens || depth < keepDepth;
    };
    try {
        doc.root = nlohmann::json::parse(text.begin(), text.end(), keep);
        doc.ok = true;
    } catch (const nlohmann::json::exception& e) {
        doc.root = nullptr;
        doc.error = e.what();
    }
    return doc;
}

JsonDocument Json::parseFile(const std::string& path, int maxDepth) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        JsonDocument doc;
        doc.error = "cannot open " + path;
        return doc;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), maxDepth);
}

// The pointer leads into node itself, so it must not outlive node.
const nlohmann::json* Json::member(const nlohmann::json& node, const std::string& key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

bool Json::asText(const nlohmann::json& node, std::string& out) {
    if (node.is_string()) {
        out = node.get<std::string>();
        return true;
    }
    if (node.is_number_integer() || node.is_number_unsigned() || node.is_number_float() || node.is_boolean()) {
        out = node.dump();
        return true;
    }
    return false;
}

bool Json::parseDecimalInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus.
    if (*first == '+') ++first;
    if (first == last) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // Trailing characters ("12x") leave end short of last; a number past 32 bits (3000000000) sets
    // ec.
    if (ec != std::errc() || end != last) return false;
    out = value;
    return true;
}

bool Json::asInt(const nlohmann::json& node, int& out) {
    if (node.is_number_integer() || node.is_number_unsigned()) {
        // is_number_integer is true for unsigned values too, so these are told apart first: one
        // above the int64 range must not be read as int64.
        if (node.is_number_unsigned()) {
            auto v = node.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(INT32_MAX)) return false;
            out = static_cast<int>(v);
            return true;
        }
        auto v = node.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (node.is_string()) return parseDecimalInt(node.get_ref<const std::string&>(), out);
    return false;
}

} // namespace eng
