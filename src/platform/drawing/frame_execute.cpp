#include "platform/drawing/frame_execute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "platform/context.h"
#include "platform/drawing/band_plan.h"
#include "platform/drawing/blend.h"
#include "platform/drawing/cached_copies.h"
#include "platform/drawing/rects.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// What the compositor's loops cost (blend.h), in picoseconds a pixel, and what one more part
// drawn costs, as measured by the benchmarks: the choice between drawing a picture whole and by
// the parts of its plan rests on them.
namespace cost {
constexpr long long passed_over = 50;  // a see-through pixel of a block left as it is
constexpr long long copied = 85;       // an opaque pixel copied, or blended plainly
constexpr long long faded = 210;       // an opaque pixel faded
constexpr long long multiplied = 200;  // a pixel multiplied untinted
constexpr long long mixed = 270;       // a half see-through pixel blended plainly
constexpr long long tinted = 390;      // a pixel blended tinted (or faded and half see-through)
constexpr long long part = 100'000;    // one more call
}  // namespace cost

// Occluders are looked up by strips of this many rows.
constexpr int occluder_strip_rows = 32;
constexpr int occluder_strips = back_buffer_height / occluder_strip_rows;

int strip_of(int y) { return std::clamp(y / occluder_strip_rows, 0, occluder_strips - 1); }

