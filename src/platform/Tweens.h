// Builders of the tweens the game uses: move, scale, rotate, shake, fade, colour, fill,
// slider value, typewriter text, paths through waypoints, and a plain value. Each returns the
// live tween so settings chain: Tweens::moveLocalY(t, 2.7f, 0.8f)->setEase(Ease::InBounce).
// A tween's target is what it animates (the transform, the renderer, the group); kill(target)
// finds it. Every tween dies with its object.
#pragma once

#include "platform/Math.h"
#include "platform/TweenEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class SpriteRenderer;
class Text;
class Transform;

enum class Axis { X, Y, Z };

class Tweens {
public:
    // World position; with setRelative() the value is an offset from the start.
    static TweenPtr move(Transform& t, Vec3 to, float duration);
    static TweenPtr moveAxis(Transform& t, Axis axis, float to, float duration);
    static TweenPtr moveX(Transform& t, float to, float duration) { return moveAxis(t, Axis::X, to, duration); }
    static TweenPtr moveY(Transform& t, float to, float duration) { return moveAxis(t, Axis::Y, to, duration); }
    // Local position.
    static TweenPtr moveLocal(Transform& t, Vec3 to, float duration);
    static TweenPtr moveLocalAxis(Transform& t, Axis axis, float to, float duration);
    static TweenPtr moveLocalX(Transform& t, float to, float duration) { return moveLocalAxis(t, Axis::X, to, duration); }
    static TweenPtr moveLocalY(Transform& t, float to, float duration) { return moveLocalAxis(t, Axis::Y, to, duration); }
    static TweenPtr scale(Transform& t, Vec3 to, float duration);
    static TweenPtr scale(Transform& t, float to, float duration) { return scale(t, Vec3{to, to, to}, duration); }
    static TweenPtr rotate(Transform& t, float toDegrees, float duration);
    // Shakes around the start value and comes back to it: `vibrato` shakes per second,
    // directions varying by up to `randomness` degrees, dying out when fadeOut is set.
    static TweenPtr shakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr shakeScale(Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    static TweenPtr fade(SpriteRenderer& r, float toAlpha, float duration);
    static TweenPtr fade(Graphic& g, float toAlpha, float duration);
    static TweenPtr fade(CanvasGroup& g, float toAlpha, float duration);
    static TweenPtr color(SpriteRenderer& r, Color to, float duration);
    static TweenPtr color(Graphic& g, Color to, float duration);
    static TweenPtr fillAmount(Image& image, float to, float duration);
    static TweenPtr sliderValue(Slider& slider, float to, float duration);
    // Types the text in letter by letter; with richText, tags appear whole and do not count.
    static TweenPtr typewriter(Text& text, std::string to, float duration, bool richText = true);
    // Moves through the points in order at an even speed, starting on points[0]; the
    // tween's waypoint callback gets i on reaching points[i] (0 at the start).
    static TweenPtr path(Transform& t, std::vector<Vec3> points, float duration, bool local = false);
    static TweenPtr value(float from, float to, float duration, std::function<void(float)> setter,
                          const void* target = nullptr, GameObject* owner = nullptr);

    static int kill(const void* target, bool complete = false) { return TweenEngine::current().kill(target, complete); }
    static int pause(const void* target) { return TweenEngine::current().pause(target); }
    static int play(const void* target) { return TweenEngine::current().play(target); }
    static int restart(const void* target) { return TweenEngine::current().restart(target); }
    static bool isTweening(const void* target) { return TweenEngine::current().isTweening(target); }
};

} // namespace eng
