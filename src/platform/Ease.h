// Easing curves for tweens: maps a linear progress 0..1 to an eased progress.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at t (clamped to 0..1). Back and elastic curves overshoot 0..1 in between;
// every curve gives exactly 0 at 0 and 1 at 1.
float evaluateEase(Ease ease, float t);

// Ease by its name as authored data spells it ("OutBack", "InOutSine"); nullopt when unknown.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

} // namespace eng