bool untinted(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }
bool black(const SDL_Color& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// Where commands draw: a surface and the part of it they may touch.
struct canvas {
    SDL_Surface* pixels;
    SDL_Rect clip;
};

// A copy's position and size are truncated toward zero, as SDL's software drawing does.
bool drawn_unscaled(const draw_command& c)
{
    return c.flip == SDL_FLIP_NONE && static_cast<int>(c.dst.w) == c.src.w && static_cast<int>(c.dst.h) == c.src.h;
}

long long area_of(const std::vector<SDL_Rect>& rects)
{
    long long sum = 0;
    for (const SDL_Rect& r : rects)
        sum += static_cast<long long>(r.w) * r.h;
    return sum;
}

// What later commands of a list cover with pixels of their own (occluders): whatever is drawn
// there before them cannot show.
struct occluder {
    size_t index;  // of the command that occludes
    SDL_Rect area;
};
using occluder_list = std::vector<occluder>;

// The pieces of the rectangle that no occluder hides. A piece half hidden is cut around the occluder
// hiding most of it; small leftovers are drawn as they are rather than cut further.
void visible_pieces(const SDL_Rect& r, const occluder_list& occluders, std::vector<SDL_Rect>& out)
{
    constexpr int cut_depth = 3;
    struct work {
        SDL_Rect r;
        int depth;
    };
    // Every piece lies inside the rectangle: only the occluders meeting it matter. Kept between
    // calls, as a frame asks this for each part of each picture.
    thread_local occluder_list near;
    thread_local std::vector<work> todo;
    near.clear();
    for (const occluder& c : occluders)
        if (meets(r, c.area))
            near.push_back(c);
    if (near.empty()) {
        out.push_back(r);
        return;
    }
    todo.assign(1, work{r, 0});
    while (!todo.empty()) {
        const work w = todo.back();
        todo.pop_back();
        const occluder* best = nullptr;
        long long best_area = 0;
        bool hidden = false;
        for (const occluder& c : near) {
            SDL_Rect both;
            if (!meet(w.r, c.area, both))
                continue;
            if (same_rect(both, w.r)) {
                hidden = true;
                break;
            }
            const long long a = static_cast<long long>(both.w) * both.h;
            if (a > best_area) {
                best_area = a;
                best = &c;
            }
        }
        if (hidden)
            continue;
        if (!best || w.depth >= cut_depth || best_area * 4 < static_cast<long long>(w.r.w) * w.r.h) {
            out.push_back(w.r);
            continue;
        }
        SDL_Rect h{};
        meet(w.r, best->area, h);
        const int right = w.r.x + w.r.w, bottom = w.r.y + w.r.h;
        if (h.y > w.r.y)
            todo.push_back({{w.r.x, w.r.y, w.r.w, h.y - w.r.y}, w.depth + 1});
        if (h.y + h.h < bottom)
            todo.push_back({{w.r.x, h.y + h.h, w.r.w, bottom - h.y - h.h}, w.depth + 1});
        if (h.x > w.r.x)
            todo.push_back({{w.r.x, h.y, h.x - w.r.x, h.h}, w.depth + 1});
        if (h.x + h.w < right)
            todo.push_back({{h.x + h.w, h.y, right - h.x - h.w, h.h}, w.depth + 1});
    }
}

// What a copy draws from: pixels and how they are drawn.
struct copy_source {
    const SDL_Surface* pixels;
    blend_look look;
};

bool inside(const SDL_Rect& r, const SDL_Surface* s)
{
    return r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= s->w && r.y + r.h <= s->h;
}

bool straight(const blend_look& look) { return look.mode == SDL_BLENDMODE_NONE && untinted(look.mod); }

// SDL's own blit, for the looks the compositor's loops leave to it (multiplying, opaque copies
// tinted), clipped to the canvas.
void sdl_blit(const copy_source& s, const SDL_Rect& from, const SDL_Rect& to, const canvas& on)
{
    // The look is the blit's state, set for this blit alone: the pixels are only read.
    SDL_Surface* src = const_cast<SDL_Surface*>(s.pixels);
    SDL_SetSurfaceBlendMode(src, s.look.mode);
    SDL_SetSurfaceColorMod(src, s.look.mod.r, s.look.mod.g, s.look.mod.b);
    SDL_SetSurfaceAlphaMod(src, s.look.mod.a);
    SDL_SetClipRect(on.pixels, &on.clip);
    SDL_Rect f = from, t = to;
    SDL_BlitSurface(src, &f, on.pixels, &t);
    SDL_SetClipRect(on.pixels, nullptr);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(src, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(src, 255);
}

// Copies `from` to `to` (of the same size) inside the canvas's clip.
void copy_rect(const copy_source& s, const SDL_Rect& from, const SDL_Rect& to, const canvas& on)
{
    if (inside(from, s.pixels)) {
        if (straight(s.look)) {
            copy_surface(s.pixels, from, on.pixels, {to.x, to.y}, on.clip);
            return;
        }
        if (blend_surface(s.pixels, from, on.pixels, {to.x, to.y}, on.clip, s.look))
            return;
    }
    sdl_blit(s, from, to, on);
}

// Copies the parts of the plan that fall in the command's source, at the command's place, less
// what is covered.
void copy_parts(const draw_command& c, const copy_source& t, const std::vector<SDL_Rect>& parts, const canvas& on,
                const occluder_list& occluders)
{
    const int x0 = static_cast<int>(c.dst.x), y0 = static_cast<int>(c.dst.y);
    std::vector<SDL_Rect> pieces;
    for (const SDL_Rect& part : parts) {
        SDL_Rect from;
        if (!meet(part, c.src, from))
            continue;
        SDL_Rect to{x0 + from.x - c.src.x, y0 + from.y - c.src.y, from.w, from.h};
        if (!meet(to, on.clip, to))
            continue;
        pieces.clear();
        visible_pieces(to, occluders, pieces);
        for (const SDL_Rect& piece : pieces) {
            const SDL_Rect piece_from{from.x + piece.x - (x0 + from.x - c.src.x),
                                      from.y + piece.y - (y0 + from.y - c.src.y), piece.w, piece.h};
            copy_rect(t, piece_from, piece, on);
        }
    }
}

// What drawing the picture costs whole and by the parts of its plan, given what an opaque, a
// half see-through and a see-through pixel cost each way.
struct way_costs {
    long long opaque_whole, opaque_parts, mixed, see_through_whole;
};

bool parts_pay(const band_plan& plan, const SDL_Rect& src, const way_costs& k)
{
    const long long opaque = area_of(plan.opaque), mixed = area_of(plan.mixed);
    const long long see_through = std::max(0LL, static_cast<long long>(src.w) * src.h - opaque - mixed);
    const long long whole = opaque * k.opaque_whole + mixed * k.mixed + see_through * k.see_through_whole;
    const long long parts = opaque * k.opaque_parts + mixed * k.mixed +
                            cost::part * static_cast<long long>(plan.opaque.size() + plan.mixed.size());
    return parts < whole;
}

// How a copy is drawn. A blend costs per pixel: fully see-through parts are left out; opaque
// parts are copied straight when nothing makes them see-through (the picture itself, or its
// cached tinted copy when tinted); and a picture darkened by black is multiplied by its cached
// shadow copy, which gives the same pixels for a third of the work.
enum class copy_way { as_recorded, straight_parts, tinted_parts, darkened, darkened_parts };

bool darkens(const draw_command& c) { return c.blend == SDL_BLENDMODE_BLEND && black(c.color) && c.cache; }

bool copies_straight(const draw_command& c)
{
    return c.blend == SDL_BLENDMODE_BLEND && c.color.a == 255 && (untinted(c.color) || c.cache);
}

// Whether the command's opaque pixels come out as they are, whatever lies under them: then the
// opaque parts of its plan cover what was drawn before, however it is drawn.
bool opaque_parts_occlude(const draw_command& c)
{
    return c.plan && c.blend == SDL_BLENDMODE_BLEND && c.color.a == 255 && drawn_unscaled(c) &&
           context.shortcuts_allowed;
}

// Covered parts are left out either way (whole pictures are cut around occluders too), so the
// choice rests on the loops' costs alone.
copy_way way_of(const draw_command& c)
{
    if (!context.shortcuts_allowed || !drawn_unscaled(c))
        return copy_way::as_recorded;
    const band_plan* plan = c.plan;
    if (darkens(c)) {
        const way_costs k{cost::multiplied, cost::multiplied, cost::multiplied, cost::passed_over};
        return plan && parts_pay(*plan, c.src, k) ? copy_way::darkened_parts : copy_way::darkened;
    }
    if (copies_straight(c)) {
        const way_costs k{untinted(c.color) ? cost::copied : cost::tinted, cost::copied,
                          untinted(c.color) ? cost::mixed : cost::tinted, cost::passed_over};
        return plan && parts_pay(*plan, c.src, k) ? copy_way::straight_parts : copy_way::as_recorded;
    }
    if (c.blend == SDL_BLENDMODE_BLEND || c.blend == SDL_BLENDMODE_ADD) {
        const long long opaque = untinted(c.color) && c.blend == SDL_BLENDMODE_BLEND ? cost::faded : cost::tinted;
        const way_costs k{opaque, opaque, cost::tinted, cost::passed_over};
        return plan && parts_pay(*plan, c.src, k) ? copy_way::tinted_parts : copy_way::as_recorded;
    }
    return copy_way::as_recorded;
}

SDL_Rect truncated(const SDL_FRect& r)
{
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

const SDL_Rect whole_screen{0, 0, back_buffer_width, back_buffer_height};

// The areas the command fills with pixels of its own, whatever lies under them.
void add_occluders(const draw_command& c, size_t index, copy_way way, occluder_list& occluders)
{
    switch (c.kind) {
    case command_kind::clear: occluders.push_back({index, whole_screen}); return;
    case command_kind::fill:
        if (c.blend == SDL_BLENDMODE_NONE)
            occluders.push_back({index, c.shape});
        return;
    case command_kind::copy:
        if (c.blend == SDL_BLENDMODE_NONE && c.flip == SDL_FLIP_NONE) {
            occluders.push_back({index, truncated(c.dst)});
        } else if (way == copy_way::straight_parts || (way == copy_way::as_recorded && opaque_parts_occlude(c))) {
            // The largest opaque rectangle first: what lies under it goes in one cut.
            const int x0 = static_cast<int>(c.dst.x), y0 = static_cast<int>(c.dst.y);
            const auto add = [&](const SDL_Rect& part) {
                SDL_Rect from;
                if (meet(part, c.src, from))
                    occluders.push_back({index, {x0 + from.x - c.src.x, y0 + from.y - c.src.y, from.w, from.h}});
            };
            add(c.plan->inner);
            for (const SDL_Rect& part : c.plan->opaque)
                add(part);
        }
        return;
    default: return;
    }
}

// The source stretched (and mirrored) to `to`'s size and drawn plainly, for the copy to be drawn
// unscaled from: how SDL draws a copy whose size changes where it cannot draw it in one go.
SDL_Surface* stretched_plain(const copy_source& s, const draw_command& c, const SDL_Rect& to)
{
    SDL_Surface* made = c.smooth ? stretched_copy(s.pixels, c.src, to.w, to.h) : blank_argb(to.w, to.h);
    if (made && !c.smooth) {
        const SDL_Rect all{0, 0, to.w, to.h};
        if (!blend_scaled(s.pixels, c.src, made, all, all, blend_look{SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
                          false)) {
            SDL_FreeSurface(made);
            return nullptr;
        }
    }
    if (!made || c.flip == SDL_FLIP_NONE)
        return made;
    for (int y = 0; y < made->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(made->pixels) + y * made->pitch);
        if (c.flip & SDL_FLIP_HORIZONTAL)
            std::reverse(row, row + made->w);
    }
    if (c.flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < made->h / 2; ++y) {
            Uint32* a = reinterpret_cast<Uint32*>(static_cast<Uint8*>(made->pixels) + y * made->pitch);
            Uint32* b = reinterpret_cast<Uint32*>(static_cast<Uint8*>(made->pixels) + (made->h - 1 - y) * made->pitch);
            std::swap_ranges(a, a + made->w, b);
        }
    return made;
}

// A copy whose size changes (a position with a fraction can make it a pixel smaller), or that is
// mirrored. Inside the canvas it is stretched in one go, a filtered picture once for each size it
// is drawn at; across the canvas's edge, or mirrored, it is stretched first and then drawn, as
// SDL draws it there.
void copy_stretched(const copy_source& s, const draw_command& c, const canvas& on)
{
    const SDL_Rect to{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), std::max(static_cast<int>(c.dst.w), 1),
                      std::max(static_cast<int>(c.dst.h), 1)};
    const bool blendable = blends_here(s.look) || straight(s.look);
    if (c.flip == SDL_FLIP_NONE && inside(to, on.pixels) && blendable) {
        if (c.smooth && c.cache && context.shortcuts_allowed)
            if (const SDL_Surface* stretched = cached_stretched(*c.cache, s.pixels, c.src, to.w, to.h)) {
                copy_rect(copy_source{stretched, s.look}, SDL_Rect{0, 0, to.w, to.h}, to, on);
                return;
            }
        if (blend_scaled(s.pixels, c.src, on.pixels, to, on.clip, s.look, c.smooth))
            return;
    }
    if (!inside(c.src, s.pixels) || to.w > 0xFFFF || to.h > 0xFFFF)
        return;
    SDL_Surface* plain = stretched_plain(s, c, to);
    if (!plain)
        return;
    copy_rect(copy_source{plain, s.look}, SDL_Rect{0, 0, to.w, to.h}, to, on);
    SDL_FreeSurface(plain);
}

void copy_whole(const copy_source& t, const draw_command& c, const canvas& on)
{
    if (drawn_unscaled(c))
        copy_rect(t, c.src, truncated(c.dst), on);
    else
        copy_stretched(t, c, on);
}

copy_source source_of(const SDL_Surface* pixels, SDL_BlendMode mode, const SDL_Color& color)
{
    return copy_source{pixels, blend_look{mode, color}};
}

void execute_copy(const draw_command& c, copy_way way, const canvas& on, const occluder_list& occluders)
{
    if (!c.pixels)
        return;
    const SDL_Surface* pixels = c.pixels;
    SDL_BlendMode mode = c.blend;
    SDL_Color color = c.color;
    const SDL_Color white{255, 255, 255, 255};
    if (way == copy_way::darkened || way == copy_way::darkened_parts) {
        if (const SDL_Surface* shadow = cached_shadow(*c.cache, c.pixels, c.color.a)) {
            pixels = shadow;
            mode = SDL_BLENDMODE_MOD;
            color = white;
        } else {
            way = copy_way::as_recorded;
        }
    }
    if (way == copy_way::straight_parts) {
        const SDL_Surface* solid = untinted(c.color) ? c.pixels : cached_tinted(*c.cache, c.pixels, c.color);
        if (solid) {
            copy_parts(c, source_of(solid, SDL_BLENDMODE_NONE, white), c.plan->opaque, on, occluders);
            copy_parts(c, source_of(pixels, SDL_BLENDMODE_BLEND, color), c.plan->mixed, on, occluders);
            return;
        }
        way = copy_way::tinted_parts;
    }
    const copy_source from = source_of(pixels, mode, color);
    switch (way) {
    case copy_way::tinted_parts:
    case copy_way::darkened_parts:
        copy_parts(c, from, c.plan->opaque, on, occluders);
        copy_parts(c, from, c.plan->mixed, on, occluders);
        return;
    default:
        // Drawn whole, but not where it is covered.
        if (!occluders.empty() && drawn_unscaled(c))
            copy_parts(c, from, {c.src}, on, occluders);
        else
            copy_whole(from, c, on);
        return;
    }
}

Uint32 argb_of(const SDL_Color& c) { return Uint32{c.a} << 24 | Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b; }

// Fills the area with the colour inside the canvas's clip. Plain fills by the C library's fill of
// 32-bit values, the widest the processor has; the others by SDL's arithmetic for blended fills
// and lines (the colour multiplied by its alpha first when blending or adding).
void fill_area(const SDL_Rect& area, SDL_BlendMode mode, const SDL_Color& c, const canvas& on)
{
    SDL_Rect part;
    if (!meet(area, on.clip, part))
        return;
    SDL_Surface* s = on.pixels;
    const auto row = [s](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
    if (mode == SDL_BLENDMODE_NONE) {
        static_assert(sizeof(wchar_t) == sizeof(Uint32));
        for (int y = part.y; y < part.y + part.h; ++y)
            std::wmemset(reinterpret_cast<wchar_t*>(row(y)) + part.x, static_cast<wchar_t>(argb_of(c)),
                         static_cast<size_t>(part.w));
        return;
    }
    const auto times = [](unsigned x, unsigned y) { return x * y / 255; };
    const unsigned a = c.a, rest = 255 - a;
    const bool premultiplied = mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD;
    const unsigned r = premultiplied ? times(c.r, a) : c.r, g = premultiplied ? times(c.g, a) : c.g,
                   b = premultiplied ? times(c.b, a) : c.b;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint32* p = row(y);
        for (int x = part.x; x < part.x + part.w; ++x) {
            unsigned dr = p[x] >> 16 & 0xFF, dg = p[x] >> 8 & 0xFF, db = p[x] & 0xFF, da = p[x] >> 24;
            switch (mode) {
            case SDL_BLENDMODE_BLEND:
                dr = times(rest, dr) + r;
                dg = times(rest, dg) + g;
                db = times(rest, db) + b;
                da = times(rest, da) + a;
                break;
            case SDL_BLENDMODE_ADD:
                dr = std::min(dr + r, 255u);
                dg = std::min(dg + g, 255u);
                db = std::min(db + b, 255u);
                break;
            case SDL_BLENDMODE_MUL:
                dr = std::min(times(dr, r) + times(rest, dr), 255u);
                dg = std::min(times(dg, g) + times(rest, dg), 255u);
                db = std::min(times(db, b) + times(rest, db), 255u);
                da = std::min(times(da, a) + times(rest, da), 255u);
                break;
            default:
                dr = times(dr, r);
                dg = times(dg, g);
                db = times(db, b);
                break;
            }
            p[x] = da << 24 | dr << 16 | dg << 8 | db;
        }
    }
}

// A one-pixel line, both ends included: straight runs as thin fills, others pixel by pixel from
// the first end, stepping along the longer side (Bresenham).
void draw_line(const draw_command& c, const canvas& on)
{
    const int x1 = c.shape.x, y1 = c.shape.y, x2 = c.shape.w, y2 = c.shape.h;
    if (x1 == x2 || y1 == y2) {
        fill_area({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}, c.blend, c.color,
                  on);
        return;
    }
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1), sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        fill_area({x, y, 1, 1}, c.blend, c.color, on);
        if (x == x2 && y == y2)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

bool hidden(const SDL_Rect& r, const canvas& on, const occluder_list& occluders)
{
    SDL_Rect seen = r;
    if (!meet(seen, on.clip, seen))
        return true;
    for (const occluder& c : occluders) {
        SDL_Rect both;
        if (meet(seen, c.area, both) && same_rect(both, seen))
            return true;
    }
    return false;
}

// Fills the area less what is covered.
void fill_visible(const SDL_Rect& area, SDL_BlendMode mode, const SDL_Color& color, const canvas& on,
                  const occluder_list& occluders)
{
    SDL_Rect seen;
    if (!meet(area, on.clip, seen))
        return;
    thread_local std::vector<SDL_Rect> pieces;
    pieces.clear();
    visible_pieces(seen, occluders, pieces);
    for (const SDL_Rect& piece : pieces)
        fill_area(piece, mode, color, on);
}

void execute_one(const draw_command& c, copy_way way, const canvas& on, const occluder_list& occluders)
{
    switch (c.kind) {
    case command_kind::clear: fill_visible(on.clip, SDL_BLENDMODE_NONE, c.color, on, occluders); return;
    case command_kind::fill: fill_visible(c.shape, c.blend, c.color, on, occluders); return;
    case command_kind::line: draw_line(c, on); return;
    case command_kind::copy:
        if ((way == copy_way::as_recorded || way == copy_way::darkened) && hidden(truncated(c.dst), on, occluders))
            return;
        execute_copy(c, way, on, occluders);
        return;
    }
}

canvas canvas_of(SDL_Surface* target, const SDL_Rect* clip)
{
    canvas on{target, SDL_Rect{0, 0, target->w, target->h}};
    if (clip && !meet(*clip, on.clip, on.clip))
        on.clip = SDL_Rect{0, 0, 0, 0};
    return on;
}

}  // namespace

SDL_Rect command_bounds(const draw_command& c)
{
    switch (c.kind) {
    case command_kind::clear: return whole_screen;
    case command_kind::fill: return c.shape;
    case command_kind::line: {
        const int left = std::min(c.shape.x, c.shape.w), top = std::min(c.shape.y, c.shape.h);
        const int right = std::max(c.shape.x, c.shape.w), bottom = std::max(c.shape.y, c.shape.h);
        return SDL_Rect{left - 1, top - 1, right - left + 3, bottom - top + 3};
    }
    case command_kind::copy: {
        // A pixel beyond the edges on every side, for filtering and rounding.
        const int left = static_cast<int>(std::floor(c.dst.x)) - 1, top = static_cast<int>(std::floor(c.dst.y)) - 1;
        const int right = static_cast<int>(std::ceil(c.dst.x + c.dst.w)) + 1;
        const int bottom = static_cast<int>(std::ceil(c.dst.y + c.dst.h)) + 1;
        return SDL_Rect{left, top, right - left, bottom - top};
    }
    }
    return whole_screen;
}

namespace {

// A clear followed by an opaque picture over the whole canvas, faded untinted (a fade in from a
// colour): the picture is faded over the clear's colour in one go, the clear left out.
bool fades_over_clear(std::span<const draw_command> list, size_t i, const SDL_Rect* area, const canvas& on)
{
    if (area || i + 1 >= list.size() || list[i].kind != command_kind::clear || !context.shortcuts_allowed)
        return false;
    const draw_command& c = list[i + 1];
    return c.kind == command_kind::copy && c.pixels && c.plan && c.plan->mixed.empty() &&
           c.blend == SDL_BLENDMODE_BLEND && untinted(SDL_Color{c.color.r, c.color.g, c.color.b, 255}) &&
           drawn_unscaled(c) && c.dst.x == 0 && c.dst.y == 0 && c.src.w == on.pixels->w && c.src.h == on.pixels->h &&
           area_of(c.plan->opaque) == static_cast<long long>(c.src.w) * c.src.h;
}

// The picture of fades_over_clear drawn over the clear's colour, less what is covered.
void fade_over_clear(const draw_command& c, const SDL_Color& under, const canvas& on, const occluder_list& occluders)
{
    std::vector<SDL_Rect> pieces;
    visible_pieces(on.clip, occluders, pieces);
    for (const SDL_Rect& piece : pieces)
        fade_over_colour(c.pixels, SDL_Rect{c.src.x + piece.x, c.src.y + piece.y, piece.w, piece.h}, on.pixels,
                         SDL_Point{piece.x, piece.y}, on.clip, c.color.a, under);
}

}  // namespace

void execute_command(const draw_command& c, SDL_Surface* target, const SDL_Rect* clip)
{
    const occluder_list none;
    execute_one(c, c.kind == command_kind::copy ? way_of(c) : copy_way::as_recorded, canvas_of(target, clip), none);
}

namespace {

// A list made ready to draw: how each command is drawn, the pixels it may touch and the occluders
// of the commands after it that meet those, worked out once for however many parts of the frame
// it is drawn in.
struct prepared_list {
    std::span<const draw_command> list;
    std::vector<copy_way> ways;
    std::vector<SDL_Rect> bounds;
    occluder_list occluders;
    // Command i's occluders are occluders[over[over_start[i]] ...], up to over_start[i + 1].
    std::vector<size_t> over, over_start;
};

// Only the commands that meet `limit` (all the areas the list will be drawn in) are worked out:
// the others are not drawn there, nor do they hide anything there.
void prepare(std::span<const draw_command> list, const SDL_Rect& limit, prepared_list& p)
{
    p.list = list;
    p.ways.assign(list.size(), copy_way::as_recorded);
    p.bounds.resize(list.size());
    p.occluders.clear();
    const bool hide = context.shortcuts_allowed;
    for (size_t i = 0; i < list.size(); ++i) {
        const draw_command& c = list[i];
        p.bounds[i] = command_bounds(c);
        if (!meets(p.bounds[i], limit))
            continue;
        if (c.kind == command_kind::copy)
            p.ways[i] = way_of(c);
        if (hide)
            add_occluders(c, i, p.ways[i], p.occluders);
    }
    // The occluders by strips of rows, so a command meets only those near it.
    thread_local std::array<std::vector<size_t>, occluder_strips> strips;
    thread_local std::vector<size_t> seen;
    for (std::vector<size_t>& strip : strips)
        strip.clear();
    for (size_t k = 0; k < p.occluders.size(); ++k) {
        const SDL_Rect& a = p.occluders[k].area;
        for (int s = strip_of(a.y); s <= strip_of(a.y + a.h - 1); ++s)
            strips[static_cast<size_t>(s)].push_back(k);
    }
    seen.assign(p.occluders.size(), list.size());
    p.over.clear();
    p.over_start.assign(1, 0);
    for (size_t i = 0; i < list.size(); ++i) {
        SDL_Rect reach;
        if (!p.occluders.empty() && meet(p.bounds[i], limit, reach))
            for (int s = strip_of(reach.y); s <= strip_of(reach.y + reach.h - 1); ++s)
                for (size_t k : strips[static_cast<size_t>(s)])
                    if (p.occluders[k].index > i && seen[k] != i && meets(p.occluders[k].area, reach)) {
                        seen[k] = i;
                        p.over.push_back(k);
                    }
        p.over_start.push_back(p.over.size());
    }
}

// Draws the prepared list inside the canvas's clip; `whole` when that is all of the target.
void run(const prepared_list& p, const canvas& on, bool whole)
{
    const std::span<const draw_command> list = p.list;
    thread_local occluder_list over;
    const draw_command* faded_over = nullptr;  // a clear left for the copy after it to draw over
    for (size_t i = 0; i < list.size(); ++i) {
        SDL_Rect reach;
        if (!meet(p.bounds[i], on.clip, reach))
            continue;
        if (!faded_over && whole && fades_over_clear(list, i, nullptr, on)) {
            faded_over = &list[i];
            continue;
        }
        // The occluders of the commands after this one, where they meet it here.
        over.clear();
        for (size_t j = p.over_start[i]; j < p.over_start[i + 1]; ++j) {
            const occluder& o = p.occluders[p.over[j]];
            if (meets(o.area, reach))
                over.push_back(o);
        }
        if (faded_over) {
            fade_over_clear(list[i], faded_over->color, on, over);
            faded_over = nullptr;
            continue;
        }
        execute_one(list[i], p.ways[i], on, over);
    }
}

}  // namespace

void execute_commands(std::span<const draw_command> list, SDL_Surface* target, const SDL_Rect* area)
{
    const canvas on = canvas_of(target, area);
    if (empty_rect(on.clip))
        return;
    thread_local prepared_list p;
    prepare(list, on.clip, p);
    run(p, on, area == nullptr);
}

void execute_commands_in(std::span<const draw_command> list, SDL_Surface* target, std::span<const SDL_Rect> areas,
                         void (*first)(const SDL_Rect*))
{
    SDL_Rect limit{};
    for (const SDL_Rect& area : areas) {
        const SDL_Rect clip = canvas_of(target, &area).clip;
        if (empty_rect(clip))
            continue;
        if (empty_rect(limit)) {
            limit = clip;
            continue;
        }
        const int left = std::min(limit.x, clip.x), top = std::min(limit.y, clip.y);
        limit = SDL_Rect{left, top, std::max(limit.x + limit.w, clip.x + clip.w) - left,
                         std::max(limit.y + limit.h, clip.y + clip.h) - top};
    }
    if (empty_rect(limit))
        return;
    thread_local prepared_list p;
    prepare(list, limit, p);
    for (const SDL_Rect& area : areas) {
        const canvas on = canvas_of(target, &area);
        if (empty_rect(on.clip))
            continue;
        if (first)
            first(&on.clip);
        run(p, on, false);
    }
}

}  // namespace platform
