// One supported language: its code (file name of its texts) and the name shown for it.
#pragma once

#include <string>

namespace eng {

struct Language {
    std::string code;
    std::string name;
};

} // namespace eng
