#include "platform/drawing/frame_execute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>

#include "platform/context.h"
#include "platform/drawing/band_plan.h"
#include "platform/drawing/blend.h"
#include "platform/drawing/cached_copies.h"
#include "platform/drawing/rects.h"
#include "platform/pictures/image_data.h"

namespace platform {

namespace {

// What the software renderer's loops cost (blend.h), in picoseconds a pixel, and what one more
// part drawn costs, as measured by the benchmarks: the choice between drawing a picture whole
// and by the parts of its plan rests on them.
namespace cost {
constexpr long long passed_over = 50;  // a see-through pixel of a block left as it is
constexpr long long copied = 85;       // an opaque pixel copied, or blended plainly
constexpr long long faded = 210;       // an opaque pixel faded
constexpr long long multiplied = 200;  // a pixel multiplied untinted
constexpr long long mixed = 270;       // a half see-through pixel blended plainly
constexpr long long tinted = 390;      // a pixel blended tinted (or faded and half see-through)
constexpr long long part = 100'000;    // one more call
}  // namespace cost

const SDL_Rect whole_screen{0, 0, back_buffer_width, back_buffer_height};

// Occluders are looked up by strips of this many rows.
constexpr int occluder_strip_rows = 32;
constexpr int occluder_strips = back_buffer_height / occluder_strip_rows;

int strip_of(int y) { return std::clamp(y / occluder_strip_rows, 0, occluder_strips - 1); }

bool untinted(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }
bool black(const SDL_Color& c) { return c.r == 0 && c.g == 0 && c.b == 0; }

void set_texture_state(SDL_Texture* t, SDL_BlendMode mode, const SDL_Color& c)
{
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
}

// The software renderer truncates a copy's position and size toward zero.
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

// What a copy draws from: the texture, the pixels behind it (when known) and how it is drawn.
struct copy_source {
    SDL_Texture* texture;
    const SDL_Surface* pixels;
    blend_look look;
};

bool inside(const SDL_Rect& r, const SDL_Surface* s)
{
    return r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= s->w && r.y + r.h <= s->h;
}

// The part of the back buffer's own pixels the renderer draws in: inside its clip rectangle when
// one is set. False when that leaves nothing.
bool frame_clip(SDL_Rect& clip)
{
    SDL_Renderer* r = context.renderer;
    clip = SDL_Rect{0, 0, context.frame_pixels->w, context.frame_pixels->h};
    if (!SDL_RenderIsClipEnabled(r))
        return true;
    SDL_Rect set;
    SDL_RenderGetClipRect(r, &set);
    return meet(set, clip, clip);
}

// Copies `from` to `to` (of the same size) as the renderer does. Blends and plain copies into
// the back buffer's own pixels are done here instead: SDL's loops are slow at the blends, each
// call into the renderer costs more than a small copy, and its copies push the frame out of
// the cache with non-temporal stores.
void copy_rect(const copy_source& s, const SDL_Rect& from, const SDL_Rect& to)
{
    SDL_Renderer* r = context.renderer;
    const bool straight = s.look.mode == SDL_BLENDMODE_NONE && untinted(s.look.mod) && context.shortcuts_allowed;
    if (s.pixels && context.frame_pixels && (straight || blends_here(s.look)) && inside(from, s.pixels) &&
        !SDL_GetRenderTarget(r)) {
        SDL_Rect clip;
        if (!frame_clip(clip))
            return;
        SDL_RenderFlush(r);
        if (straight ? copy_surface(s.pixels, from, context.frame_pixels, {to.x, to.y}, clip)
                     : blend_surface(s.pixels, from, context.frame_pixels, {to.x, to.y}, clip, s.look))
            return;
    }
    SDL_RenderCopy(r, s.texture, &from, &to);
}

// Copies the parts of the plan that fall in the command's source, at the command's area, less
// what is covered.
void copy_parts(const draw_command& c, const copy_source& t, const std::vector<SDL_Rect>& parts, const SDL_Rect* clip,
                const occluder_list& occluders)
{
    const int x0 = static_cast<int>(c.dst.x), y0 = static_cast<int>(c.dst.y);
    std::vector<SDL_Rect> pieces;
    for (const SDL_Rect& part : parts) {
        SDL_Rect from;
        if (!meet(part, c.src, from))
            continue;
        SDL_Rect to{x0 + from.x - c.src.x, y0 + from.y - c.src.y, from.w, from.h};
        if (clip && !meet(to, *clip, to))
            continue;
        pieces.clear();
        visible_pieces(to, occluders, pieces);
        for (const SDL_Rect& piece : pieces) {
            const SDL_Rect piece_from{from.x + piece.x - (x0 + from.x - c.src.x),
                                      from.y + piece.y - (y0 + from.y - c.src.y), piece.w, piece.h};
            copy_rect(t, piece_from, piece);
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

// How the software renderer draws a copy. A blend costs it per pixel: fully see-through parts
// are left out; opaque parts are copied straight when nothing makes them see-through (the
// picture itself, or its tinted copy when tinted); and a picture darkened by black is multiplied
// by its shadow copy, which gives the same pixels for a third of the work.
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
    return c.plan && c.blend == SDL_BLENDMODE_BLEND && c.color.a == 255 && drawn_unscaled(c) && context.software &&
           context.shortcuts_allowed;
}

// Covered parts are left out either way (whole pictures are cut around occluders too), so the
// choice rests on the loops' costs alone.
copy_way way_of(const draw_command& c)
{
    if (!context.software || !context.shortcuts_allowed || !drawn_unscaled(c))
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

// A copy whose size changes (a position with a fraction can make it a pixel smaller), drawn
// here as the software renderer would when nothing of it is clipped. False when not drawn.
bool stretch_here(const copy_source& s, const draw_command& c)
{
    SDL_Renderer* r = context.renderer;
    SDL_Surface* frame = context.frame_pixels;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    if (!s.pixels || !frame || c.flip != SDL_FLIP_NONE || !blends_here(s.look) || SDL_GetRenderTarget(r) ||
        SDL_GetTextureScaleMode(s.texture, &scaling) != 0)
        return false;
    // The renderer's rounding of the destination.
    const SDL_Rect to{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), std::max(static_cast<int>(c.dst.w), 1),
                      std::max(static_cast<int>(c.dst.h), 1)};
    SDL_Rect clip;
    if (!frame_clip(clip))
        return false;
    SDL_RenderFlush(r);
    const bool smooth = scaling != SDL_ScaleModeNearest;
    // A filtered picture is stretched once for each size it is drawn at, not at every frame.
    SDL_Rect seen;
    if (smooth && c.cache && context.shortcuts_allowed && meet(to, clip, seen) && same_rect(seen, to))
        if (const SDL_Surface* stretched = cached_stretched(*c.cache, s.pixels, c.src, to.w, to.h))
            return blend_surface(stretched, SDL_Rect{0, 0, to.w, to.h}, frame, {to.x, to.y}, clip, s.look);
    return blend_scaled(s.pixels, c.src, frame, to, clip, s.look, smooth);
}

void copy_whole(const copy_source& t, const draw_command& c)
{
    if (context.frame_pixels && drawn_unscaled(c))
        copy_rect(t, c.src, truncated(c.dst));
    else if (stretch_here(t, c))
        return;
    else if (c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(context.renderer, t.texture, &c.src, &c.dst);
    else
        SDL_RenderCopyExF(context.renderer, t.texture, &c.src, &c.dst, 0.0, nullptr, c.flip);
}

// The texture drawn in that look, with the pixels behind it when they are known.
copy_source source_of(const draw_command& c, SDL_Texture* t, SDL_BlendMode mode, const SDL_Color& color)
{
    set_texture_state(t, mode, color);
    const SDL_Surface* pixels = t == c.texture ? c.pixels : c.cache ? cached_pixels(*c.cache, t) : nullptr;
    return copy_source{t, pixels, blend_look{mode, color}};
}

void execute_copy(const draw_command& c, copy_way way, const SDL_Rect* clip, const occluder_list& occluders)
{
    if (!c.texture)
        return;
    SDL_Texture* t = c.texture;
    SDL_BlendMode mode = c.blend;
    SDL_Color color = c.color;
    const SDL_Color white{255, 255, 255, 255};
    if (way == copy_way::darkened || way == copy_way::darkened_parts) {
        if (SDL_Texture* shadow = cached_shadow(*c.cache, c.pixels, c.color.a)) {
            t = shadow;
            mode = SDL_BLENDMODE_MOD;
            color = white;
        } else {
            way = copy_way::as_recorded;
        }
    }
    if (way == copy_way::straight_parts) {
        SDL_Texture* solid = untinted(c.color) ? c.texture : cached_tinted(*c.cache, c.pixels, c.color);
        if (solid) {
            copy_parts(c, source_of(c, solid, SDL_BLENDMODE_NONE, white), c.plan->opaque, clip, occluders);
            copy_parts(c, source_of(c, t, SDL_BLENDMODE_BLEND, color), c.plan->mixed, clip, occluders);
            return;
        }
        way = copy_way::tinted_parts;
    }
    switch (way) {
    case copy_way::tinted_parts:
    case copy_way::darkened_parts: {
        const copy_source from = source_of(c, t, mode, color);
        copy_parts(c, from, c.plan->opaque, clip, occluders);
        copy_parts(c, from, c.plan->mixed, clip, occluders);
        return;
    }
    default: {
        const copy_source from = source_of(c, t, mode, color);
        // Drawn whole, but not where it is covered.
        if (!occluders.empty() && context.software && drawn_unscaled(c))
            copy_parts(c, from, {c.src}, clip, occluders);
        else
            copy_whole(from, c);
        return;
    }
    }
}

// Fills the area of the back buffer's own pixels with the colour, inside the renderer's clip
// rectangle unless `whole` (clearing ignores it), as the renderer would: its fill streams past
// the cache and costs a call each. False when the renderer draws elsewhere.
bool fill_here(const SDL_Rect& area, const SDL_Color& c, bool whole)
{
    SDL_Renderer* r = context.renderer;
    SDL_Surface* frame = context.frame_pixels;
    if (!frame || !context.shortcuts_allowed || SDL_GetRenderTarget(r))
        return false;
    SDL_Rect inside{0, 0, frame->w, frame->h};
    if (!whole && !frame_clip(inside))
        return true;
    SDL_Rect part;
    if (!meet(area, inside, part))
        return true;
    SDL_RenderFlush(r);
    const Uint32 pixel = Uint32{c.a} << 24 | Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    // The C library's fill of 32-bit values is the widest the processor has.
    static_assert(sizeof(wchar_t) == sizeof(Uint32));
    for (int y = part.y; y < part.y + part.h; ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch) + part.x,
                     static_cast<wchar_t>(pixel), static_cast<size_t>(part.w));
    return true;
}

void set_draw_state(SDL_BlendMode mode, const SDL_Color& c)
{
    SDL_SetRenderDrawBlendMode(context.renderer, mode);
    SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
}

bool hidden(const SDL_Rect& r, const SDL_Rect* clip, const occluder_list& occluders)
{
    SDL_Rect seen = r;
    if (clip && !meet(seen, *clip, seen))
        return true;
    for (const occluder& c : occluders) {
        SDL_Rect both;
        if (meet(seen, c.area, both) && same_rect(both, seen))
            return true;
    }
    return false;
}

void execute_one(const draw_command& c, copy_way way, const SDL_Rect* clip, const occluder_list& occluders)
{
    SDL_Renderer* r = context.renderer;
    switch (c.kind) {
    case command_kind::clear:
        if (hidden(whole_screen, clip, occluders))
            return;
        // Clearing ignores the clip rectangle; inside one it is a fill.
        if (fill_here(clip ? *clip : whole_screen, c.color, !clip))
            return;
        set_draw_state(SDL_BLENDMODE_NONE, c.color);
        if (clip)
            SDL_RenderFillRect(r, clip);
        else
            SDL_RenderClear(r);
        return;
    case command_kind::fill:
        if (hidden(c.shape, clip, occluders))
            return;
        if (c.blend == SDL_BLENDMODE_NONE && fill_here(c.shape, c.color, false))
            return;
        set_draw_state(c.blend, c.color);
        SDL_RenderFillRect(r, &c.shape);
        return;
    case command_kind::line:
        set_draw_state(c.blend, c.color);
        SDL_RenderDrawLine(r, c.shape.x, c.shape.y, c.shape.w, c.shape.h);
        return;
    case command_kind::copy:
        if ((way == copy_way::as_recorded || way == copy_way::darkened) && hidden(truncated(c.dst), clip, occluders))
            return;
        execute_copy(c, way, clip, occluders);
        return;
    }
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

bool clips_exactly(const draw_command& c)
{
    if (!context.software)
        return true;
    switch (c.kind) {
    case command_kind::copy: return drawn_unscaled(c);
    case command_kind::line: return c.shape.x == c.shape.w || c.shape.y == c.shape.h;
    default: return true;
    }
}

namespace {

// A clear followed by an opaque picture over the whole frame, faded untinted (a fade in from a
// colour): the picture is faded over the clear's colour in one go, the clear left out.
bool fades_over_clear(std::span<const draw_command> list, size_t i, const SDL_Rect* area)
{
    if (area || i + 1 >= list.size() || list[i].kind != command_kind::clear || !context.software ||
        !context.shortcuts_allowed || !context.frame_pixels || SDL_GetRenderTarget(context.renderer))
        return false;
    const draw_command& c = list[i + 1];
    const SDL_Surface* frame = context.frame_pixels;
    return c.kind == command_kind::copy && c.texture && c.pixels && c.plan && c.plan->mixed.empty() &&
           c.blend == SDL_BLENDMODE_BLEND && untinted(SDL_Color{c.color.r, c.color.g, c.color.b, 255}) &&
           drawn_unscaled(c) && c.dst.x == 0 && c.dst.y == 0 && c.src.w == frame->w && c.src.h == frame->h &&
           area_of(c.plan->opaque) == static_cast<long long>(c.src.w) * c.src.h;
}

// The picture of fades_over_clear drawn over the clear's colour, less what is covered.
void fade_over_clear(const draw_command& c, const SDL_Color& under, const occluder_list& occluders)
{
    SDL_RenderFlush(context.renderer);
    SDL_Surface* frame = context.frame_pixels;
    const SDL_Rect all{0, 0, frame->w, frame->h};
    std::vector<SDL_Rect> pieces;
    visible_pieces(all, occluders, pieces);
    for (const SDL_Rect& piece : pieces)
        fade_over_colour(c.pixels, SDL_Rect{c.src.x + piece.x, c.src.y + piece.y, piece.w, piece.h}, frame,
                         SDL_Point{piece.x, piece.y}, all, c.color.a, under);
}

}  // namespace

void execute_command(const draw_command& c, const SDL_Rect* clip)
{
    const occluder_list none;
    execute_one(c, c.kind == command_kind::copy ? way_of(c) : copy_way::as_recorded, clip, none);
}

void execute_commands(std::span<const draw_command> list, const SDL_Rect* area)
{
    std::vector<copy_way> ways(list.size(), copy_way::as_recorded);
    std::vector<SDL_Rect> bounds(list.size());
    std::vector<bool> drawn(list.size(), false);
    occluder_list occluders;
    const bool hide = context.software && context.shortcuts_allowed;
    for (size_t i = 0; i < list.size(); ++i) {
        const draw_command& c = list[i];
        bounds[i] = command_bounds(c);
        drawn[i] = !area || meets(bounds[i], *area);
        if (!drawn[i])
            continue;
        if (c.kind == command_kind::copy)
            ways[i] = way_of(c);
        if (hide)
            add_occluders(c, i, ways[i], occluders);
    }
    // The occluders by strips of rows, so a command meets only those near it.
    std::array<std::vector<size_t>, occluder_strips> strips;
    for (size_t k = 0; k < occluders.size(); ++k) {
        const SDL_Rect& a = occluders[k].area;
        for (int s = strip_of(a.y); s <= strip_of(a.y + a.h - 1); ++s)
            strips[static_cast<size_t>(s)].push_back(k);
    }
    std::vector<size_t> seen(occluders.size(), list.size());
    occluder_list over;
    const draw_command* faded_over = nullptr;  // a clear left for the copy after it to draw over
    for (size_t i = 0; i < list.size(); ++i) {
        if (!drawn[i])
            continue;
        if (!faded_over && fades_over_clear(list, i, area)) {
            faded_over = &list[i];
            continue;
        }
        // The occluders of the commands after this one, where they meet it.
        over.clear();
        SDL_Rect reach = bounds[i];
        if (area)
            meet(reach, *area, reach);
        for (int s = strip_of(reach.y); s <= strip_of(reach.y + reach.h - 1); ++s)
            for (size_t k : strips[static_cast<size_t>(s)])
                if (occluders[k].index > i && seen[k] != i && meets(occluders[k].area, reach)) {
                    seen[k] = i;
                    over.push_back(occluders[k]);
                }
        if (faded_over) {
            fade_over_clear(list[i], faded_over->color, over);
            faded_over = nullptr;
            continue;
        }
        execute_one(list[i], ways[i], area, over);
    }
}

}  // namespace platform
