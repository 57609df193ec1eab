#include "platform/blend.h"

#include <algorithm>

namespace platform {

namespace {

// x × y / 255 for 8-bit x and y, as SDL's blitters round it.
inline Uint32 times(Uint32 x, Uint32 y) { return x * y / 255; }

inline Uint32 channel(Uint32 p, int shift) { return p >> shift & 0xFF; }

struct factors {
    Uint32 r, g, b, a;
};

// One pixel of SDL's generic blit: the source tinted and faded, then, for blending and adding,
// multiplied by its own alpha.
template <SDL_BlendMode mode>
inline Uint32 one_pixel(Uint32 s, Uint32 d, const factors& m)
{
    Uint32 sr = times(channel(s, 16), m.r), sg = times(channel(s, 8), m.g), sb = times(channel(s, 0), m.b);
    const Uint32 sa = times(channel(s, 24), m.a);
    Uint32 dr = channel(d, 16), dg = channel(d, 8), db = channel(d, 0), da = channel(d, 24);
    if constexpr (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
        // Multiplying by 255 leaves a channel as it is, so opaque pixels need no branch.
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

template <SDL_BlendMode mode>
void rows_of(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const factors& m)
{
    for (int y = 0; y < h; ++y) {
        const Uint32* s = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(src) + y * src_pitch);
        Uint32* d = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(dst) + y * dst_pitch);
        for (int x = 0; x < w; ++x)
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
    const factors m{look.mod.r, look.mod.g, look.mod.b, look.mod.a};
    switch (look.mode) {
    case SDL_BLENDMODE_BLEND: rows_of<SDL_BLENDMODE_BLEND>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    case SDL_BLENDMODE_ADD: rows_of<SDL_BLENDMODE_ADD>(src, src_pitch, dst, dst_pitch, w, h, m); return;
    case SDL_BLENDMODE_MOD: rows_of<SDL_BLENDMODE_MOD>(src, src_pitch, dst, dst_pitch, w, h, m); return;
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
