/*
 * Lets the tests flip the drawing's switches and read back the pixels the window shows. Reading
 * takes one of two paths: where a renderer shows the frame, its texture is drawn again into a
 * temporary target and read from there; otherwise the window's surface is converted. Both fill
 * packed ARGB rows, and an empty vector with a zero size stands for failure.
 */
#include "platform/testing/hooks.h"

#include "platform/context.h"
#include "platform/display/scale.h"
#include "platform/display/show.h"
#include "platform/drawing/blend_wide.h"

namespace platform {

namespace {

// What the renderer draws for the window, drawn again into a target of the output's size.
std::vector<unsigned> read_renderer(SDL_Renderer* r, SDL_Texture* frame, int& w, int& h)
{
    std::vector<unsigned> out;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target && SDL_SetRenderTarget(r, target) == 0) {
        const SDL_Rect box = picture_box(w, h);
        out.resize(static_cast<size_t>(w) * h);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame, nullptr, &box);
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) != 0)
            out.clear();
        // Drawing must go back to the window before the target is destroyed, or later frames would
        // not reach it.
        SDL_SetRenderTarget(r, nullptr);
    }
    if (target)
        SDL_DestroyTexture(target);
    return out;
}

std::vector<unsigned> read_surface(int& w, int& h)
{
    std::vector<unsigned> out;
    SDL_Surface* screen = window_surface();
    if (!screen)
        return out;
    w = screen->w;
    h = screen->h;
    out.resize(static_cast<size_t>(w) * h);
    if (SDL_ConvertPixels(w, h, screen->format->format, screen->pixels, screen->pitch, SDL_PIXELFORMAT_ARGB8888,
                          out.data(), w * 4) != 0)
        out.clear();
    return out;
}

}  // namespace

void set_drawing_shortcuts(bool allowed) { context.shortcuts_allowed = allowed; }

void allow_wide_blends(bool allowed) { wide_blends_allowed = allowed; }

std::vector<unsigned> read_window(int& w, int& h)
{
    w = h = 0;
    if (!context.started)
        return {};
    SDL_Renderer* r = show_renderer();
    std::vector<unsigned> out = r ? read_renderer(r, show_texture(), w, h) : read_surface(w, h);
    // Alpha is forced to 255 so that pixels compare equal whatever either path left in that byte.
    for (unsigned& p : out)
        p |= 0xFF000000u;
    if (out.empty())
        w = h = 0;
    return out;
}

std::vector<unsigned> read_shown_frame()
{
    int w = 0, h = 0;
    std::vector<unsigned> shown = read_window(w, h);
    // A failed read comes back as 0 × 0, so it fails this test too and stays empty.
    if (w != back_buffer_width || h != back_buffer_height)
        shown.clear();
    return shown;
}

void resize_window(int w, int h)
{
    if (!context.started || w <= 0 || h <= 0)
        return;
    // SDL's window surface stops being valid once the window changes size, so the frame is
    // detached first.
    detach_frame();
    SDL_SetWindowSize(context.window, w, h);
}

}  // namespace platform
