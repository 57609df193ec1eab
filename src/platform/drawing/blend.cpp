/*
 * Blends, fades, copies and scales ARGB8888 surfaces in memory, aiming at the very pixels SDL's
 * blitters give. The surface functions check the format, clip, and hand rows of pixels to the
 * loops; rows picks the way of blending and tries blend_wide first. What that does not take goes
 * to rows_of, which runs SSE2 vectors where the build has them and one_pixel for what is left. The
 * functions returning bool answer false when they did not do the drawing, and true also when
 * clipping left nothing to draw.
 */
#include "platform/drawing/blend.h"

#include "platform/drawing/blend_wide.h"
#include "platform/drawing/rects.h"
#include "platform/pictures/pixels.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

// x × y / 255 for 8-bit x and y, as SDL's blitters round it.
inline Uint32 times(Uint32 x, Uint32 y) { return x * y / 255; }

inline Uint32 channel(Uint32 p, int shift) { return p >> shift & 0xFF; }

// One pixel of SDL's generic blit: the source tinted and faded, then, for blending and adding,
// multiplied by its own alpha (by 255 where opaque, which changes nothing, so no branch).
template <blend_way way>
inline Uint32 one_pixel(Uint32 s, Uint32 d, const SDL_Color& m)
{
    if constexpr (way == blend_way::plain_blend) {
        // SDL's blit for plain see-through pixels rounds by shifting (blend_lanes.h).
        const Uint32 a = s >> 24;
        if (a == 0)
            return d;
        if (a == 255)
            return s;
        Uint32 out = 0;
        // Shifting by 8 is not dividing by 255: a channel of 255 at alpha 128 over 0 gives 127
        // here, while the blend below gives 128. The alpha channel is weighted by 255 instead of
        // by itself, so it is not multiplied twice.
        for (int shift = 0; shift < 32; shift += 8) {
            const Uint32 by = shift == 24 ? 255 : a;
            out |= ((channel(s, shift) * by >> 8) + (channel(d, shift) * (255 - a) >> 8)) << shift;
        }
        return out;
    } else {
        Uint32 sr = times(channel(s, 16), m.r), sg = times(channel(s, 8), m.g), sb = times(channel(s, 0), m.b);
        // The fade scales the source's own alpha before anything uses it, so sa is the final
        // weight for both blending and adding.
        const Uint32 sa = times(channel(s, 24), m.a);
        Uint32 dr = channel(d, 16), dg = channel(d, 8), db = channel(d, 0), da = channel(d, 24);
        if constexpr (way == blend_way::blend || way == blend_way::add) {
            sr = times(sr, sa);
            sg = times(sg, sa);
            sb = times(sb, sa);
        }
        if constexpr (way == blend_way::blend) {
            // No clamp is needed: each source part is at most sa and each destination part at most
            // 255 - sa, so their sum stays within 255.
            const Uint32 rest = 255 - sa;
            dr = times(rest, dr) + sr;
            dg = times(rest, dg) + sg;
            db = times(rest, db) + sb;
            da = times(rest, da) + sa;
        } else if constexpr (way == blend_way::add) {
            // Sums can pass 255 and would spill into the next channel, so they are clamped. The
            // destination keeps its own alpha.
            dr = std::min<Uint32>(dr + sr, 255);
            dg = std::min<Uint32>(dg + sg, 255);
            db = std::min<Uint32>(db + sb, 255);
        } else {
            // The product uses the tinted colour only; source alpha plays no part, and the
            // destination's alpha stays.
            dr = times(sr, dr);
            dg = times(sg, dg);
            db = times(sb, db);
        }
        return da << 24 | dr << 16 | dg << 8 | db;
    }
}

#if defined(__SSE2__)

// The same for two pixels a vector (blend_lanes.h), four a step.
using v128 = __m128i;

