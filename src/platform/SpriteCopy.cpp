#include "platform/SpriteCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define SPRITE_COPY_AVX2 1
#endif

namespace eng {

namespace {

// A see-through source pixel over a destination pixel, both with alpha in the top byte, as
// SDL's per-pixel alpha blit gives it: each byte is (source * alpha >> 8) + (destination *
// (255 - alpha) >> 8), alpha's own source byte counting as 255. Two bytes a multiply: the
// first and third, then the second and fourth.
std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    const std::uint32_t na = 255u - a;
    const std::uint32_t low = (((s & 0xff00ffu) * a >> 8) & 0xff00ffu) + (((d & 0xff00ffu) * na >> 8) & 0xff00ffu);
    const std::uint32_t sHigh = ((s >> 8) & 0xffu) | 0xff0000u;
    const std::uint32_t high = ((sHigh * a >> 8) & 0xff00ffu) + ((((d >> 8) & 0xff00ffu) * na >> 8) & 0xff00ffu);
    return low | (high << 8);
}

#if defined(SPRITE_COPY_AVX2)
bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
const bool kAvx2 = hasAvx2();

// The SSE2 loop of blendRun below, eight pixels at a time (AVX2 unpacks and packs each half of
// the register as SSE2 does the whole, so the bytes come back in their places). Returns how many
// pixels it blended.
// Source times alpha plus destination times 255 - alpha, bytes widened to 16 bits.
__attribute__((target("avx2"))) inline __m256i half8(__m256i s, __m256i d, __m256i a, __m256i na) {
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, a), 8), _mm256_srli_epi16(_mm256_mullo_epi16(d, na), 8));
}

__attribute__((target("avx2"))) int blendRun8(const std::uint32_t* s, std::uint32_t* d, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i ones = _mm256_set1_epi32(-1);
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i a32 = _mm256_srli_epi32(src, 24);
        const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
        const __m256i a = _mm256_or_si256(a16, _mm256_slli_epi32(a16, 8));
        const __m256i na = _mm256_xor_si256(a, ones);
        const __m256i src255 = _mm256_or_si256(src, alphaByte);
        const __m256i low = half8(_mm256_unpacklo_epi8(src255, zero), _mm256_unpacklo_epi8(dst, zero), _mm256_unpacklo_epi8(a, zero),
                                 _mm256_unpacklo_epi8(na, zero));
        const __m256i high = half8(_mm256_unpackhi_epi8(src255, zero), _mm256_unpackhi_epi8(dst, zero), _mm256_unpackhi_epi8(a, zero),
                                  _mm256_unpackhi_epi8(na, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(low, high));
    }
    return i;
}
#endif

// `over` for n pixels, four at a time where the processor has SSE2 (bytes widened to 16 bits:
// each product fits, and shifts and sums come out exactly as above), eight where it has AVX2.
void blendRun(const std::uint32_t* s, std::uint32_t* d, int n) {
    int i = 0;
#if defined(SPRITE_COPY_AVX2)
    if (n >= 8 && kAvx2) i = blendRun8(s, d, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i ones = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i a32 = _mm_srli_epi32(src, 24);
        const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16)); // alpha in both halves
        const __m128i a = _mm_or_si128(a16, _mm_slli_epi32(a16, 8));    // alpha in every byte
        const __m128i na = _mm_xor_si128(a, ones);                         // 255 - alpha
        const __m128i src255 = _mm_or_si128(src, alphaByte);
        const auto half = [&](__m128i sv, __m128i dv, __m128i av, __m128i nav) {
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, av), 8), _mm_srli_epi16(_mm_mullo_epi16(dv, nav), 8));
        };
        const __m128i low = half(_mm_unpacklo_epi8(src255, zero), _mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(a, zero),
                                 _mm_unpacklo_epi8(na, zero));
        const __m128i high = half(_mm_unpackhi_epi8(src255, zero), _mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(a, zero),
                                  _mm_unpackhi_epi8(na, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) d[i] = over(s[i], d[i]);
}

} // namespace

std::unique_ptr<SpriteCopy> SpriteCopy::adopt(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    if (pixels->format->BytesPerPixel != 4) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return std::unique_ptr<SpriteCopy>(new SpriteCopy(pixels));
}

std::unique_ptr<SpriteCopy> SpriteCopy::share(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    ++pixels->refcount;
    return adopt(pixels);
}

