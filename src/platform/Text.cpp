/*
 * Turns a text's settings into layout params, fits them to its rectangle and draws the glyphs.
 * params() gathers the settings, fitted() picks the font size and line breaking, and
 * TextLayout::layout() places the letters. Measuring in the text's own units uses scale 1, while
 * drawing uses screen pixels. drawUi() keeps its last layout; the measuring methods lay the text
 * out anew on each call.
 */
#include "platform/Text.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Decides whether drawUi() may reuse its layout, so any new param that affects the layout must be
// compared here too, or a stale one stays on screen.
bool sameLayout(const TextLayoutParams& a, const TextLayoutParams& b) {
    return a.text == b.text && a.richText == b.richText && a.fontSize == b.fontSize && a.scale == b.scale &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.bold == b.bold && a.color == b.color;
}
} // namespace

TextLayoutParams Text::params(float scale, float boxWidth, float boxHeight) const {
    TextLayoutParams p;
    p.text = text_;
    p.richText = richText_;
    p.fontSize = fontSize_;
    p.scale = scale;
    p.boxWidth = boxWidth;
    p.boxHeight = boxHeight;
    p.alignment = alignment_;
    p.wrap = wrap_;
    p.lineSpacing = lineSpacing_;
    p.bold = bold_;
    return p;
}

void Text::setText(std::string t) {
    if (t == text_) return;
    GameObject* g = gameObject();
    if (!g || g->getComponent<ContentSizeFitter>()) detail::layoutChangedAt(g);
    text_ = std::move(t);
}

float Text::preferredWidth() const {
    TextLayoutParams p = params(1.0f, 0.0f, 0.0f);
    p.wrap = false;
    return TextLayout::layout(p).width;
}

float Text::preferredHeight() const {
    const Vec2 size = gameObject() ? RectTransform::of(gameObject())->size() : Vec2{};
    // The box height can be 0 because it moves the lines without changing their total height. A
    // width of 0 turns wrapping off in the layout.
    return TextLayout::layout(params(1.0f, size.x, 0.0f)).height;
}

float Text::floorFontSize() const {
    const Transform* at = gameObject() ? &transform() : nullptr;
    const Canvas* canvas = nullptr;
    // The nearest canvas counts, starting with the text's own object and going up through its
    // parents.
    for (const Transform* t = at; t && !canvas; t = t->parent()) canvas = t->gameObject()->getComponent<Canvas>();
    if (!canvas || canvas->minTextSize() <= 0.0f) return 0.0f;
    const float own = std::fabs(at->lossyScale().y);
    const float units = std::fabs(canvas->transform().lossyScale().y);
    if (own <= 0.0f || units <= 0.0f) return 0.0f;
    // Converts from canvas units to the text's own: a least size of 12 with canvas scale 1 and
    // text scale 0.5 gives 24, capped at the font size.
    return std::min(fontSize_, canvas->minTextSize() * units / own);
}

namespace {

bool fitsBox(const TextLayoutResult& r, const TextLayoutParams& p) {
    return r.width <= p.boxWidth + 0.5f && r.height <= p.boxHeight + 0.5f;
}

// The widest single word of the text at the params' size: wrapped lines cut a word wider
// than the box.
float widestWord(TextLayoutParams p) {
    // Putting each word on its own line makes the layout's width that of the widest word.
    std::replace(p.text.begin(), p.text.end(), ' ', '\n');
    p.wrap = false;
    return TextLayout::layout(p).width;
}

} // namespace

