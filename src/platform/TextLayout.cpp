/*
 * Places text as glyphs in a box. It splits the text into styled runs, decodes them into
 * characters gathered in lines, breaking where wrapping asks for it, then measures the line
 * heights and aligns each line. Positions are relative to the box's top-left corner, with y
 * growing downward. The heights have to be known before any glyph is placed, since vertical
 * alignment needs their total.
 */
#include "platform/TextLayout.h"

#include "platform/Font.h"
#include "platform/RichText.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

struct Char {
    char32_t cp = 0;
    Font* font = nullptr;
    Color color;
    float advance = 0.0f;
};

using Line = std::vector<Char>;

// The width the line's next glyph starts at: spaces at the end included, since it is drawn after them.
float penWidth(const Line& line) {
    float w = 0.0f;
    for (const Char& c : line) w += c.advance;
    return w;
}

float lineWidth(const Line& line) {
    float w = 0.0f;
    for (const Char& c : line) w += c.advance;
    // Trailing spaces do not count toward alignment.
    for (auto it = line.rbegin(); it != line.rend() && it->cp == U' '; ++it) w -= it->advance;
    // Subtracting the spaces again can leave a tiny negative rest, which is raised to 0.
    return std::max(0.0f, w);
}

} // namespace

TextLayoutResult TextLayout::layout(const TextLayoutParams& p) {
    TextLayoutResult out;
    const float basePx = std::max(1.0f, p.fontSize * p.scale);
    std::vector<RichTextRun> runs;
    if (p.richText) {
        runs = RichText::parse(p.text);
    } else {
        runs.push_back(RichTextRun{p.text, std::nullopt, std::nullopt, false, false});
    }

    // Starting with one line keeps lines.back() valid and gives empty text the height of one line.
    std::vector<Line> lines(1);
    for (const RichTextRun& run : runs) {
        const float px = run.size ? std::max(1.0f, *run.size * p.scale) : basePx;
        Font* font = Font::get(static_cast<int>(std::lround(px)), p.bold || run.bold);
        Color color = p.color;
        // A tag's alpha is multiplied by the base alpha: 0.5 on a base of 0.5 gives 0.25.
        if (run.color) color = Color{run.color->r, run.color->g, run.color->b, run.color->a * p.color.a};
        for (std::size_t at = 0; at < run.text.size();) {
            // decodeUtf8 moves `at` forward; the loop has no other step.
            const char32_t cp = decodeUtf8(run.text, at);
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                lines.emplace_back();
                continue;
            }
            Char c{cp, font, color, static_cast<float>(font->advance(cp))};
            Line& line = lines.back();
            // A space never starts a new line, it may hang past the edge, and an empty line takes
            // any character, however wide. With a box of 50 and advances of 10, "abc def" breaks
            // at the e: "d" moves down and the first line keeps "abc ".
            if (p.wrap && p.boxWidth > 0.0f && cp != U' ' && !line.empty() && penWidth(line) + c.advance > p.boxWidth + 0.5f) {
                // Break after the last space of the line; a single long word breaks anywhere.
                auto space = std::find_if(line.rbegin(), line.rend(), [](const Char& k) { return k.cp == U' '; });
                Line next;
                if (space != line.rend()) {
                    // base() of the reverse iterator points just after the space, so the space
                    // stays on the old line.
                    auto cut = space.base();
                    next.assign(cut, line.end());
                    line.erase(cut, line.end());
                }
                lines.push_back(std::move(next));
            }
            lines.back().push_back(c);
        }
    }

    std::vector<float> heights;
    float total = 0.0f;
    Font* baseFont = Font::get(static_cast<int>(std::lround(basePx)), p.bold);
    for (const Line& line : lines) {
        // Starting from the base font gives blank lines a height; a larger run raises its whole
        // line.
        float h = static_cast<float>(baseFont->lineSkip());
        for (const Char& c : line) h = std::max(h, static_cast<float>(c.font->lineSkip()));
        h *= p.lineSpacing;
        heights.push_back(h);
        total += h;
    }
    // Relies on the alignment values running row by row, three columns to a row: 5 means column 2,
    // row 1.
    const int col = static_cast<int>(p.alignment) % 3;
    const int row = static_cast<int>(p.alignment) / 3;
    float y = 0.0f;
    // Text taller than the box gets a negative start and sticks out equally at both ends: 60 in a
    // box of 40 starts at -10.
    if (row == 1) y = (p.boxHeight - total) / 2.0f;
    if (row == 2) y = p.boxHeight - total;
    out.height = total;
    out.lines = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float w = lineWidth(line);
        out.width = std::max(out.width, w);
        float x = 0.0f;
        if (col == 1) x = (p.boxWidth - w) / 2.0f;
        if (col == 2) x = p.boxWidth - w;
        // The largest ascent sets a shared baseline, so a glyph with ascent 20 beside one with 30
        // is moved down 10.
        int ascent = baseFont->ascent();
        for (const Char& c : line) ascent = std::max(ascent, c.font->ascent());
        for (const Char& c : line) {
            if (c.cp != U' ')
                out.glyphs.push_back(LaidGlyph{c.cp, c.font, c.color, std::round(x),
                                               std::round(y + static_cast<float>(ascent - c.font->ascent()))});
            // x keeps its fraction and just the stored position is rounded, so rounding errors do
            // not add up along the line.
            x += c.advance;
        }
        y += heights[i];
    }
    return out;
}

} // namespace eng
