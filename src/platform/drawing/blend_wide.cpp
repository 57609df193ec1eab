#include "platform/drawing/blend_wide.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LHDEMO_WIDE_LOOPS 1
// The loops are built for AVX2 function by function; the rest of the file, which decides whether
// to run them, stays plain, so that it runs on any processor.
#define WIDE __attribute__((target("avx2")))
#define LANES_TARGET WIDE
#endif

namespace platform {

namespace {

#if defined(LHDEMO_WIDE_LOOPS)

using v256 = __m256i;

WIDE inline v256 mullo(v256 a, v256 b) { return _mm256_mullo_epi16(a, b); }
WIDE inline v256 mulhi(v256 a, v256 b) { return _mm256_mulhi_epu16(a, b); }
WIDE inline v256 shr7(v256 a) { return _mm256_srli_epi16(a, 7); }
WIDE inline v256 shr8(v256 a) { return _mm256_srli_epi16(a, 8); }
WIDE inline v256 equal(v256 a, v256 b) { return _mm256_cmpeq_epi16(a, b); }
WIDE inline v256 add(v256 a, v256 b) { return _mm256_add_epi16(a, b); }
WIDE inline v256 sub(v256 a, v256 b) { return _mm256_sub_epi16(a, b); }
WIDE inline v256 min16(v256 a, v256 b) { return _mm256_min_epi16(a, b); }
// Masks are whole lanes of ones or zeros, so a byte-wise pick does.
WIDE inline v256 pick(v256 mask, v256 yes, v256 no) { return _mm256_blendv_epi8(no, yes, mask); }
WIDE inline v256 alpha_everywhere(v256 p)
{
    const v256 alpha_words = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                              6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(p, alpha_words);
}

using V = v256;
#include "platform/drawing/blend_lanes.h"

// Unpacking and packing work within each 128-bit half, so the pixels come back in their order.
template <blend_way way>
WIDE inline v256 eight(v256 sp, v256 dp, const lanes& v)
{
    const v256 lo = pixels<way>(_mm256_unpacklo_epi8(sp, v.zero), _mm256_unpacklo_epi8(dp, v.zero), v);
    const v256 hi = pixels<way>(_mm256_unpackhi_epi8(sp, v.zero), _mm256_unpackhi_epi8(dp, v.zero), v);
    return _mm256_packus_epi16(lo, hi);
}

// Eight plain see-through pixels: the mix of blend_lanes.h, with the see-through and opaque
// pixels picked a whole pixel at a time after packing.
// x × y >> 8 for 8-bit x and y is the high half of x × (y << 8): the alphas are shuffled
// straight into the high bytes of their lanes, so one multiply does for two steps.
WIDE inline v256 plain_mix(v256 s, v256 d, v256 alpha_high, const lanes& v)
{
    const v256 full = _mm256_set1_epi16(static_cast<short>(0xFF00));
    const v256 alpha_lane_full = _mm256_and_si256(v.alpha_lanes, full);
    return add(_mm256_mulhi_epu16(s, _mm256_or_si256(alpha_high, alpha_lane_full)),
               _mm256_mulhi_epu16(d, sub(full, alpha_high)));
}

WIDE inline v256 eight_plain(v256 sp, v256 dp, v256 alphas, v256 alpha_bits, const lanes& v)
{
    // Each pixel's alpha into the high byte of its four lanes, for the low and high pixel pairs.
    const v256 low_pairs = _mm256_setr_epi8(-1, 3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3,
                                            -1, 3, -1, 7, -1, 7, -1, 7, -1, 7);
    const v256 high_pairs = _mm256_setr_epi8(-1, 11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1,
                                             11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15);
    const v256 mixed = _mm256_packus_epi16(plain_mix(_mm256_unpacklo_epi8(sp, v.zero), _mm256_unpacklo_epi8(dp, v.zero),
                                                     _mm256_shuffle_epi8(sp, low_pairs), v),
                                           plain_mix(_mm256_unpackhi_epi8(sp, v.zero), _mm256_unpackhi_epi8(dp, v.zero),
                                                     _mm256_shuffle_epi8(sp, high_pairs), v));
    const v256 kept = _mm256_blendv_epi8(mixed, dp, _mm256_cmpeq_epi32(alphas, v.zero));
    return _mm256_blendv_epi8(kept, sp, _mm256_cmpeq_epi32(alphas, alpha_bits));
}

// Eight pixels multiplying untinted: the tint's step changes nothing (x × 255 / 255 = x), and
// the alpha lane multiplies by 255, which keeps the destination's.
WIDE inline v256 eight_multiplied(v256 sp, v256 dp, const lanes& v)
{
    const v256 alpha_255 = _mm256_and_si256(v.alpha_lanes, v.all_255);
    return _mm256_packus_epi16(
        times(_mm256_or_si256(_mm256_unpacklo_epi8(sp, v.zero), alpha_255), _mm256_unpacklo_epi8(dp, v.zero), v),
        times(_mm256_or_si256(_mm256_unpackhi_epi8(sp, v.zero), alpha_255), _mm256_unpackhi_epi8(dp, v.zero), v));
}

// Eight opaque pixels faded by `alpha` (untinted): the general sum with the source's alpha known,
// x × alpha / 255 + destination × (255 − alpha) / 255, the alpha lane included.
WIDE inline v256 eight_faded_opaque(v256 sp, v256 dp, v256 alpha, v256 rest, const lanes& v)
{
    const v256 lo = add(times(_mm256_unpacklo_epi8(sp, v.zero), alpha, v),
                        times(_mm256_unpacklo_epi8(dp, v.zero), rest, v));
    const v256 hi = add(times(_mm256_unpackhi_epi8(sp, v.zero), alpha, v),
                        times(_mm256_unpackhi_epi8(dp, v.zero), rest, v));
    return _mm256_packus_epi16(lo, hi);
}

inline const Uint32* row_after(const Uint32* p, int pitch)
{
    return reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(p) + pitch);
}
inline Uint32* row_after(Uint32* p, int pitch)
{
    return reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(p) + pitch);
}