std::unique_ptr<SpriteCopy> SpriteCopy::shareTopLeft(SDL_Surface* pixels, int w, int h) {
    if (!pixels || w <= 0 || h <= 0 || w > pixels->w || h > pixels->h || pixels->format->BytesPerPixel != 4) return nullptr;
    if (w == pixels->w && h == pixels->h) return share(pixels);
    // A surface of its own over the same rows: drawn and freed as any, the pixels left alone.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, w, h, 32, pixels->pitch, pixels->format->format);
    if (!view) return nullptr;
    std::unique_ptr<SpriteCopy> copy = adopt(view);
    if (copy) {
        ++pixels->refcount;
        copy->whole_ = pixels;
    }
    return copy;
}

std::unique_ptr<SpriteCopy> SpriteCopy::adoptRepeatedRow(SDL_Surface* row, int height) {
    if (row && (row->h != 1 || height < 1)) {
        SDL_FreeSurface(row);
        return nullptr;
    }
    std::unique_ptr<SpriteCopy> copy = adopt(row);
    if (copy) copy->repeatedRows_ = height;
    return copy;
}

SpriteCopy::SpriteCopy(SDL_Surface* pixels) : pixels_(pixels) {
    const int w = pixels_->w;
    const int h = pixels_->h;
    rowStart_.reserve(static_cast<std::size_t>(h) + 1);
    bool allOpaque = true;
    for (int y = 0; y < h; ++y) {
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pixels_->pitch);
        int x = 0;
        while (x < w) {
            const std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            if (a == 0) {
                allOpaque = false;
                while (end < w && (row[end] >> 24) == 0) ++end;
            } else {
                const bool solid = a == 255;
                while (end < w && ((row[end] >> 24) == 255) == solid && (row[end] >> 24) != 0) ++end;
                runs_.push_back({x, end - x, solid});
                allOpaque = allOpaque && solid;
            }
            x = end;
        }
    }
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    opaque_ = allOpaque && w > 0 && h > 0;
}

SpriteCopy::~SpriteCopy() {
    SDL_FreeSurface(pixels_);
    SDL_FreeSurface(whole_);
}

int SpriteCopy::width() const { return pixels_->w; }

int SpriteCopy::height() const { return repeatedRows_ ? repeatedRows_ : pixels_->h; }

template <class Draw>
void SpriteCopy::forEachRun(SDL_Surface* target, int x, int y, const SDL_Rect& clip, Draw draw) const {
    const int cx0 = std::max({0, clip.x, x});
    const int cy0 = std::max({0, clip.y, y});
    const int cx1 = std::min({target->w, clip.x + clip.w, x + pixels_->w});
    const int cy1 = std::min({target->h, clip.y + clip.h, y + height()});
    if (cx0 >= cx1 || cy0 >= cy1) return;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int ty = cy0; ty < cy1; ++ty) {
        const int sy = repeatedRows_ ? 0 : ty - y;
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(sy) * pixels_->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(ty) * target->pitch);
        for (std::uint32_t r = rowStart_[static_cast<std::size_t>(sy)]; r < rowStart_[static_cast<std::size_t>(sy) + 1]; ++r) {
            const Run& run = runs_[r];
            const int from = std::max(cx0, x + run.x);
            const int to = std::min(cx1, x + run.x + run.length);
            if (from < to) draw(src + (from - x), dst + from, to - from, run.opaque);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void SpriteCopy::drawOnto(SDL_Surface* target, int x, int y, const SDL_Rect& clip) const {
    forEachRun(target, x, y, clip, [](const std::uint32_t* s, std::uint32_t* d, int n, bool opaque) {
        if (opaque) std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
        else blendRun(s, d, n);
    });
}

void SpriteCopy::drawOnto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) const {
    if (alpha == 255) {
        drawOnto(target, x, y, clip);
        return;
    }
    if (alpha == 0) return;
    // Each alpha times this one, as a tint multiplies it (a byte times a byte over 255).
    std::uint32_t times[256];
    for (unsigned a = 0; a < 256; ++a) times[a] = (a * alpha / 255u) << 24;
    // A run with its alphas multiplied; pixels that come out clear are skipped as a clear run
    // of a tinted copy is.
    thread_local std::vector<std::uint32_t> scratch;
    scratch.resize(static_cast<std::size_t>(std::max(0, pixels_->w)));
    forEachRun(target, x, y, clip, [&](const std::uint32_t* s, std::uint32_t* d, int n, bool) {
        for (int i = 0; i < n; ++i) scratch[static_cast<std::size_t>(i)] = (s[i] & 0x00ffffffu) | times[s[i] >> 24];
        for (int i = 0; i < n;) {
            if ((scratch[static_cast<std::size_t>(i)] >> 24) == 0) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < n && (scratch[static_cast<std::size_t>(end)] >> 24) != 0) ++end;
            blendRun(scratch.data() + i, d + i, end - i);
            i = end;
        }
    });
}

} // namespace eng
