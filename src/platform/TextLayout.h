// Lays a text out in a box: rich-text runs, word wrapping, line breaks and the nine alignments.
#pragma once

#include "platform/Math.h"

#include <string>
#include <vector>

namespace eng {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct LaidGlyph {
    char32_t codepoint = 0;
    Font* font = nullptr;
    Color color;
    // Top-left of the glyph's line cell, in pixels from the box's top-left corner.
    float x = 0.0f;
    float y = 0.0f;
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    // Extent of the laid text, in pixels.
    float width = 0.0f;
    float height = 0.0f;
    int lines = 0;
};

struct TextLayoutParams {
    std::string text;
    bool richText = true;
    float fontSize = 14.0f;  // in the text's own units
    float scale = 1.0f;      // pixels per unit
    Color color;
    float boxWidth = 0.0f;   // pixels
    float boxHeight = 0.0f;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bold = false;
};

class TextLayout {
public:
    static TextLayoutResult layout(const TextLayoutParams& params);
};

} // namespace eng
