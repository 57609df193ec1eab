/*
 * Draws pictures, pixmaps, rectangles and lines on the context's renderer with one shared draw
 * state of blend, alpha, colour and scale. The setters only store values, clamped or checked where
 * a range matters. SDL gets them when something is drawn: apply_shape_state sets the renderer for
 * shapes, apply_texture_state the texture for pictures. The drawing calls do nothing until the
 * context is started and drawing.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/context.h"
#include "platform/image_data.h"

namespace platform {

draw_state_type draw_state;

namespace {

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. The cast is in range because
// set_alpha keeps alpha within 0 to 1.
Uint8 alpha_byte()
{
    return static_cast<Uint8>(std::lround(draw_state.alpha * 255.0f));
}

// Rectangles and lines: mask and solid draw opaque, the others by the same blend as pictures.
void apply_shape_state()
{
    SDL_Renderer* r = context.renderer;
    const rgb_color& c = draw_state.color;
    Uint8 a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    switch (draw_state.blend) {
    case blend_alpha: mode = SDL_BLENDMODE_BLEND; a = alpha_byte(); break;
    case blend_additive: mode = SDL_BLENDMODE_ADD; a = alpha_byte(); break;
    // Multiply leaves a at 255, so the share of the destination SDL adds back is zero and the
    // result is the pure product; the alpha setting has no effect here.
    case blend_multiply: mode = SDL_BLENDMODE_MUL; break;
    default: break;
    }
    // At full alpha blending gives the same pixels as overwriting, so the blend is dropped.
    if (mode == SDL_BLENDMODE_BLEND && a == 255) mode = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), a);
}

} // namespace

bool wants_thresholded(alpha_kind kind)
{
    // Mask needs it only for in-between alpha. Multiply needs it for any see-through pixel: SDL's
    // multiply adds the destination back by (1 - alpha), so those pixels must be black (as in the
    // twin) to leave the destination alone.
    if (draw_state.blend == blend_mask) return kind == alpha_kind::partial;
    if (draw_state.blend == blend_multiply) return kind != alpha_kind::opaque;
    return false;
}

// The kind must describe the texture passed in, not the picture it came from: draw_image passes
// binary for the thresholded twin. A wrong opaque would switch blending off and paint the
// see-through pixels.
void apply_texture_state(SDL_Texture* texture, alpha_kind kind)
{
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 a = 255;
    switch (draw_state.blend) {
    case blend_mask: mode = kind == alpha_kind::opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; break;
    case blend_solid: mode = SDL_BLENDMODE_NONE; break;
    case blend_alpha:
        a = alpha_byte();
        // Blending is skipped only when both the picture and the fade are opaque; either one alone
        // can let the destination through.
        mode = kind == alpha_kind::opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        break;
    case blend_additive: mode = SDL_BLENDMODE_ADD; a = alpha_byte(); break;
    case blend_multiply: mode = SDL_BLENDMODE_MUL; break;
    default: break;
    }
    // SDL keeps these settings on the texture, so all three are written on each call and nothing
    // from an earlier draw lingers.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureAlphaMod(texture, a);
    const rgb_color& c = draw_state.color;
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b));
}

void set_blend(int mode)
{
    // A mode outside the range is ignored and the former one stays.
    if (mode >= blend_mask && mode <= blend_multiply) draw_state.blend = mode;
}

int get_blend()
{
    return draw_state.blend;
}

void set_alpha(float alpha)
{
    draw_state.alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float get_alpha()
{
    return draw_state.alpha;
}

void set_color(int r, int g, int b)
{
    draw_state.color = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

rgb_color get_color()
{
    return draw_state.color;
}

void set_scale(float sx, float sy)
{
    draw_state.scale_x = sx;
    draw_state.scale_y = sy;
}

float scale_x()
{
    return draw_state.scale_x;
}

float scale_y()
{
    return draw_state.scale_y;
}

void set_clear_color(int r, int g, int b)
{
    draw_state.clear_color = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

void clear()
{
    if (!context.started || !context.drawing) return;
    const rgb_color& c = draw_state.clear_color;
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(context.renderer, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                           static_cast<Uint8>(c.b), 255);
    SDL_RenderClear(context.renderer);
}

void draw_image(const Image& img, float x, float y, int frame)
{
    // A frame outside 0 to frames - 1 draws nothing; it is not wrapped or clamped.
    if (!img || !context.started || !context.drawing || frame < 0 || frame >= img->frames) return;
    float sx = draw_state.scale_x, sy = draw_state.scale_y;
    if (sx == 0 || sy == 0) return;
    bool twin = wants_thresholded(img->kind);
    SDL_Texture* texture = twin ? image_thresholded_texture(*img) : image_texture(*img);
    if (!texture) return;
    apply_texture_state(texture, twin ? alpha_kind::binary : img->kind);

    SDL_Rect source = frame_rect(*img, frame);
    // Pixel u of the frame lands at x + (u - handle) * scale; a negative scale mirrors.
    float left = x - img->handle_x * sx, right = x + (img->frame_w - img->handle_x) * sx;
    float top = y - img->handle_y * sy, bottom = y + (img->frame_h - img->handle_y) * sy;
    SDL_FRect target{std::min(left, right), std::min(top, bottom), std::fabs(right - left),
                     std::fabs(bottom - top)};
    int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    // Only a mirrored picture needs the Ex call; its angle is 0, so it flips without turning.
    if (flip == 0)
        SDL_RenderCopyF(context.renderer, texture, &source, &target);
    else
        SDL_RenderCopyExF(context.renderer, texture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void draw_pixmap(const Pixmap& pix, int x, int y)
{
    if (!pix || !context.started || !context.drawing) return;
    SDL_Texture* texture = pixmap_texture(*pix);
    if (!texture) return;
    SDL_Rect target{x, y, pix->pixels->w, pix->pixels->h};
    // The pixmap goes out at its own size: scale, handle, blend, alpha and colour of the draw
    // state are not applied here.
    SDL_RenderCopy(context.renderer, texture, nullptr, &target);
}

void fill_rect(int x, int y, int w, int h)
{
    if (!context.started || !context.drawing) return;
    // A negative size grows the other way from the corner: x 10 with w -4 becomes x 6 with w 4.
    if (w < 0) { x += w; w = -w; }
    if (h < 0) { y += h; h = -h; }
    if (w == 0 || h == 0) return;
    apply_shape_state();
    SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(context.renderer, &r);
}

void draw_line(int x1, int y1, int x2, int y2)
{
    if (!context.started || !context.drawing) return;
    apply_shape_state();
    SDL_RenderDrawLine(context.renderer, x1, y1, x2, y2);
}

} // namespace platform
