/*
 * Turns drawing calls into draw_command values and passes them to record. The setters change the
 * shared draw_state, and a command copies its blend, colour and geometry from there at the moment
 * of the call, so a later set_blend or set_color does not alter it. Pictures get their look from
 * set_copy_look, rectangles and lines from shape_command. Drawing calls do nothing unless
 * context.started and context.drawing are both set.
 */
#include "platform/drawing/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/context.h"
#include "platform/drawing/frame.h"
#include "platform/pictures/image.h"
#include "platform/pictures/image_data.h"

namespace platform {

draw_state_type draw_state;

namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 and so 128. The result fits because set_alpha clamps
// to 0..1.
Uint8 alpha_byte() { return static_cast<Uint8>(std::lround(draw_state.alpha * 255.0f)); }

SDL_Color current_color(Uint8 a)
{
    const rgb_color& c = draw_state.color;
    return SDL_Color{static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), a};
}

// Rectangles and lines: mask and solid draw opaque, the others by the same blend as pictures.
draw_command shape_command(command_kind kind, const SDL_Rect& shape)
{
    Uint8 a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    switch (draw_state.blend) {
    case blend_alpha:
        mode = SDL_BLENDMODE_BLEND;
        a = alpha_byte();
        break;
    case blend_additive:
        mode = SDL_BLENDMODE_ADD;
        a = alpha_byte();
        break;
    case blend_multiply: mode = SDL_BLENDMODE_MUL; break;
    default: break;
    }
    // Blending at full alpha gives the colour itself, so the shape can be drawn without reading
    // what lies under it.
    if (mode == SDL_BLENDMODE_BLEND && a == 255)
        mode = SDL_BLENDMODE_NONE;
    draw_command c;
    c.kind = kind;
    c.blend = mode;
    c.color = current_color(a);
    c.shape = shape;
    return c;
}

}  // namespace

bool wants_thresholded(alpha_kind kind)
{
    // Mask needs it only for in-between alpha. Multiply needs it for any see-through pixel: SDL's
    // multiply adds the destination back by (1 - alpha), so those pixels must be black (as in the
    // thresholded copy) to leave the destination alone.
    if (draw_state.blend == blend_mask)
        return kind == alpha_kind::partial;
    if (draw_state.blend == blend_multiply)
        return kind != alpha_kind::opaque;
    return false;
}

// `kind` must describe the pixels really drawn, so a thresholded copy is passed as binary. Mask
// then blends pixels whose alpha is only 0 or 255, which skips or replaces each one whole. Global
// alpha counts for alpha and additive only; elsewhere it stays 255.
void set_copy_look(draw_command& c, alpha_kind kind)
{
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 a = 255;
    switch (draw_state.blend) {
    case blend_mask: mode = kind == alpha_kind::opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; break;
    case blend_solid: mode = SDL_BLENDMODE_NONE; break;
    case blend_alpha:
        a = alpha_byte();
        mode = kind == alpha_kind::opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        break;
    case blend_additive:
        mode = SDL_BLENDMODE_ADD;
        a = alpha_byte();
        break;
    case blend_multiply: mode = SDL_BLENDMODE_MUL; break;
    default: break;
    }
    c.blend = mode;
    c.color = current_color(a);
}

void set_blend(int mode)
{
    // A number outside 1 to 5 is ignored and the previous mode stays.
    if (mode >= blend_mask && mode <= blend_multiply)
        draw_state.blend = mode;
}

int get_blend() { return draw_state.blend; }

void set_alpha(float alpha) { draw_state.alpha = std::clamp(alpha, 0.0f, 1.0f); }

float get_alpha() { return draw_state.alpha; }

