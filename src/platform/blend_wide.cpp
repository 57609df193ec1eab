/*
 * Blends one row eight pixels at a time with AVX2 and returns how many pixels it finished, leaving
 * the rest of the row untouched for the caller. Each step widens the colour bytes to 16-bit lanes,
 * blends them in two halves through `pixels` and packs them back to bytes. The wrappers and the
 * alias V are defined ahead of the include of blend_lanes.h, which is compiled against them.
 * Without AVX2 the answer is 0, so no pixel counts as done.
 */
#include "platform/blend_wide.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

#if defined(__AVX2__)

using v256 = __m256i;

inline v256 mullo(v256 a, v256 b) { return _mm256_mullo_epi16(a, b); }
// The upper half of the unsigned 32-bit product. By 0x8081 and followed by shr7 it divides any
// 16-bit value by 255, rounding down: 65025 gives 32640, then 255.
inline v256 mulhi(v256 a, v256 b) { return _mm256_mulhi_epu16(a, b); }
inline v256 shr7(v256 a) { return _mm256_srli_epi16(a, 7); }
inline v256 shr8(v256 a) { return _mm256_srli_epi16(a, 8); }
inline v256 equal(v256 a, v256 b) { return _mm256_cmpeq_epi16(a, b); }
inline v256 add(v256 a, v256 b) { return _mm256_add_epi16(a, b); }
inline v256 sub(v256 a, v256 b) { return _mm256_sub_epi16(a, b); }
inline v256 min16(v256 a, v256 b) { return _mm256_min_epi16(a, b); }
// Each mask lane must be all ones or all zeros, as `equal` returns; anything else would mix bits
// of both values.
inline v256 pick(v256 mask, v256 yes, v256 no)
{
    return _mm256_or_si256(_mm256_and_si256(mask, yes), _mm256_andnot_si256(mask, no));
}
// Lane 3 of each four-lane pixel is its alpha; the low and high shuffles copy it over both pixels
// of each 128-bit half.
inline v256 alpha_everywhere(v256 p)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

using V = v256;
#include "platform/blend_lanes.h"

// Unpacking and packing work within each 128-bit half, so the pixels come back in their order.
template <blend_way way>
int wide(const Uint32* s, Uint32* d, int w, const SDL_Color& m)
{
    // Lanes run blue, green, red, alpha, the byte order of an ARGB8888 pixel in little-endian
    // memory, and the mask picks out the alpha lanes.
    const lanes v{_mm256_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r,
                                          m.a),
                        _mm256_set1_epi16(255), _mm256_set1_epi16(static_cast<short>(0x8081)),
                        _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1),
                        _mm256_setzero_si256()};
    const v256 zero = v.zero;
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const v256 sp = _mm256_loadu_si256(reinterpret_cast<const v256*>(s + x));
        if constexpr (way == blend_way::plain_blend) {
            // As SDL's own blit: see-through pixels leave the destination, opaque ones replace it.
            const v256 alphas = _mm256_and_si256(sp, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
            if (_mm256_testz_si256(alphas, alphas))
                continue;
            // -1 means all 32 bytes matched, so all eight alphas are 255; a single other alpha
            // sends the whole group through the blend below.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(static_cast<int>(0xFF000000u)))) ==
                -1) {
                _mm256_storeu_si256(reinterpret_cast<v256*>(d + x), sp);
                continue;
            }
        }
        const v256 dp = _mm256_loadu_si256(reinterpret_cast<const v256*>(d + x));
        // The low half holds pixels 0, 1, 4, 5 and the high half 2, 3, 6, 7; packing puts them
        // back as 0 to 7.
        const v256 lo = pixels<way>(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(dp, zero), v);
        const v256 hi = pixels<way>(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(dp, zero), v);
        _mm256_storeu_si256(reinterpret_cast<v256*>(d + x), _mm256_packus_epi16(lo, hi));
    }
    // A multiple of 8: for w = 21 it is 16, and the last five pixels are not touched.
    return x;
}

bool has_avx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

}  // namespace

int blend_wide(blend_way way, const Uint32* s, Uint32* d, int w, const SDL_Color& m)
{
#if defined(__AVX2__)
    if (!has_avx2())
        return 0;
    switch (way) {
    case blend_way::blend: return wide<blend_way::blend>(s, d, w, m);
    case blend_way::plain_blend: return wide<blend_way::plain_blend>(s, d, w, m);
    case blend_way::add: return wide<blend_way::add>(s, d, w, m);
    case blend_way::multiply: return wide<blend_way::multiply>(s, d, w, m);
    }
    return 0;
#else
    (void)way, (void)s, (void)d, (void)w, (void)m;
    return 0;
#endif
}

}  // namespace platform
