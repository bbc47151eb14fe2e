// The one seedable random source of the game.
#pragma once

#include <cstdint>

namespace eng {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // [lo, hi); lo when hi <= lo.
    virtual int rangeInt(int lo, int hi) = 0;
    // [lo, hi].
    virtual float rangeFloat(float lo, float hi) = 0;
};

// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    int rangeInt(int lo, int hi) override;
    float rangeFloat(float lo, float hi) override;

private:
    std::uint64_t s_[4] = {};
};

class Random {
public:
    static int range(int lo, int hi) { return source().rangeInt(lo, hi); }
    static float range(float lo, float hi) { return source().rangeFloat(lo, hi); }
    // Float in [0, 1].
    static float value() { return source().rangeFloat(0.0f, 1.0f); }
    static void seed(std::uint64_t seed);
    // Replaces the source (tests script their draws); nullptr restores the seeded one.
    static void setSource(RandomSource* source);
    static RandomSource& source();
};

} // namespace eng
