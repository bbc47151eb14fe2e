/*
 * Reads markup from left to right, with readTag() as the single judge of what counts as a tag.
 * parse() keeps stacks of colours and sizes and counters for bold and italic, and ends the current
 * run at each tag. strip() and visibleLength() build on parse(), while prefix() walks the markup
 * itself so that it can copy tags whole. Characters are counted by decoding UTF-8, not by bytes.
 */
#include "platform/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace eng {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff}, {"brown", 0xa52a2a},
    {"cyan", 0x00ffff}, {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080}, {"gray", 0x808080}, {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080}, {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
    {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool parseHex(std::string_view s, unsigned& out) {
    if (s.empty()) return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc{} && ptr == s.data() + s.size();
}

float channel(unsigned v) { return static_cast<float>(v) / 255.0f; }

enum class TagKind { None, Color, ColorEnd, Size, SizeEnd, Bold, BoldEnd, Italic, ItalicEnd };

// Kind None and length 0 go together; tagLength() relies on this to report plain text.
struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
    float size = 0.0f;
};

// A '<' reaches to the next '>', whatever lies between. In "a < b <b>" the first one gets the body
// " b <b", which is unknown and stays text; the later "<b>" is still found when the scan gets
// there.
Tag readTag(std::string_view m, std::size_t at) {
    Tag tag;
    if (at >= m.size() || m[at] != '<') return tag;
    const std::size_t close = m.find('>', at + 1);
    if (close == std::string_view::npos) return tag;
    // Lower-casing the whole body lets "<COLOR=Red>" match.
    const std::string body = lower(m.substr(at + 1, close - at - 1));
    const std::size_t length = close - at + 1;
    auto simple = [&](TagKind k) {
        tag.kind = k;
        tag.length = length;
        return tag;
    };
    if (body == "/color") return simple(TagKind::ColorEnd);
    if (body == "/size") return simple(TagKind::SizeEnd);
    if (body == "b") return simple(TagKind::Bold);
    if (body == "/b") return simple(TagKind::BoldEnd);
    if (body == "i") return simple(TagKind::Italic);
    if (body == "/i") return simple(TagKind::ItalicEnd);
    // Returns what follows "key=", without a matching pair of quotes, or nothing when no value is
    // there. The view points into body, so it must not outlive this call of readTag().
    auto value = [&](std::string_view key) -> std::optional<std::string_view> {
        std::string_view b(body);
        if (b.size() <= key.size() + 1 || b.substr(0, key.size()) != key || b[key.size()] != '=') return std::nullopt;
        std::string_view v = b.substr(key.size() + 1);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        return v;
    };
    if (auto v = value("color")) {
        if (auto c = RichText::parseColor(*v)) {
            tag.kind = TagKind::Color;
            tag.length = length;
            tag.color = *c;
        }
        // A colour that cannot be parsed leaves the kind at None, so the markup shows as literal
        // text.
        return tag;
    }
    if (auto v = value("size")) {
        float size = 0.0f;
        const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), size);
        // The whole value must be a number above zero: "24" passes, "24px" and "0" do not.
        if (ec == std::errc{} && ptr == v->data() + v->size() && size > 0.0f) {
            tag.kind = TagKind::Size;
            tag.length = length;
            tag.size = size;
        }
        return tag;
    }
    return tag;
}

} // namespace

