// One value put into a localized text's placeholder: an integer, a decimal number or a text.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

struct LocalizationArg {
    enum class Kind { Integer, Decimal, Text };

    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    double decimal = 0.0;
    std::string text;

    LocalizationArg() = default;
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    LocalizationArg(T v) : kind(Kind::Integer), integer(static_cast<std::int64_t>(v)) {}
    template <class T>
        requires std::is_floating_point_v<T>
    LocalizationArg(T v) : kind(Kind::Decimal), decimal(static_cast<double>(v)) {}
    LocalizationArg(std::string v) : kind(Kind::Text), text(std::move(v)) {}
    LocalizationArg(const char* v) : kind(Kind::Text), text(v ? v : "") {}
};

} // namespace eng
