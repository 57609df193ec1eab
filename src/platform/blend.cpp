#include "platform/blend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// x × y / 255 for 8-bit x and y, as SDL's blitters round it.
inline Uint32 times(Uint32 x, Uint32 y) { return x * y / 255; }

// The shift is 24 for alpha, 16 for red, 8 for green and 0 for blue; `>>` binds tighter than `&`,
// so the shift comes first.
inline Uint32 channel(Uint32 p, int shift) { return p >> shift & 0xFF; }

// One pixel of SDL's generic blit: the source tinted and faded, then, for blending and adding,
// multiplied by its own alpha (by 255 where opaque, which changes nothing, so no branch).
template <SDL_BlendMode mode>
inline Uint32 one_pixel(Uint32 s, Uint32 d, const SDL_Color& m)
{
    Uint32 sr = times(channel(s, 16), m.r), sg = times(channel(s, 8), m.g), sb = times(channel(s, 0), m.b);
    const Uint32 sa = times(channel(s, 24), m.a);
    Uint32 dr = channel(d, 16), dg = channel(d, 8), db = channel(d, 0), da = channel(d, 24);
    if constexpr (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
        sr = times(sr, sa);
        sg = times(sg, sa);
        sb = times(sb, sa);
    }
    if constexpr (mode == SDL_BLENDMODE_BLEND) {
        const Uint32 rest = 255 - sa;
        dr = times(rest, dr) + sr;
        dg = times(rest, dg) + sg;
        db = times(rest, db) + sb;
        da = times(rest, da) + sa;
    } else if constexpr (mode == SDL_BLENDMODE_ADD) {
        dr = std::min<Uint32>(dr + sr, 255);
        dg = std::min<Uint32>(dg + sg, 255);
        db = std::min<Uint32>(db + sb, 255);
    } else {
        dr = times(sr, dr);
        dg = times(sg, dg);
        db = times(sb, db);
    }
    return da << 24 | dr << 16 | dg << 8 | db;
}

#if defined(__SSE2__)

// The same for two pixels at once, a channel in each 16-bit lane (B, G, R, A, B, G, R, A).
struct vector_look {
    __m128i mod;       // the tint and the fade, per lane
    __m128i all_255;
    __m128i alpha_lanes;
};

// x × y / 255 in every lane: the product fits 16 bits, and × 0x8081 >> 23 divides it by 255.
inline __m128i times(__m128i x, __m128i y)
{
    const __m128i t = _mm_mullo_epi16(x, y);
    return _mm_srli_epi16(_mm_mulhi_epu16(t, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline __m128i alpha_everywhere(__m128i p)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

template <SDL_BlendMode mode>
inline __m128i two_pixels(__m128i s, __m128i d, const vector_look& v)
{
    s = times(s, v.mod);
    const __m128i sa = alpha_everywhere(s);
    if constexpr (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
        // The colour by its alpha; the alpha lane by 255, which keeps it.
        const __m128i by = _mm_or_si128(_mm_andnot_si128(v.alpha_lanes, sa), _mm_and_si128(v.alpha_lanes, v.all_255));
        s = times(s, by);
    }
    if constexpr (mode == SDL_BLENDMODE_BLEND) {
        return _mm_add_epi16(times(_mm_sub_epi16(v.all_255, sa), d), s);
    } else if constexpr (mode == SDL_BLENDMODE_ADD) {
        const __m128i sum = _mm_min_epi16(_mm_add_epi16(d, s), v.all_255);
        return _mm_or_si128(_mm_andnot_si128(v.alpha_lanes, sum), _mm_and_si128(v.alpha_lanes, d));
    } else {
        // The destination's alpha is kept: its lane multiplied by 255.
        return times(_mm_or_si128(_mm_andnot_si128(v.alpha_lanes, s), _mm_and_si128(v.alpha_lanes, v.all_255)), d);
    }
}

template <SDL_BlendMode mode>
int vector_part(const Uint32* s, Uint32* d, int w, const SDL_Color& m)
{
    const vector_look v{_mm_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a), _mm_set1_epi16(255),
                        _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1)};
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = two_pixels<mode>(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), v);
        const __m128i hi = two_pixels<mode>(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
    return x;
}

#else

template <SDL_BlendMode mode>
int vector_part(const Uint32*, Uint32*, int, const SDL_Color&)
{
    return 0;
}

#endif

template <SDL_BlendMode mode>
void rows_of(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const SDL_Color& m)
{
    for (int y = 0; y < h; ++y) {
        const Uint32* s = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(src) + y * src_pitch);
        Uint32* d = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(dst) + y * dst_pitch);
        for (int x = vector_part<mode>(s, d, w, m); x < w; ++x)
            d[x] = one_pixel<mode>(s[x], d[x], m);
    }
}

bool plain(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

}  // namespace

bool blends_here(const blend_look& look)
{
    switch (look.mode) {
    case SDL_BLENDMODE_BLEND: return !plain(look.mod);
    case SDL_BLENDMODE_ADD:
    case SDL_BLENDMODE_MOD: return true;
    default: return false;
    }
}

void blend_rows(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const blend_look& look)
{
    switch (look.mode) {
    case SDL_BLENDMODE_BLEND: rows_of<SDL_BLENDMODE_BLEND>(src, src_pitch, dst, dst_pitch, w, h, look.mod); return;
    case SDL_BLENDMODE_ADD: rows_of<SDL_BLENDMODE_ADD>(src, src_pitch, dst, dst_pitch, w, h, look.mod); return;
    case SDL_BLENDMODE_MOD: rows_of<SDL_BLENDMODE_MOD>(src, src_pitch, dst, dst_pitch, w, h, look.mod); return;
    default: return;
    }
}

bool blend_surface(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to,
                   const SDL_Rect& clip, const blend_look& look)
{
    if (!blends_here(look) || src->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        dst->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    // As SDL_BlitSurface: the source rectangle kept inside the source, then the destination
    // inside the clip rectangle, each cut moving the other.
    int sx = from.x, sy = from.y, w = from.w, h = from.h;
    if (sx < 0) {
        w += sx;
        to.x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        to.y -= sy;
        sy = 0;
    }
    w = std::min(w, src->w - sx);
    h = std::min(h, src->h - sy);
    if (const int cut = clip.x - to.x; cut > 0) {
        w -= cut;
        to.x += cut;
        sx += cut;
    }
    if (const int cut = clip.y - to.y; cut > 0) {
        h -= cut;
        to.y += cut;
        sy += cut;
    }
    w = std::min(w, clip.x + clip.w - to.x);
    h = std::min(h, clip.y + clip.h - to.y);
    if (w <= 0 || h <= 0)
        return true;
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch) + sx;
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + to.y * dst->pitch) + to.x;
    blend_rows(s, src->pitch, d, dst->pitch, w, h, look);
    return true;
}

}  // namespace platform
