// UI text: font size, colour, alignment, wrapping and rich-text colour tags, in its rectangle.
#pragma once

#include "platform/UiRevision.h"

#include "platform/Graphic.h"
#include "platform/TextLayout.h"

#include <string>

namespace eng {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // What a text says never changes a hit test; only a size fitted to it goes through the
    // layout, so a counter ticking leaves its canvas unlaid.
    void setText(std::string t);
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { detail::uiChangedAt(gameObject()); fontSize_ = s > 1.0f ? s : 1.0f; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { detail::uiChangedAt(gameObject()); alignment_ = a; }
    bool wrap() const { return wrap_; }
    void setWrap(bool w) { detail::uiChangedAt(gameObject()); wrap_ = w; }
    bool richText() const { return richText_; }
    void setRichText(bool r) { detail::uiChangedAt(gameObject()); richText_ = r; }
    bool bold() const { return bold_; }
    void setBold(bool b) { detail::uiChangedAt(gameObject()); bold_ = b; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { detail::uiChangedAt(gameObject()); lineSpacing_ = s; }
    // Shrink to fit: the text keeps its own line breaks (no wrapping) and is drawn at the
    // largest size up to fontSize() at which it fits its rectangle; below its canvas's least
    // text size it breaks into lines instead, where they fit (Canvas::minTextSize).
    bool shrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool on) {
        detail::uiChangedAt(gameObject());
        shrinkToFit_ = on;
        hasCache_ = false;
    }
    // The size the text is drawn at in its rectangle, in its own units.
    float fittedFontSize() const;

    // Size the text needs, in its own units (unwrapped width; height at the current width).
    float preferredWidth() const;
    float preferredHeight() const;
    // The text without tags, as a reader sees it.
    std::string visibleText() const;
    // The screen box its letters are drawn in through the main camera (their line cells);
    // empty without text.
    RectF inkScreenRect() const;

    void drawUi(const UiDrawContext& context) override;

private:
    TextLayoutParams params(float scale, float boxWidth, float boxHeight) const;
    // Params for drawing in a box of that many pixels: shrunk to fit when asked.
    TextLayoutParams fitted(TextLayoutParams p) const;
    // The canvas's least text size in the text's own units (0 without one), at most its own.
    float floorFontSize() const;

    std::string text_;
    float fontSize_ = 28.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool richText_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1.0f;
    bool shrinkToFit_ = false;
    // Last layout, reused while nothing that shapes it changes.
    TextLayoutParams cachedParams_;
    TextLayoutResult cached_;
    bool hasCache_ = false;
};

} // namespace eng
