/*
 * Turns linear progress into eased progress for a chosen curve and converts curves to and from
 * their names. evaluateEase settles both ends of the range itself and passes only values strictly
 * between 0 and 1 to rawEase, whose formulas count on that. The functions share no mutable state,
 * so calls need no order.
 */
#include "platform/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same steepness, joined where each reaches 1. Since d * d equals n, the
// first arch ends at n / (d * d) = 1. The second is centred on 1.5 / d with its low point at 0.75,
// and at t = 2 / d gives 0.25 + 0.75 = 1. Changing one constant alone opens a jump at a join.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float inPow(float t, int n) { return power(t, n); }
float outPow(float t, int n) { return 1.0f - power(1.0f - t, n); }
float inOutPow(float t, int n) {
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) / 2.0f;
}

float rawEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InQuint: return inPow(t, 5);
    case Ease::OutQuint: return outPow(t, 5);
    case Ease::InOutQuint: return inOutPow(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // The root stays real only because t lies within 0..1; beyond that it would be NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
        constexpr float c = 2.0f * kPi / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    // Dips below 0 until t reaches kBack / (kBack + 1), about 0.63; at t = 0.5 it gives about
    // -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f ? (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                        : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then moves linearly, matching the name
    // easeName gives it.
    return t;
}

// The index is the enum value, so this order must follow Ease exactly: index 5 is "OutQuad", as
// Ease::OutQuad is 5.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

} // namespace

// The negated test also catches NaN, which compares false with everything, and turns it into 0.
float evaluateEase(Ease ease, float t) {
    // The formulas of the exponential and elastic curves do not hit the ends exactly.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return rawEase(ease, t);
}

// Exact, case-sensitive match; the index found becomes the enum value.
std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    // A negative value turns into a huge index here, so the one bound check below covers both
    // sides.
    const auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{"Linear"};
}

} // namespace eng
