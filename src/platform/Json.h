// JSON tree reader: parses a whole document or fails cleanly, with helpers that read values as text.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Outcome of a parse: either a complete tree or an error text, never a partial tree.
struct JsonDocument {
    bool ok = false;
    std::string error;
    nlohmann::json root;
};

class Json {
public:
    // Documents nested deeper than this are refused before the parser sees them.
    static constexpr int kDefaultMaxDepth = 64;

    static JsonDocument parse(std::string_view text, int maxDepth = kDefaultMaxDepth);
    static JsonDocument parseFile(const std::string& path, int maxDepth = kDefaultMaxDepth);
    // The whole text must be valid JSON, but only arrays and objects within keepDepth levels
    // are built: anything nested deeper is skipped as it is read (a member holding it reads as
    // absent or as a discarded value, never as text), however deep it goes.
    static JsonDocument parseShallow(std::string_view text, int keepDepth);

    // Nesting depth of arrays and objects, ignoring brackets inside strings.
    static int nestingDepth(std::string_view text);

    // The member `key` of an object, or nullptr when `node` is not an object or lacks it.
    static const nlohmann::json* member(const nlohmann::json& node, const std::string& key);

    // A scalar read as text: strings as they are, numbers in decimal, booleans as "true"/"false".
    // Objects, arrays and null give false.
    static bool asText(const nlohmann::json& node, std::string& out);

    // An integer given as a JSON integer or as decimal text (optional sign, digits only, 32-bit range).
    static bool asInt(const nlohmann::json& node, int& out);
    static bool parseDecimalInt(std::string_view text, int& out);
};

} // namespace eng
