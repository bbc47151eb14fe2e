// Small value types shared by the engine and the game: 2D/3D vectors and an RGBA colour.
#pragma once

#include <cmath>

namespace eng {

// Plain value type: the operators return new vectors and leave their operands as they were.
// Equality compares the floats exactly, so results that differ only by rounding are unequal.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is taken and lands on z = 0. The way
    // back has to be asked for with xy(), which drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15 on that axis.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves from a toward b by at most maxDelta without overshooting.
    static Vec3 moveTowards(Vec3 a, Vec3 b, float maxDelta) {
        Vec3 d = b - a;
        float len = d.length();
        // Arrival returns b itself, so a caller can test for it with ==. The zero test matters for
        // a negative maxDelta, where equal points would otherwise reach a division of 0 by 0.
        if (len <= maxDelta || len == 0.0f) return b;
        // d / len is the direction with length 1. From (0, 0, 0) toward (3, 4, 0) len is 5, and a
        // maxDelta of 2 gives (1.2, 1.6, 0).
        return a + d / len * maxDelta;
    }
};

// Channels run from 0 to 1 by convention but are not clamped; the default is opaque white. clear()
// is black with no alpha, so a lerp from white to it darkens as well as fades: halfway is 0.5 in
// all four channels.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A whole number from a real one, truncated, held within 32 bits: a value past either end
// (a product of damaged saved values) stops there instead of being undefined; not a number
// is 0.
inline int toIntSaturated(double v) {
    // Only a NaN differs from itself. It would pass both range tests below and reach the cast,
    // which is undefined for it.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied only after the literal is read.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

} // namespace eng
