/*
 * Builds tweens and hands them to the current engine, which steps them from its update pass. Plain
 * transform moves and paths select a channel that the tween writes itself, while fades, colours,
 * shakes and text fill in hooks that read and write the component. Start values are read when
 * captureStart runs rather than at build time, so setRelative and other settings chained on the
 * returned tween still count. The hooks hold plain references to what they animate, so they must
 * not run once that object is gone; the owner and watch links are there for that.
 */
#include "platform/Tweens.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RichText.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Transform.h"

#include <cmath>
#include <memory>
#include <random>

namespace eng {

namespace {

// An eased e may leave 0..1, and the result then runs past a or b: mix(0, 10, 1.1) gives 11.
float mix(float a, float b, float e) { return a + (b - a) * e; }
Vec3 mix(Vec3 a, Vec3 b, float e) { return a + (b - a) * e; }
Color mix(Color a, Color b, float e) { return Color{mix(a.r, b.r, e), mix(a.g, b.g, e), mix(a.b, b.b, e), mix(a.a, b.a, e)}; }
float offsetBy(float a, float b) { return a + b; }
Color offsetBy(Color a, Color b) { return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A tween between a start value read when it starts and `to` (or start + to when relative).
template <class V, class Get, class Set>
TweenPtr valueTween(const void* target, GameObject* owner, const Object* watched, float duration, V to, Get get, Set set) {
    auto t = std::make_shared<Tween>(target, owner, duration);
    // get and set refer to the component directly, and it can be destroyed while its game object
    // lives on, so the owner alone is not enough.
    t->watch(watched);
    // The setter lives beside the values, so the per-frame hook holds one plain pointer and
    // stays in the hook's own storage; the start and from hooks own the span.
    struct Span {
        V start{};
        V end{};
        Set set;
    };
    auto span = std::make_shared<Span>(Span{V{}, V{}, std::move(set)});
    // A plain pointer, because a tween holding a shared pointer to itself in its own hooks would
    // never be freed.
    Tween* raw = t.get();
    t->captureStart = [span, raw, to, get] {
        span->start = get();
        span->end = raw->isRelative() ? offsetBy(span->start, to) : to;
    };
    // The current value becomes the end and `to` the start. With a current value of 5 and a
    // relative `to` of 3, it runs from 8 back to 5.
    t->makeFrom = [span, raw, to, get] {
        span->end = get();
        span->start = raw->isRelative() ? offsetBy(span->end, to) : to;
    };
    // Valid only while captureStart or makeFrom still holds the span; replacing both hooks would
    // leave apply with a dangling pointer.
    Span* values = span.get();
    t->apply = [values](float e, float) { values->set(mix(values->start, values->end, e)); };
    return TweenEngine::current().add(t);
}

// A tween the engine steps on a channel of the transform, without hooks.
TweenPtr transformTween(Transform& tr, TweenChannel channel, Vec3 to, float duration, Axis axis = Axis::X) {
    auto t = std::make_shared<Tween>(&tr, tr.gameObject(), duration);
    t->stepTransform(tr, channel, to, axis == Axis::X ? 0 : (axis == Axis::Y ? 1 : 2));
    return TweenEngine::current().add(t);
}

// One generator shared by all shakes, so each shake's directions depend on how many numbers
// earlier ones drew. The fixed seed starts the sequence at the same place in every run.
std::minstd_rand& shakeRandom() {
    static std::minstd_rand r(20231);
    return r;
}

// Offsets of a shake: one point per shake, each turned from the last by about half a turn.
std::vector<Vec3> shakePoints(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // At least two points: one real offset and the closing zero, which also keeps the n - 1
    // divisor below from being zero. Ten shakes per second for 0.5 s give n = 5, with fading
    // strengths of 4/4, 3/4, 2/4 and 1/4, then zero.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // randomness must not be negative, since the distribution needs its lower bound first.
    std::uniform_real_distribution<float> spread(-randomness, randomness);
    std::uniform_real_distribution<float> start(0.0f, 360.0f);
    float angle = start(shakeRandom());
    std::vector<Vec3> pts;
    for (int i = 0; i < n - 1; ++i) {
        const float power = fadeOut ? strength * static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : strength;
        const float rad = angle * 3.14159265f / 180.0f;
        pts.push_back(Vec3{std::cos(rad) * power, std::sin(rad) * power, 0.0f});
        angle += 180.0f + spread(shakeRandom());
    }
    // The zero offset at the end lands the shake on its start value, with or without fadeOut.
    pts.push_back(Vec3{});
    return pts;
}

template <class Get, class Set>
TweenPtr shakeTween(Transform& tr, float duration, float strength, int vibrato, float randomness, bool fadeOut, Get get, Set set) {
    auto t = std::make_shared<Tween>(&tr, tr.gameObject(), duration);
    struct State {
        Vec3 start;
        std::vector<Vec3> points;
    };
    auto st = std::make_shared<State>();
    t->captureStart = [=] {
        st->start = get();
        st->points = shakePoints(duration, strength, vibrato, randomness, fadeOut);
    };
    // Uses linear progress, so the ease has no effect on a shake. captureStart must have run
    // first: without points the index below would be -1.
    t->apply = [st, set](float, float linear) {
        const auto n = static_cast<float>(st->points.size());
        const float at = linear * n;
        // Progress 0.5 over 5 points gives at = 2.5, so i = 2 and the offset is halfway from
        // points[1] to points[2]. Full progress gives at = 5, which the min brings back to the
        // last point.
        const int i = std::min(static_cast<int>(at), static_cast<int>(st->points.size()) - 1);
        const Vec3 from = i == 0 ? Vec3{} : st->points[static_cast<std::size_t>(i - 1)];
        const Vec3 to = st->points[static_cast<std::size_t>(i)];
        set(st->start + mix(from, to, linear >= 1.0f ? 1.0f : at - static_cast<float>(i)));
    };
    return TweenEngine::current().add(t);
}

} // namespace

TweenPtr Tweens::move(Transform& t, Vec3 to, float d) { return transformTween(t, TweenChannel::Position, to, d); }

TweenPtr Tweens::moveAxis(Transform& t, Axis a, float to, float d) {
    return transformTween(t, TweenChannel::PositionAxis, Vec3{to, 0.0f, 0.0f}, d, a);
}

TweenPtr Tweens::moveLocal(Transform& t, Vec3 to, float d) { return transformTween(t, TweenChannel::LocalPosition, to, d); }

TweenPtr Tweens::moveLocalAxis(Transform& t, Axis a, float to, float d) {
    return transformTween(t, TweenChannel::LocalAxis, Vec3{to, 0.0f, 0.0f}, d, a);
}

TweenPtr Tweens::scale(Transform& t, Vec3 to, float d) { return transformTween(t, TweenChannel::LocalScale, to, d); }

// The angle travels in x, as the single value of an axis move does.
TweenPtr Tweens::rotate(Transform& t, float to, float d) {
    return transformTween(t, TweenChannel::LocalRotation, Vec3{to, 0.0f, 0.0f}, d);
}

TweenPtr Tweens::shakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return shakeTween(t, d, strength, vibrato, randomness, fadeOut, [&t] { return t.localPosition(); },
                      [&t](Vec3 v) { t.setLocalPosition(v); });
}

TweenPtr Tweens::shakeScale(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    // Only x and y shake; z is read afresh at each step, so a change made to it meanwhile
    // survives.
    return shakeTween(t, d, strength, vibrato, randomness, fadeOut, [&t] { return t.localScale(); },
                      [&t](Vec3 v) { t.setLocalScale(Vec3{v.x, v.y, t.localScale().z}); });
}

TweenPtr Tweens::fade(SpriteRenderer& r, float a, float d) {
    // Reads the colour again at each step and replaces only its alpha, so a tint changed during
    // the fade is kept.
    return valueTween(&r, r.gameObject(), &r, d, a, [&r] { return r.color().a; }, [&r](float v) {
        Color c = r.color();
        c.a = v;
        r.setColor(c);
    });
}

TweenPtr Tweens::fade(Graphic& g, float a, float d) {
    return valueTween(&g, g.gameObject(), &g, d, a, [&g] { return g.color().a; }, [&g](float v) { g.setAlpha(v); });
}

TweenPtr Tweens::fade(CanvasGroup& g, float a, float d) {
    return valueTween(&g, g.gameObject(), &g, d, a, [&g] { return g.alpha(); }, [&g](float v) { g.setAlpha(v); });
}

TweenPtr Tweens::color(SpriteRenderer& r, Color to, float d) {
    // Writes alpha too, so a fade running on the same renderer is overwritten whenever this tween
    // steps after it.
    return valueTween(&r, r.gameObject(), &r, d, to, [&r] { return r.color(); }, [&r](Color c) { r.setColor(c); });
}

TweenPtr Tweens::color(Graphic& g, Color to, float d) {
    return valueTween(&g, g.gameObject(), &g, d, to, [&g] { return g.color(); }, [&g](Color c) { g.setColor(c); });
}

TweenPtr Tweens::fillAmount(Image& image, float to, float d) {
    return valueTween(&image, image.gameObject(), &image, d, to, [&image] { return image.fillAmount(); },
                      [&image](float v) { image.setFillAmount(v); });
}

TweenPtr Tweens::sliderValue(Slider& s, float to, float d) {
    return valueTween(&s, s.gameObject(), &s, d, to, [&s] { return s.value(); }, [&s](float v) { s.setValue(v); });
}

TweenPtr Tweens::typewriter(Text& text, std::string to, float d, bool richText) {
    auto t = std::make_shared<Tween>(&text, text.gameObject(), d);
    t->watch(&text);
    auto full = std::make_shared<std::string>(std::move(to));
    // Counts what can be shown: visible characters for rich text, otherwise decoded UTF-8
    // characters rather than bytes, so an accented letter stored in two bytes takes one step.
    const int count = richText ? RichText::visibleLength(*full) : [&] {
        int n = 0;
        for (std::size_t at = 0; at < full->size();) {
            decodeUtf8(*full, at);
            ++n;
        }
        return n;
    }();
    // Letters appear at an even rate unless the caller chains another ease.
    t->setEase(Ease::Linear);
    t->apply = [&text, full, count, richText](float e, float) {
        // The small addition keeps a product such as 2.99999 from showing one letter too few, and
        // the clamp absorbs eases that overshoot. With 10 letters, 0.35 shows 3 and 1.1 shows 10.
        const int shown = std::clamp(static_cast<int>(std::floor(e * static_cast<float>(count) + 1e-4f)), 0, count);
        if (richText) {
            text.setText(RichText::prefix(*full, shown));
            return;
        }
        // Decodes from the start to find the byte offset after `shown` characters, so the cut
        // never splits a multi-byte one.
        std::size_t at = 0;
        for (int i = 0; i < shown && at < full->size(); ++i) decodeUtf8(*full, at);
        text.setText(full->substr(0, at));
    };
    return TweenEngine::current().add(t);
}

TweenPtr Tweens::path(Transform& tr, std::vector<Vec3> points, float d, bool local) {
    auto t = std::make_shared<Tween>(&tr, tr.gameObject(), d);
    t->stepPath(tr, std::move(points), local);
    return TweenEngine::current().add(t);
}

// Tweens built without a target share null as their search key, so kill(nullptr) reaches all of
// them. No component is watched here: whatever the setter touches must outlive the tween or belong
// to `owner`.
TweenPtr Tweens::value(float from, float to, float d, std::function<void(float)> setter, const void* target, GameObject* owner) {
    auto t = std::make_shared<Tween>(target, owner, d);
    t->stepValue(from, to, std::move(setter));
    return TweenEngine::current().add(t);
}

} // namespace eng
