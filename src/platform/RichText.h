// Rich-text markup of UI texts: colour, size and bold tags; anything else stays literal text.
#pragma once

#include "platform/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct RichTextRun {
    std::string text;                 // UTF-8, tags removed
    std::optional<Color> color;       // unset: the text's own colour
    std::optional<float> size;        // unset: the text's own font size
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // Splits markup into runs of equal style. Known tags: <color=name|#rgb|#rrggbb|#rrggbbaa>,
    // </color>, <size=N>, </size>, <b>, </b>, <i>, </i>. A '<' that does not open a known tag
    // is text ("a < b", "<3", "<unknown>").
    static std::vector<RichTextRun> parse(std::string_view markup);
    // The text without its tags.
    static std::string strip(std::string_view markup);
    // Number of visible characters (code points) once tags are removed.
    static int visibleLength(std::string_view markup);
    // The markup cut after `count` visible characters, keeping every tag before the cut, so a
    // typewriter shows coloured words in colour from their first letter.
    static std::string prefix(std::string_view markup, int count);
    // Colour by name ("green", "red", ...) or hex ("#ff7464", "#ff746480", "#f00").
    static std::optional<Color> parseColor(std::string_view text);

    // Length in bytes of the tag starting at markup[at] when it is a known tag, else 0.
    static std::size_t tagLength(std::string_view markup, std::size_t at);
};

// Bytes of the UTF-8 sequence starting with this byte (1 for stray continuation bytes).
int utf8SequenceLength(unsigned char lead);
// Decodes one code point at text[at]; advances `at`. Invalid bytes decode as U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& at);

} // namespace eng