// These short names and V come before the include because blend_lanes.h is compiled against them.
// The lanes are 16 bits wide, so a product of two 8-bit values fits unsigned: 255 × 255 is 65025.
inline v128 mullo(v128 a, v128 b) { return _mm_mullo_epi16(a, b); }
inline v128 mulhi(v128 a, v128 b) { return _mm_mulhi_epu16(a, b); }
inline v128 shr7(v128 a) { return _mm_srli_epi16(a, 7); }
inline v128 shr8(v128 a) { return _mm_srli_epi16(a, 8); }
inline v128 equal(v128 a, v128 b) { return _mm_cmpeq_epi16(a, b); }
inline v128 add(v128 a, v128 b) { return _mm_add_epi16(a, b); }
inline v128 sub(v128 a, v128 b) { return _mm_sub_epi16(a, b); }
inline v128 min16(v128 a, v128 b) { return _mm_min_epi16(a, b); }
inline v128 pick(v128 mask, v128 yes, v128 no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
// Once widened, a pixel's lanes are blue, green, red, alpha. This copies lane 3 of each pixel over
// its four lanes, so one multiply weights the whole pixel.
inline v128 alpha_everywhere(v128 p)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

using V = v128;
#include "platform/drawing/blend_lanes.h"

// Handles whole groups of four pixels and returns how many it did, leaving up to three for the
// caller.
template <blend_way way>
int vector_part(const Uint32* s, Uint32* d, int w, const SDL_Color& m)
{
    // The tint follows the lane order blue, green, red, alpha, which is how ARGB8888 lies in
    // memory on a little-endian machine. Multiplying by 0x8081 with mulhi and then shr7 divides a
    // 16-bit value by 255 exactly: 25600 gives 100.
    const lanes v{_mm_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a), _mm_set1_epi16(255),
                  _mm_set1_epi16(static_cast<short>(0x8081)), _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1),
                  _mm_setzero_si128()};
    const v128 zero = v.zero;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const v128 sp = _mm_loadu_si128(reinterpret_cast<const v128*>(s + x));
        if constexpr (way == blend_way::plain_blend) {
            // As SDL's own blit: see-through pixels leave the destination, opaque ones replace it.
            const v128 alphas = _mm_and_si128(sp, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
            // The mask is 0xFFFF only when all four pixels match, so a group with a single
            // differing pixel goes through the full sum below.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF)
                continue;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(static_cast<int>(0xFF000000u)))) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<v128*>(d + x), sp);
                continue;
            }
        }
        const v128 dp = _mm_loadu_si128(reinterpret_cast<const v128*>(d + x));
        // Bytes are widened to 16 bits against zero, two pixels to a vector, and packed back
        // afterwards; the packing clamps to 0 to 255.
        const v128 lo = pixels<way>(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), v);
        const v128 hi = pixels<way>(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), v);
        _mm_storeu_si128(reinterpret_cast<v128*>(d + x), _mm_packus_epi16(lo, hi));
    }
    return x;
}

template <blend_way way>
int vectors(const Uint32* s, Uint32* d, int w, const SDL_Color& m)
{
    return vector_part<way>(s, d, w, m);
}

#else

// Without SSE2 no pixel is done here, so rows_of sends the whole row through one_pixel.
template <blend_way way>
int vectors(const Uint32*, Uint32*, int, const SDL_Color&)
{
    return 0;
}

#endif

// The most pixels the vector loops can leave at the end of a row.
constexpr int tail = 8;

template <blend_way way>
void rows_of(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const SDL_Color& m)
{
    for (int y = 0; y < h; ++y) {
        const Uint32* s = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(src) + y * src_pitch);
        Uint32* d = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(dst) + y * dst_pitch);
        int x = vectors<way>(s, d, w, m);
        // A row of 7 leaves 3 pixels after one step of four. They are copied into zeroed buffers
        // of 8, run as full vectors, and only those 3 are copied back, so nothing past the row's
        // end is read or written. Where vectors returns 0 the buffers are dropped and the loop
        // below does the work.
        if (const int rest = w - x; rest > 0 && rest <= tail) {
            // The last few pixels through a full vector's worth of room.
            Uint32 from[tail] = {}, to[tail] = {};
            std::copy_n(s + x, rest, from);
            std::copy_n(d + x, rest, to);
            if (vectors<way>(from, to, tail, m) == tail) {
                std::copy_n(to, rest, d + x);
                x = w;
            }
        }
        for (; x < w; ++x)
            d[x] = one_pixel<way>(s[x], d[x], m);
    }
}

// True when the tint and fade change nothing, which is what allows the shifted rounding or a
// straight copy.
bool plain(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

}  // namespace

// Must name the same modes as the switch in rows: a mode let through here but absent there would
// be reported as drawn with nothing written.
bool blends_here(const blend_look& look)
{
    return look.mode == SDL_BLENDMODE_BLEND || look.mode == SDL_BLENDMODE_ADD || look.mode == SDL_BLENDMODE_MOD;
}

