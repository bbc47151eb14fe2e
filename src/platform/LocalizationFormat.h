// Fills "{0}", "{1}" and "{0:00}" style placeholders of a localized text.
#pragma once

#include "platform/LocalizationArg.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LocalizationFormat {
public:
    // "{n}" is argument n; "{n:00}" pads a number with zeros to the count of zeros, and
    // "{n:0.00}" also fixes the decimals; "{{" and "}}" are literal braces. A placeholder
    // without its argument, or malformed, stays in the text as written.
    static std::string apply(std::string_view pattern, const std::vector<LocalizationArg>& args);

    // A number as plain text: integers in decimal, decimals with at most 7 significant digits
    // and no trailing zeros.
    static std::string plain(const LocalizationArg& arg);
};

} // namespace eng