void set_color(int r, int g, int b)
{
    draw_state.color = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

rgb_color get_color() { return draw_state.color; }

void set_scale(float sx, float sy)
{
    draw_state.scale_x = sx;
    draw_state.scale_y = sy;
}

float scale_x() { return draw_state.scale_x; }

float scale_y() { return draw_state.scale_y; }

void set_clear_color(int r, int g, int b)
{
    draw_state.clear_color = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

void clear()
{
    if (!context.started || !context.drawing)
        return;
    const rgb_color& k = draw_state.clear_color;
    draw_command c;
    c.kind = command_kind::clear;
    c.color = SDL_Color{static_cast<Uint8>(k.r), static_cast<Uint8>(k.g), static_cast<Uint8>(k.b), 255};
    record(std::move(c));
}

void draw_image(const Image& img, float x, float y, int frame)
{
    // The handle is tested first because the frame check reads through it.
    if (!img || !context.started || !context.drawing || frame < 0 || frame >= img->frames)
        return;
    float sx = draw_state.scale_x, sy = draw_state.scale_y;
    // A zero scale would give a rectangle with no area.
    if (sx == 0 || sy == 0)
        return;
    bool thresholded = wants_thresholded(img->kind);
    const SDL_Surface* pixels = thresholded ? image_thresholded(*img) : img->pixels;
    if (!pixels)
        return;

    draw_command c;
    c.kind = command_kind::copy;
    set_copy_look(c, thresholded ? alpha_kind::binary : img->kind);
    c.keep = img;
    c.source = img.get();
    c.variant = thresholded ? 1 : 0;
    c.version = img->version;
    c.pixels = pixels;
    c.smooth = (img->flags & image_filtered) != 0;
    c.binary_alpha = thresholded || img->kind != alpha_kind::partial;
    // Only blended copies carry a band plan. The cache of ready-made copies belongs to the
    // picture's own pixels, so a thresholded draw goes without it.
    if (c.blend != SDL_BLENDMODE_NONE) {
        c.plan = image_band_plan(*img, c.variant);
        if (!thresholded)
            c.cache = &img->cache;
    }
    c.src = frame_rect(*img, frame);
    // Pixel u of the frame lands at x + (u - handle) * scale; a negative scale mirrors.
    float left = x - img->handle_x * sx, right = x + (img->frame_w - img->handle_x) * sx;
    float top = y - img->handle_y * sy, bottom = y + (img->frame_h - img->handle_y) * sy;
    // A mirrored picture has its edges swapped, so they are put in order here and the mirroring is
    // left to the flip flags. With x = 100, handle_x = 10, frame_w = 40 and sx = -2, left is 120
    // and right is 40, giving a rectangle from 40 that is 80 wide.
    c.dst = SDL_FRect{std::min(left, right), std::min(top, bottom), std::fabs(right - left), std::fabs(bottom - top)};
    c.flip = static_cast<SDL_RendererFlip>((sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0));
    record(std::move(c));
}

void draw_pixmap(const Pixmap& pix, int x, int y)
{
    if (!pix || !context.started || !context.drawing)
        return;
    // Blend, colour and scale are not taken from draw_state, so the command keeps its defaults for
    // the look.
    draw_command c;
    c.kind = command_kind::copy;
    c.keep = pix;
    c.source = pix.get();
    c.version = pix->version;
    c.pixels = pix->pixels;
    c.src = SDL_Rect{0, 0, pix->pixels->w, pix->pixels->h};
    c.dst = SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(pix->pixels->w),
                      static_cast<float>(pix->pixels->h)};
    record(std::move(c));
}

void fill_rect(int x, int y, int w, int h)
{
    if (!context.started || !context.drawing)
        return;
    // A negative size extends left or up from the given point: x = 10 with w = -4 becomes x = 6
    // with w = 4, covering pixels 6 to 9.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    if (w == 0 || h == 0)
        return;
    record(shape_command(command_kind::fill, SDL_Rect{x, y, w, h}));
}

void draw_line(int x1, int y1, int x2, int y2)
{
    if (!context.started || !context.drawing)
        return;
    // For a line the rectangle holds the two end points, so its w and h are x2 and y2, not a size.
    record(shape_command(command_kind::line, SDL_Rect{x1, y1, x2, y2}));
}

}  // namespace platform