namespace {

// `plain_rounding`: SDL blits plain see-through pixels with a rounding of their own, except
// when it scales them.
void rows(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const blend_look& look,
          bool plain_rounding)
{
    const SDL_Color& m = look.mod;
    blend_way way = blend_way::blend;
    switch (look.mode) {
    case SDL_BLENDMODE_BLEND: way = plain_rounding && plain(m) ? blend_way::plain_blend : blend_way::blend; break;
    case SDL_BLENDMODE_ADD: way = blend_way::add; break;
    case SDL_BLENDMODE_MOD: way = blend_way::multiply; break;
    default: return;
    }
    // A true answer means the rows are already finished; going on would blend them a second time.
    if (blend_wide(way, src, src_pitch, dst, dst_pitch, w, h, m))
        return;
    switch (way) {
    case blend_way::plain_blend: rows_of<blend_way::plain_blend>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    case blend_way::blend: rows_of<blend_way::blend>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    case blend_way::add: rows_of<blend_way::add>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    case blend_way::multiply: rows_of<blend_way::multiply>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    }
}

}  // namespace

// Pitches are in bytes, not pixels. Rows given here are unscaled, so a plain look takes SDL's
// shifted rounding.
void blend_rows(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const blend_look& look)
{
    rows(src, src_pitch, dst, dst_pitch, w, h, look, true);
}

