#include "platform/frame_execute.h"

#include <algorithm>
#include <cmath>

#include "platform/band_plan.h"
#include "platform/context.h"
#include "platform/image_data.h"

namespace platform {

namespace {

// What one more draw call costs on the software renderer, in pixels blended plainly or tinted,
// and how many opaque pixels are copied for one blended.
constexpr long long plain_call_cost = 60;
constexpr long long tinted_call_cost = 15;
constexpr long long opaque_weight = 8;

const SDL_Rect whole_screen{0, 0, back_buffer_width, back_buffer_height};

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

// Copies the parts of the plan that fall in the command's source, at the command's place.
void copy_parts(const draw_command& c, SDL_Texture* t, const std::vector<SDL_Rect>& parts, const SDL_Rect* clip)
{
    const int x0 = static_cast<int>(c.dst.x), y0 = static_cast<int>(c.dst.y);
    for (const SDL_Rect& part : parts) {
        SDL_Rect from;
        if (!SDL_IntersectRect(&part, &c.src, &from))
            continue;
        const SDL_Rect to{x0 + from.x - c.src.x, y0 + from.y - c.src.y, from.w, from.h};
        if (clip && !SDL_HasIntersection(&to, clip))
            continue;
        SDL_RenderCopy(context.renderer, t, &from, &to);
    }
}

// Whether drawing the parts of the plan (each call costing `call_cost` blended pixels) beats
// blending the whole source.
bool parts_pay(const band_plan& plan, const SDL_Rect& src, long long opaque_share, long long call_cost)
{
    const long long parts = area_of(plan.mixed) + area_of(plan.opaque) / opaque_share +
                            call_cost * static_cast<long long>(plan.opaque.size() + plan.mixed.size());
    return parts * 5 < static_cast<long long>(src.w) * src.h * 4;
}

// On the software renderer a blend costs per pixel: fully see-through parts are left out,
// opaque ones copied straight when nothing tints them, and a picture darkened by black is
// multiplied by its darkening twin, which gives the same pixels for a third of the work. False
// when the command is best drawn whole as it stands.
bool copy_on_software(const draw_command& c, const SDL_Rect* clip)
{
    if (!context.software || !context.shortcuts_allowed || !drawn_unscaled(c))
        return false;
    const band_plan* plan = c.plan;
    if (c.blend == SDL_BLENDMODE_BLEND && untinted(c.color)) {
        if (!plan || !parts_pay(*plan, c.src, opaque_weight, plain_call_cost))
            return false;
        set_texture_state(c.texture, SDL_BLENDMODE_NONE, c.color);
        copy_parts(c, c.texture, plan->opaque, clip);
        set_texture_state(c.texture, SDL_BLENDMODE_BLEND, c.color);
        copy_parts(c, c.texture, plan->mixed, clip);
        return true;
    }
    SDL_Texture* t = c.texture;
    long long call_cost = tinted_call_cost;
    if (c.blend == SDL_BLENDMODE_BLEND && black(c.color) && c.image && c.variant == 0) {
        if (SDL_Texture* twin = image_darkening_texture(*c.image, c.color.a)) {
            t = twin;
            call_cost = plain_call_cost;
            set_texture_state(t, SDL_BLENDMODE_MOD, SDL_Color{255, 255, 255, 255});
        }
    } else if (c.blend != SDL_BLENDMODE_BLEND && c.blend != SDL_BLENDMODE_ADD) {
        return false;
    }
    if (t == c.texture) {
        if (!plan || !parts_pay(*plan, c.src, 1, call_cost))
            return false;
        set_texture_state(t, c.blend, c.color);
    }
    if (plan && parts_pay(*plan, c.src, 1, call_cost)) {
        copy_parts(c, t, plan->opaque, clip);
        copy_parts(c, t, plan->mixed, clip);
    } else {
        SDL_RenderCopyF(context.renderer, t, &c.src, &c.dst);
    }
    return true;
}

void execute_copy(const draw_command& c, const SDL_Rect* clip)
{
    if (!c.texture || copy_on_software(c, clip))
        return;
    set_texture_state(c.texture, c.blend, c.color);
    if (c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(context.renderer, c.texture, &c.src, &c.dst);
    else
        SDL_RenderCopyExF(context.renderer, c.texture, &c.src, &c.dst, 0.0, nullptr, c.flip);
}

void set_draw_state(SDL_BlendMode mode, const SDL_Color& c)
{
    SDL_SetRenderDrawBlendMode(context.renderer, mode);
    SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
}

} // namespace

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

void execute_command(const draw_command& c, const SDL_Rect* clip)
{
    SDL_Renderer* r = context.renderer;
    switch (c.kind) {
    case command_kind::clear:
        set_draw_state(SDL_BLENDMODE_NONE, c.color);
        // Clearing ignores the clip rectangle; inside one it is a fill.
        if (clip)
            SDL_RenderFillRect(r, clip);
        else
            SDL_RenderClear(r);
        break;
    case command_kind::fill:
        set_draw_state(c.blend, c.color);
        SDL_RenderFillRect(r, &c.shape);
        break;
    case command_kind::line:
        set_draw_state(c.blend, c.color);
        SDL_RenderDrawLine(r, c.shape.x, c.shape.y, c.shape.w, c.shape.h);
        break;
    case command_kind::copy: execute_copy(c, clip); break;
    }
}

} // namespace platform
