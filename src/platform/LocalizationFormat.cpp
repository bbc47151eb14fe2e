/*
 * Fills numbered placeholders in a text with arguments, in one pass from left to right. apply
 * finds each placeholder and hands its argument to plain, or to padded when a pattern follows the
 * colon. Inserted text is not scanned again, so braces inside an argument come out as they are.
 */
#include "platform/LocalizationFormat.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

std::string generalDecimal(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Seven significant digits hide the noise of a float widened to double: 0.1f prints as "0.1",
    // and 1234567.8 as "1234568".
    std::snprintf(buffer, sizeof buffer, "%.7g", v);
    std::string s = buffer;
    if (s == "-0") s = "0";
    auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

// A zero pattern such as "00" or "0.00": digits before and after the point.
bool readZeroPattern(std::string_view spec, int& intDigits, int& fracDigits) {
    intDigits = 0;
    fracDigits = 0;
    std::size_t i = 0;
    while (i < spec.size() && spec[i] == '0') ++intDigits, ++i;
    if (intDigits == 0) return false;
    if (i == spec.size()) return true;
    if (spec[i] != '.') return false;
    ++i;
    while (i < spec.size() && spec[i] == '0') ++fracDigits, ++i;
    // A point needs at least one zero after it and nothing beyond: "0.00" gives 1 and 2, while
    // "0." is refused and the value is then printed plainly.
    return i == spec.size() && fracDigits > 0;
}

std::string padded(const LocalizationArg& arg, std::string_view spec) {
    int intDigits = 0, fracDigits = 0;
    if (arg.kind == LocalizationArg::Kind::Text || !readZeroPattern(spec, intDigits, fracDigits))
        return LocalizationFormat::plain(arg);
    double value = arg.kind == LocalizationArg::Kind::Integer ? static_cast<double>(arg.integer) : arg.decimal;
    // Whole numbers stay out of floating point here, so large ones keep every digit. The sign is
    // set aside while padding, so -5 with "00" becomes "-05".
    if (arg.kind == LocalizationArg::Kind::Integer && fracDigits == 0) {
        std::string digits = std::to_string(arg.integer);
        bool negative = digits[0] == '-';
        if (negative) digits.erase(0, 1);
        while (static_cast<int>(digits.size()) < intDigits) digits.insert(digits.begin(), '0');
        return negative ? "-" + digits : digits;
    }
    // Halves round away from zero, as number patterns do.
    double scale = std::pow(10.0, fracDigits);
    double rounded = std::round(std::fabs(value) * scale) / scale;
    // The sign is decided after rounding: -0.04 with "0.0" rounds to zero and prints "0.0", not
    // "-0.0".
    bool negative = value < 0 && rounded != 0.0;
    char buffer[128];
    // The field width counts the point and the fraction too: "00.0" asks for 2 + 2 = 4 characters,
    // so 3.14 prints as "03.1".
    std::snprintf(buffer, sizeof buffer, "%0*.*f", intDigits + (fracDigits > 0 ? fracDigits + 1 : 0), fracDigits,
                  rounded);
    std::string s = buffer;
    return negative ? "-" + s : s;
}

} // namespace

std::string LocalizationFormat::plain(const LocalizationArg& arg) {
    switch (arg.kind) {
    case LocalizationArg::Kind::Integer: return std::to_string(arg.integer);
    case LocalizationArg::Kind::Decimal: return generalDecimal(arg.decimal);
    case LocalizationArg::Kind::Text: return arg.text;
    }
    return {};
}

std::string LocalizationFormat::apply(std::string_view pattern, const std::vector<LocalizationArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" instead of
        // being filled.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        // Without a colon, find gives npos and the whole inner text is the index; "1:00" splits
        // into index "1" and pattern "00".
        std::string_view indexText = inner.substr(0, inner.find(':'));
        std::string_view spec = indexText.size() < inner.size() ? inner.substr(indexText.size() + 1) : std::string_view{};
        std::size_t index = 0;
        bool valid = !indexText.empty() && indexText.size() <= 3;
        for (char d : indexText) {
            if (d < '0' || d > '9') valid = false;
            else index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        // A placeholder with a bad index or no matching argument is copied with its braces, so it
        // stays visible in the result.
        if (!valid || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += spec.empty() ? plain(args[index]) : padded(args[index], spec);
        }
        i = close + 1;
    }
    return out;
}

} // namespace eng