int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Needs at below text.size(). It moves at forward by at least one byte whatever the input, which
// is what ends the loops of its callers.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int n = utf8SequenceLength(lead);
    if (n == 1) {
        ++at;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    if (at + static_cast<std::size_t>(n) > text.size()) {
        at = text.size();
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte, and each following byte adds six more. For
    // E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
    char32_t cp = lead & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            // Stops on the byte that broke the sequence, so that byte is decoded next on its own.
            at += static_cast<std::size_t>(i);
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    at += static_cast<std::size_t>(n);
    return cp;
}

std::optional<Color> RichText::parseColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        const std::string_view hex = text.substr(1);
        unsigned v = 0;
        if (!parseHex(hex, v)) return std::nullopt;
        // The digit count picks the layout, because the value alone loses leading zeros.
        switch (hex.size()) {
        case 3:
            // Times 17 repeats a hex digit: 8 becomes 136, which is 0x88, and F becomes 255.
            return Color{channel(((v >> 8) & 0xF) * 17), channel(((v >> 4) & 0xF) * 17), channel((v & 0xF) * 17), 1.0f};
        case 4:
            return Color{channel(((v >> 12) & 0xF) * 17), channel(((v >> 8) & 0xF) * 17),
                         channel(((v >> 4) & 0xF) * 17), channel((v & 0xF) * 17)};
        case 6: return Color{channel((v >> 16) & 0xFF), channel((v >> 8) & 0xFF), channel(v & 0xFF), 1.0f};
        case 8:
            return Color{channel((v >> 24) & 0xFF), channel((v >> 16) & 0xFF), channel((v >> 8) & 0xFF), channel(v & 0xFF)};
        default: return std::nullopt;
        }
    }
    const std::string name = lower(text);
    for (const NamedColor& c : kNamedColors)
        if (c.name == name) return Color{channel((c.rgb >> 16) & 0xFF), channel((c.rgb >> 8) & 0xFF), channel(c.rgb & 0xFF), 1.0f};
    return std::nullopt;
}

std::size_t RichText::tagLength(std::string_view markup, std::size_t at) { return readTag(markup, at).length; }

std::vector<RichTextRun> RichText::parse(std::string_view m) {
    std::vector<RichTextRun> runs;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    RichTextRun current;
    auto styleNow = [&] {
        RichTextRun r;
        if (!colors.empty()) r.color = colors.back();
        if (!sizes.empty()) r.size = sizes.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
        return r;
    };
    // The run pushed here still has the style from before the tag, because current was filled
    // earlier; the tag must change the state before this is called. "ab<b>c" gives "ab" plain and
    // "c" bold. Empty text is skipped, so adjacent tags leave no empty runs.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current = styleNow();
    };
    current = styleNow();
    std::size_t i = 0;
    while (i < m.size()) {
        const Tag tag = readTag(m, i);
        if (tag.kind == TagKind::None) {
            current.text += m[i];
            ++i;
            continue;
        }
        // A closing tag without its opening one is still markup, it just changes nothing.
        switch (tag.kind) {
        case TagKind::Color: colors.push_back(tag.color); break;
        case TagKind::ColorEnd: if (!colors.empty()) colors.pop_back(); break;
        case TagKind::Size: sizes.push_back(tag.size); break;
        case TagKind::SizeEnd: if (!sizes.empty()) sizes.pop_back(); break;
        case TagKind::Bold: ++bold; break;
        // The floor at zero keeps a stray "</b>" from cancelling a later "<b>".
        case TagKind::BoldEnd: bold = std::max(0, bold - 1); break;
        case TagKind::Italic: ++italic; break;
        case TagKind::ItalicEnd: italic = std::max(0, italic - 1); break;
        case TagKind::None: break;
        }
        flush();
        i += tag.length;
    }
    // Text after the last tag has no tag behind it to flush it.
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::strip(std::string_view markup) {
    std::string out;
    for (const RichTextRun& r : parse(markup)) out += r.text;
    return out;
}

int RichText::visibleLength(std::string_view markup) {
    const std::string plain = strip(markup);
    int n = 0;
    for (std::size_t at = 0; at < plain.size();) {
        decodeUtf8(plain, at);
        ++n;
    }
    return n;
}

std::string RichText::prefix(std::string_view m, int count) {
    std::string out;
    int shown = 0;
    std::size_t i = 0;
    while (i < m.size()) {
        const std::size_t tag = tagLength(m, i);
        // Tags are copied before the count is checked, so closing ones right after the last
        // character are kept: "<b>Hi</b> x" cut at 2 gives "<b>Hi</b>". A count of zero or less
        // gives only the leading tags.
        if (tag > 0) {
            out.append(m.substr(i, tag));
            i += tag;
            continue;
        }
        if (shown >= count) break;
        std::size_t next = i;
        decodeUtf8(m, next);
        out.append(m.substr(i, next - i));
        i = next;
        ++shown;
    }
    return out;
}

} // namespace eng