// What a block of eight source pixels asks: nothing, a copy, the faded sum, the untinted
// product, or the blend.
enum class need { nothing, copy, faded, multiplied, blend };

template <blend_way way>
WIDE inline need need_of(v256 sp, v256 alpha_bits, bool untinted)
{
    if constexpr (way == blend_way::multiply) {
        // Untinted white leaves the destination exactly.
        if (untinted &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_or_si256(sp, alpha_bits), _mm256_set1_epi32(-1))) == -1)
            return need::nothing;
        return untinted ? need::multiplied : need::blend;
    } else {
        const v256 alphas = _mm256_and_si256(sp, alpha_bits);
        if (_mm256_testz_si256(alphas, alphas))
            return need::nothing;
        const bool opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alpha_bits)) == -1;
        if constexpr (way == blend_way::plain_blend)
            return opaque ? need::copy : need::blend;
        if constexpr (way == blend_way::blend)
            return opaque && untinted ? need::faded : need::blend;
        return need::blend;
    }
}

// Every row eight pixels a step, the last few of a row loaded and stored under a mask. Blocks
// that leave the destination exactly are passed over: all see-through (each way but
// multiplying), or all white multiplying untinted; plain blocks all opaque are copied, as SDL's
// own blit does.
template <blend_way way>
WIDE void wide(const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, const SDL_Color& m)
{
    const lanes v{_mm256_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a),
                  _mm256_set1_epi16(255), _mm256_set1_epi16(static_cast<short>(0x8081)),
                  _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1), _mm256_setzero_si256()};
    const v256 alpha_bits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const bool untinted = m.r == 255 && m.g == 255 && m.b == 255;  // at most faded
    const v256 fade = _mm256_set1_epi16(m.a), fade_rest = _mm256_set1_epi16(static_cast<short>(255 - m.a));
    const int full = w / 8 * 8, rest = w - full;
    const v256 tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int y = 0; y < h; ++y, s = row_after(s, s_pitch), d = row_after(d, d_pitch)) {
        for (int x = 0; x < full; x += 8) {
            const v256 sp = _mm256_loadu_si256(reinterpret_cast<const v256*>(s + x));
            v256* out = reinterpret_cast<v256*>(d + x);
            switch (need_of<way>(sp, alpha_bits, untinted)) {
            case need::nothing: break;
            case need::copy: _mm256_storeu_si256(out, sp); break;
            case need::multiplied: _mm256_storeu_si256(out, eight_multiplied(sp, _mm256_loadu_si256(out), v)); break;
            case need::faded:
                _mm256_storeu_si256(out, eight_faded_opaque(sp, _mm256_loadu_si256(out), fade, fade_rest, v));
                break;
            case need::blend:
                if constexpr (way == blend_way::plain_blend)
                    _mm256_storeu_si256(
                        out, eight_plain(sp, _mm256_loadu_si256(out), _mm256_and_si256(sp, alpha_bits), alpha_bits, v));
                else
                    _mm256_storeu_si256(out, eight<way>(sp, _mm256_loadu_si256(out), v));
                break;
            }
        }
        if (rest == 0)
            continue;
        // Lanes past the row load as zero (see-through) and are never stored.
        int* tail_out = reinterpret_cast<int*>(d + full);
        const v256 sp = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + full), tail);
        if (need_of<way>(sp, alpha_bits, untinted) == need::nothing)
            continue;
        _mm256_maskstore_epi32(tail_out, tail, eight<way>(sp, _mm256_maskload_epi32(tail_out, tail), v));
    }
}