// Tries one unwrapped line set first, shrinking it until it fits. If that falls below the canvas's
// least size, it tries wrapped lines from full size down to that floor, and keeps the unwrapped
// result if none fit.
TextLayoutParams Text::fitted(TextLayoutParams p) const {
    if (!shrinkToFit_) return p;
    p.wrap = false;
    TextLayoutResult r = TextLayout::layout(p);
    if (fitsBox(r, p) || r.width <= 0.0f || r.height <= 0.0f) return p;
    const float full = p.fontSize;
    // Glyph sizes are whole pixels, so the proportional guess can land a little too big.
    const float smallest = 1.0f / std::max(p.scale, 1e-6f);
    // The tighter side decides: text laid out at 200 x 30 for a 100 x 20 box goes from size 28 to
    // 14.
    float size = p.fontSize * std::min(p.boxWidth / r.width, p.boxHeight / r.height);
    for (int tries = 0; tries < 8; ++tries) {
        p.fontSize = std::max(size, smallest);
        r = TextLayout::layout(p);
        if (fitsBox(r, p) || p.fontSize <= smallest) break;
        size = p.fontSize * 0.95f;
    }
    const float floor = floorFontSize();
    // Without a floor (0) this returns here, so the loop below has a positive floor to stop at.
    if (p.fontSize >= floor * 0.999f) return p;
    // Too small to read on one line: lines at the largest size down to the floor that the box
    // holds, no word cut.
    TextLayoutParams lines = p;
    lines.wrap = true;
    // The floor itself is the last size tried: from 28 with a floor of 20 the sizes run 28, 26.6,
    // 25.3 and so on to 20.6, then 20.
    for (float s = full;; s = std::max(floor, s * 0.95f)) {
        lines.fontSize = s;
        // The layout splits a word wider than the box, which could then pass the box test, so the
        // widest word is checked separately.
        if (fitsBox(TextLayout::layout(lines), lines) && widestWord(lines) <= lines.boxWidth + 0.5f) return lines;
        if (s <= floor) break;
    }
    return p;
}

float Text::fittedFontSize() const {
    if (!shrinkToFit_ || !gameObject()) return fontSize_;
    const Vec2 size = RectTransform::of(gameObject())->size();
    return fitted(params(1.0f, size.x, size.y)).fontSize;
}

RectF Text::inkScreenRect() const {
    const Camera* cam = Camera::main();
    if (!cam || !gameObject() || text_.empty()) return {};
    const QuadDraw q = screenQuad(rectTransform()->rect(), *cam);
    const float scale = std::fabs(transform().lossyScale().y) * cam->pixelsPerUnit();
    const TextLayoutResult laid = TextLayout::layout(fitted(params(scale, q.dst.w, q.dst.h)));
    if (laid.glyphs.empty()) return {};
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const LaidGlyph& g : laid.glyphs) {
        left = std::min(left, g.x);
        top = std::min(top, g.y);
        // Uses the advance and line height, so the box covers letter cells rather than the exact
        // shapes.
        right = std::max(right, g.x + static_cast<float>(g.font->advance(g.codepoint)));
        bottom = std::max(bottom, g.y + static_cast<float>(g.font->lineSkip()));
    }
    return {q.dst.x + left, q.dst.y + top, right - left, bottom - top};
}

std::string Text::visibleText() const { return richText_ ? RichText::strip(text_) : text_; }

void Text::drawUi(const UiDrawContext& ctx) {
    if (text_.empty()) return;
    const Color c = drawColor(ctx);
    if (c.a <= 0.0f) return;
    const RectF r = rectTransform()->rect();
    const QuadDraw q = screenQuad(r, ctx.camera);
    const Vec3 s = transform().lossyScale();
    const float scale = std::fabs(s.y) * ctx.camera.pixelsPerUnit();
    if (scale * fontSize_ < 1.0f) return;
    TextLayoutParams p = params(scale, q.dst.w, q.dst.h);
    // Colour goes in whole (rich-text colours keep their own); alpha is applied at draw time.
    p.color = Color{c.r, c.g, c.b, 1.0f};
    // Compared before fitting, so an unchanged text skips the trial layouts too. Alpha is left out
    // of the params, so a fade reuses the layout; the shrink flag is not in them either, which is
    // why setShrinkToFit() drops the cache.
    if (!hasCache_ || !sameLayout(p, cachedParams_)) {
        cached_ = TextLayout::layout(fitted(p));
        cachedParams_ = p;
        hasCache_ = true;
    }
    ctx.renderer.drawText(cached_, {q.dst.x, q.dst.y}, c.a);
}

} // namespace eng
