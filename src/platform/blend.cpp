#include "platform/blend.h"

#include <algorithm>

namespace platform {

namespace {

// Pixels are blended a chunk at a time, channel by channel in 16 bits, which the compiler turns
// into vector instructions.
constexpr int chunk = 256;

struct planes {
    Uint16 r[chunk], g[chunk], b[chunk], a[chunk];
};

// x × y / 255 for 8-bit x and y, as SDL's blitters round it. The product fits 16 bits, whose
// division by a constant is a vector multiply.
inline Uint16 times(Uint16 x, Uint16 y)
{
    const Uint16 t = static_cast<Uint16>(x * y);
    return static_cast<Uint16>(t / 255);
}

void split(const Uint32* p, int n, planes& q)
{
    for (int x = 0; x < n; ++x) {
        q.r[x] = static_cast<Uint16>(p[x] >> 16 & 0xFF);
        q.g[x] = static_cast<Uint16>(p[x] >> 8 & 0xFF);
        q.b[x] = static_cast<Uint16>(p[x] & 0xFF);
        q.a[x] = static_cast<Uint16>(p[x] >> 24);
    }
}

void join(const planes& q, int n, Uint32* p)
{
    for (int x = 0; x < n; ++x)
        p[x] = static_cast<Uint32>(q.a[x]) << 24 | static_cast<Uint32>(q.r[x]) << 16 |
               static_cast<Uint32>(q.g[x]) << 8 | q.b[x];
}

struct factors {
    Uint16 r, g, b, a;
};

// SDL's generic blit: the source tinted and faded, then, for blending and adding, multiplied by
// its own alpha (by 255 where opaque, which changes nothing, so no branch is needed).
template <SDL_BlendMode mode>
void blend_planes(planes& s, planes& d, int n, const factors& m)
{
    for (int x = 0; x < n; ++x) {
        Uint16 sr = times(s.r[x], m.r), sg = times(s.g[x], m.g), sb = times(s.b[x], m.b);
        const Uint16 sa = times(s.a[x], m.a);
        if constexpr (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
            sr = times(sr, sa);
            sg = times(sg, sa);
            sb = times(sb, sa);
        }
        if constexpr (mode == SDL_BLENDMODE_BLEND) {
            const Uint16 rest = static_cast<Uint16>(255 - sa);
            d.r[x] = static_cast<Uint16>(times(rest, d.r[x]) + sr);
            d.g[x] = static_cast<Uint16>(times(rest, d.g[x]) + sg);
            d.b[x] = static_cast<Uint16>(times(rest, d.b[x]) + sb);
            d.a[x] = static_cast<Uint16>(times(rest, d.a[x]) + sa);
        } else if constexpr (mode == SDL_BLENDMODE_ADD) {
            d.r[x] = std::min<Uint16>(static_cast<Uint16>(d.r[x] + sr), 255);
            d.g[x] = std::min<Uint16>(static_cast<Uint16>(d.g[x] + sg), 255);
            d.b[x] = std::min<Uint16>(static_cast<Uint16>(d.b[x] + sb), 255);
        } else {
            d.r[x] = times(sr, d.r[x]);
            d.g[x] = times(sg, d.g[x]);
            d.b[x] = times(sb, d.b[x]);
        }
    }
}

template <SDL_BlendMode mode>
void rows_of(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const factors& m)
{
    planes s, d;
    for (int y = 0; y < h; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(src) + y * src_pitch);
        Uint32* to = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(dst) + y * dst_pitch);
        for (int x = 0; x < w; x += chunk) {
            const int n = std::min(chunk, w - x);
            split(from + x, n, s);
            split(to + x, n, d);
            blend_planes<mode>(s, d, n, m);
            join(d, n, to + x);
        }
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
