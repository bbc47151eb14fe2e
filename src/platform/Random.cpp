/*
 * Makes the game's random draws with one lazily built generator, which an override pointer can
 * replace for callers that go through Random.
 */
#include "platform/Random.h"

namespace eng {

namespace {
SeededRandom& seeded() {
    static SeededRandom r(1);
    return r;
}
RandomSource* g_override = nullptr;

// k must stay within 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void SeededRandom::reseed(std::uint64_t seed) {
    for (auto& s : s_) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        s = z ^ (z >> 31);
    }
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int SeededRandom::rangeInt(int lo, int hi) {
    // An empty or reversed range returns before next(), so it uses up no draw.
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow int: -2000000000 to 2000000000 spans 4000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Multiply-high maps 64 random bits onto the span without modulo bias worth noticing.
    const unsigned __int128 m = static_cast<unsigned __int128>(next()) * span;
    // With span 6, a draw of 2^63 gives lo + 3.
    return static_cast<int>(lo + static_cast<std::int64_t>(m >> 64));
}

float SeededRandom::rangeFloat(float lo, float hi) {
    // 24 random bits over [0, 1] inclusive so hi itself can come up.
    const float u = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * u;
}

void Random::seed(std::uint64_t seed) { seeded().reseed(seed); }
// Only the pointer is kept, so the source must outlive its use here.
void Random::setSource(RandomSource* source) { g_override = source; }
RandomSource& Random::source() { return g_override ? *g_override : seeded(); }

} // namespace eng