WIDE inline v256 eight_over(v256 sp, v256 fade, v256 share, const lanes& v)
{
    return _mm256_packus_epi16(add(times(_mm256_unpacklo_epi8(sp, v.zero), fade, v), share),
                               add(times(_mm256_unpackhi_epi8(sp, v.zero), fade, v), share));
}

// An opaque picture faded by `alpha` over a destination all of one colour: the faded sum with
// the destination's share the same for every pixel, so the destination is not read.
WIDE void faded_over(const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, Uint8 alpha, Uint32 under)
{
    const lanes v{_mm256_set1_epi16(255), _mm256_set1_epi16(255), _mm256_set1_epi16(static_cast<short>(0x8081)),
                  _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1), _mm256_setzero_si256()};
    const v256 fade = _mm256_set1_epi16(alpha);
    const v256 share = times(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(under)), v.zero),
                             _mm256_set1_epi16(static_cast<short>(255 - alpha)), v);
    const int full = w / 8 * 8, rest = w - full;
    const v256 tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int y = 0; y < h; ++y, s = row_after(s, s_pitch), d = row_after(d, d_pitch)) {
        for (int x = 0; x < full; x += 8)
            _mm256_storeu_si256(reinterpret_cast<v256*>(d + x),
                                eight_over(_mm256_loadu_si256(reinterpret_cast<const v256*>(s + x)), fade, share, v));
        if (rest)
            _mm256_maskstore_epi32(
                reinterpret_cast<int*>(d + full), tail,
                eight_over(_mm256_maskload_epi32(reinterpret_cast<const int*>(s + full), tail), fade, share, v));
    }
}

bool has_avx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wide_blends_allowed;
}

#endif

}  // namespace

bool wide_blends_allowed = true;

bool blend_wide(blend_way way, const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, const SDL_Color& m)
{
#if defined(LHDEMO_WIDE_LOOPS)
    if (!has_avx2())
        return false;
    switch (way) {
    case blend_way::blend: wide<blend_way::blend>(s, s_pitch, d, d_pitch, w, h, m); return true;
    case blend_way::plain_blend: wide<blend_way::plain_blend>(s, s_pitch, d, d_pitch, w, h, m); return true;
    case blend_way::add: wide<blend_way::add>(s, s_pitch, d, d_pitch, w, h, m); return true;
    case blend_way::multiply: wide<blend_way::multiply>(s, s_pitch, d, d_pitch, w, h, m); return true;
    }
    return false;
#else
    (void)way, (void)s, (void)s_pitch, (void)d, (void)d_pitch, (void)w, (void)h, (void)m;
    return false;
#endif
}

bool fade_over_wide(const Uint32* s, int s_pitch, Uint32* d, int d_pitch, int w, int h, Uint8 alpha, Uint32 under)
{
#if defined(LHDEMO_WIDE_LOOPS)
    if (!has_avx2())
        return false;
    faded_over(s, s_pitch, d, d_pitch, w, h, alpha, under);
    return true;
#else
    (void)s, (void)s_pitch, (void)d, (void)d_pitch, (void)w, (void)h, (void)alpha, (void)under;
    return false;
#endif
}

}  // namespace platform
