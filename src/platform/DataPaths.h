// Finds the game's data folder (sprites, font list) and the UI font file at run time.
#pragma once

#include <string>

namespace eng {

class DataPaths {
public:
    // The folder holding sprites/ and fonts.txt: $HALLSTEAD_DATA_ROOT when set, else the first
    // "data" folder with a fonts.txt found walking up from the program's folder, then from the
    // working folder. Empty when none is found.
    static const std::string& dataRoot();
    static void setDataRoot(std::string root);
    // The regular UI font: the first existing path listed in fonts.txt (one a line, '#'
    // comments), else the usual DejaVu Sans location. Empty when no font file exists.
    static const std::string& fontPath();
    static const std::string& boldFontPath();
};

} // namespace eng