namespace {

// As SDL_BlitSurface: the source rectangle kept inside the source, then the destination inside
// the clip rectangle, each cut moving the other. False when nothing is left.
bool clipped(const SDL_Surface* src, const SDL_Rect& from, SDL_Point& to, const SDL_Rect& clip, SDL_Rect& part)
{
    // For example, from.x -3 with width 10 going to x 5 becomes source 0, width 7, at x 8. A clip
    // starting at x 10 then cuts 2 more: source 2, width 5, at x 10.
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
    // This width may already be negative when the source rectangle lies outside; the later steps
    // keep it so, and the final test turns it down.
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
    // The part and the moved destination point belong together, and are fit for use only when the
    // answer is true.
    part = SDL_Rect{sx, sy, w, h};
    return w > 0 && h > 0;
}

bool both_argb(const SDL_Surface* src, const SDL_Surface* dst)
{
    return src->format->format == SDL_PIXELFORMAT_ARGB8888 && dst->format->format == SDL_PIXELFORMAT_ARGB8888;
}

const Uint32* pixel_at(const SDL_Surface* s, int x, int y)
{
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // pointer becomes one to pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch) + x;
}

Uint32* pixel_at(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

}  // namespace

// The clip rectangle must lie inside dst, because clipping compares the target with the clip alone
// and not with the surface's size.
bool blend_surface(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to, const SDL_Rect& clip,
                   const blend_look& look)
{
    // Both checks come before any pixel is written, so after false the caller can still draw the
    // same thing another way.
    if (!blends_here(look) || !both_argb(src, dst))
        return false;
    SDL_Rect part;
    if (clipped(src, from, to, clip, part))
        blend_rows(pixel_at(src, part.x, part.y), src->pitch, pixel_at(dst, to.x, to.y), dst->pitch, part.w, part.h,
                   look);
    return true;
}

// Gives what blending an opaque source at this fade over a single colour would give, without
// reading the destination. The source's own alpha does not weight its colours, so the result
// matches a blend only where the source is opaque.
bool fade_over_colour(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to,
                      const SDL_Rect& clip, Uint8 alpha, SDL_Color under)
{
    if (!both_argb(src, dst))
        return false;
    SDL_Rect part;
    if (!clipped(src, from, to, clip, part))
        return true;
    // Packed in the surface's own channel order, so the loop below can treat source and colour
    // alike, alpha included.
    const Uint32 below = Uint32{under.a} << 24 | Uint32{under.r} << 16 | Uint32{under.g} << 8 | under.b;
    const Uint32* s = pixel_at(src, part.x, part.y);
    Uint32* d = pixel_at(dst, to.x, to.y);
    if (fade_over_wide(s, src->pitch, d, dst->pitch, part.w, part.h, alpha, below))
        return true;
    // The faded sum of one_pixel for an opaque source: its alpha is the fade.
    for (int y = 0; y < part.h; ++y) {
        const Uint32* srow = pixel_at(src, part.x, part.y + y);
        Uint32* drow = pixel_at(dst, to.x, to.y + y);
        for (int x = 0; x < part.w; ++x) {
            Uint32 out = 0;
            // At alpha 64, a channel of 200 over 100 gives 50 + 74 = 124. The two weights add up
            // to 255, so the sum fits its 8 bits and cannot carry into the next channel.
            for (int shift = 0; shift < 32; shift += 8)
                out |= (times(channel(srow[x], shift), alpha) + times(channel(below, shift), 255u - alpha)) << shift;
            drow[x] = out;
        }
    }
    return true;
}

// Pixels are copied with their alpha as it is; no tint, fade or blend applies.
bool copy_surface(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to, const SDL_Rect& clip)
{
    if (!both_argb(src, dst))
        return false;
    SDL_Rect part;
    if (!clipped(src, from, to, clip, part))
        return true;
    for (int y = 0; y < part.h; ++y)
        std::copy_n(pixel_at(src, part.x, part.y + y), part.w, pixel_at(dst, to.x, to.y + y));
    return true;
}

bool blend_scaled(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                  const SDL_Rect& clip, const blend_look& look, bool smooth)
{
    const bool straight = look.mode == SDL_BLENDMODE_NONE && plain(look.mod);
    // The source rectangle must lie wholly inside the source, because the stepping below reads it
    // without clipping. Sizes are held to 16 bits to suit the 16.16 steps.
    if ((!blends_here(look) && !straight) || !both_argb(src, dst) || from.w <= 0 || from.h <= 0 || to.w <= 0 ||
        to.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > src->w || from.y + from.h > src->h ||
        from.w > 0xFFFF || from.h > 0xFFFF || to.w > 0xFFFF || to.h > 0xFFFF)
        return false;
    SDL_Rect seen;
    const SDL_Rect inside{0, 0, dst->w, dst->h};
    // Limits the drawing to the destination as well as the clip, since the loop below writes rows
    // directly.
    if (!meet(to, clip, seen) || !meet(seen, inside, seen))
        return true;
    if (smooth) {
        // The whole target size is stretched and only then clipped, so a partly visible picture
        // gets the same pixels as a full one. The copy is owned here and freed after use.
        SDL_Surface* stretched = stretched_copy(src, from, to.w, to.h);
        if (!stretched)
            return false;
        const SDL_Rect all{0, 0, to.w, to.h};
        if (straight)
            copy_surface(stretched, all, dst, {to.x, to.y}, seen);
        else
            blend_surface(stretched, all, dst, {to.x, to.y}, seen, look);
        SDL_FreeSurface(stretched);
        return true;
    }
    // SDL's stepping: 16.16 fixed point from the middle of the first step, counted from the
    // copy's first pixel whatever part of it is drawn.
    const Uint64 step_x = (static_cast<Uint64>(from.w) << 16) / static_cast<Uint64>(to.w);
    const Uint64 step_y = (static_cast<Uint64>(from.h) << 16) / static_cast<Uint64>(to.h);
    // Kept between calls so that a row buffer is not allocated for each copy; each thread has its
    // own.
    thread_local std::vector<Uint32> picked;
    picked.resize(static_cast<size_t>(seen.w));
    // Starts as many steps in as there are hidden columns on the left, so clipping does not shift
    // which source pixels are picked.
    const Uint64 first_x = step_x / 2 + step_x * static_cast<Uint64>(seen.x - to.x);
    Uint64 at_y = step_y / 2 + step_y * static_cast<Uint64>(seen.y - to.y);
    for (int y = seen.y; y < seen.y + seen.h; ++y, at_y += step_y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                            (from.y + static_cast<int>(at_y >> 16)) * src->pitch) +
                            from.x;
        Uint32* out = pixel_at(dst, seen.x, y);
        // A straight copy writes its picked pixels into the destination at once; a blend needs
        // them in a row of their own first.
        Uint32* into = straight ? out : picked.data();
        Uint64 at_x = first_x;
        for (int x = 0; x < seen.w; ++x, at_x += step_x)
            into[x] = row[at_x >> 16];
        // One row at a time, with the buffer's pitch given in bytes. The false selects the
        // division by 255 even for a plain look, as scaled copies need.
        if (!straight)
            rows(picked.data(), seen.w * 4, out, dst->pitch, seen.w, 1, look, false);
    }
    return true;
}

}  // namespace platform
