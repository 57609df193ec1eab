#include "platform/display/show.h"

#include <algorithm>
#include <cstring>

#include "platform/context.h"
#include "platform/display/frame_report.h"
#include "platform/display/scale.h"
#include "platform/drawing/rects.h"

namespace platform {

namespace {

enum class way_kind { none, copied, cpu_scaled, renderer };

// Beyond this many dirty rectangles the window is shown the frame whole.
constexpr size_t most_shown_rects = 64;

// Lives from the first frame shown to the platform's stop.
struct show_state {
    way_kind way = way_kind::none;
    // The window's surface as last shown: a new one (the window was made again or resized)
    // holds nothing of the frame yet.
    const SDL_Surface* surface = nullptr;
    int surface_w = 0, surface_h = 0;
    scale_plan plan;
    SDL_Surface* staging = nullptr;  // the window's size in ARGB8888, for a window of another format
    // Shown one to one, the frame is composed straight into the window's surface (`alias` over
    // its pixels), so that showing it is only telling the window system where it changed; the
    // frame's own surface waits meanwhile. The window's size then, and whether the window system
    // said its size changed since (its surface is replaced at the next look at it).
    SDL_Surface* alias = nullptr;
    SDL_Surface* own_frame = nullptr;
    int alias_w = 0, alias_h = 0;
    bool size_changed = false;
    // The renderer's way: its texture holds the frame as last shown.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    const char* renderer_name = "";  // SDL's own name of its driver, which lives as long as the program
    int output_w = 0, output_h = 0;
    bool renderer_failed = false;
    enum class gpu_kind { unknown, real, none } gpu = gpu_kind::unknown;
};

show_state shown;

const SDL_Rect whole_frame{0, 0, back_buffer_width, back_buffer_height};

bool renderer_named()
{
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && *hint;
}

void close_renderer()
{
    if (shown.texture)
        SDL_DestroyTexture(shown.texture);
    if (shown.renderer)
        SDL_DestroyRenderer(shown.renderer);
    shown.texture = nullptr;
    shown.renderer = nullptr;
    shown.output_w = shown.output_h = 0;
}

// Whether the renderer draws on the CPU: SDL's software renderer, or OpenGL by Mesa's software
// rasterisers (what a machine without a GPU driver has), which cost more than scaling ourselves.
bool draws_on_cpu(SDL_Renderer* r)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return true;
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using get_string_type = const unsigned char* (*)(unsigned);
    constexpr unsigned gl_renderer = 0x1F01;
    const auto get_string = reinterpret_cast<get_string_type>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? reinterpret_cast<const char*>(get_string(gl_renderer)) : nullptr;
    if (!name)
        return true;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (std::strstr(name, software))
            return true;
    return false;
}

// The renderer that shows the frame: the one SDL_RENDER_DRIVER names, else SDL's first
// accelerated one. Its texture is filled whole at the next frame.
bool open_renderer()
{
    if (shown.renderer)
        return true;
    if (shown.renderer_failed)
        return false;
    // An OpenGL renderer on a window made without OpenGL would make SDL make the window again.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool gl_driver = !hint || !*hint || std::strncmp(hint, "opengl", 6) == 0;
    if (gl_driver && !(SDL_GetWindowFlags(context.window) & SDL_WINDOW_OPENGL)) {
        shown.renderer_failed = true;
        return false;
    }
    const Uint32 flags = SDL_RENDERER_PRESENTVSYNC | (renderer_named() ? 0 : SDL_RENDERER_ACCELERATED);
    shown.renderer = SDL_CreateRenderer(context.window, -1, flags);
    if (shown.renderer)
        shown.texture = SDL_CreateTexture(shown.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          back_buffer_width, back_buffer_height);
    SDL_RendererInfo info;
    if (!shown.texture || SDL_GetRendererInfo(shown.renderer, &info) != 0) {
        close_renderer();
        shown.renderer_failed = true;
        return false;
    }
    shown.renderer_name = info.name;
    SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_NONE);
    return true;
}

// Whether a GPU can scale the frame for less than the CPU: asked once, by making a renderer.
bool real_gpu()
{
    if (shown.gpu == show_state::gpu_kind::unknown) {
        shown.gpu = show_state::gpu_kind::none;
        if (context.mode == run_mode::player && open_renderer()) {
            if (draws_on_cpu(shown.renderer))
                close_renderer();
            else
                shown.gpu = show_state::gpu_kind::real;
        }
    }
    return shown.gpu == show_state::gpu_kind::real;
}

void window_size(int& w, int& h)
{
    w = h = 0;
    SDL_GetWindowSize(context.window, &w, &h);
}

way_kind way_for_window()
{
    if (renderer_named() && !shown.renderer_failed)
        return way_kind::renderer;
    int w, h;
    window_size(w, h);
    const SDL_Rect box = picture_box(w, h);
    if (box.w == back_buffer_width && box.h == back_buffer_height)
        return way_kind::copied;
    return real_gpu() ? way_kind::renderer : way_kind::cpu_scaled;
}

bool copies_as_it_is(const SDL_Surface* s)
{
    const Uint32 f = s->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

void copy_frame(const SDL_Surface* from, SDL_Surface* to)
{
    for (int y = 0; y < back_buffer_height; ++y)
        std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch,
                    static_cast<const Uint8*>(from->pixels) + y * from->pitch, back_buffer_width * 4);
}

// Whether the window system has said, in an event not yet taken, that the window's size changed.
bool size_change_waiting()
{
    SDL_PumpEvents();
    SDL_Event events[32];
    const int count = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
        if (events[i].window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return true;
    return count == 32;
}

// The frame composed in the window's surface from now on: copied there once, drawn there after.
void attach_frame(SDL_Surface* screen, const SDL_Rect& box)
{
    Uint8* at = static_cast<Uint8*>(screen->pixels) + box.y * screen->pitch + box.x * 4;
    SDL_Surface* alias = SDL_CreateRGBSurfaceWithFormatFrom(at, back_buffer_width, back_buffer_height, 32,
                                                            screen->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!alias)
        return;
    SDL_SetSurfaceBlendMode(alias, SDL_BLENDMODE_NONE);
    copy_frame(context.frame_pixels, alias);
    shown.alias = alias;
    shown.own_frame = context.frame_pixels;
    context.frame_pixels = alias;
    SDL_GetWindowSize(context.window, &shown.alias_w, &shown.alias_h);
    shown.size_changed = false;
}

// The window's surface, the frame first taken out of it when it may be replaced.
SDL_Surface* current_window_surface()
{
    if (shown.alias) {
        int w = 0, h = 0;
        SDL_GetWindowSize(context.window, &w, &h);
        if (shown.size_changed || w != shown.alias_w || h != shown.alias_h || size_change_waiting())
            detach_frame();
    }
    return SDL_GetWindowSurface(context.window);
}

// Black round the picture's box.
void bars(SDL_Surface* target, const SDL_Rect& b)
{
    const SDL_Rect all[] = {{0, 0, target->w, b.y},
                            {0, b.y + b.h, target->w, target->h - b.y - b.h},
                            {0, b.y, b.x, b.h},
                            {b.x + b.w, b.y, target->w - b.x - b.w, b.h}};
    for (const SDL_Rect& bar : all)
        if (!empty_rect(bar))
            SDL_FillRect(target, &bar, 0xFF000000u);
}

// The frame into the window's surface, copied or scaled.
void show_on_surface(bool whole, const std::vector<SDL_Rect>& dirty)
{
    SDL_Surface* screen = current_window_surface();
    if (!screen)
        return;
    if (screen != shown.surface || screen->w != shown.surface_w || screen->h != shown.surface_h) {
        shown.surface = screen;
        shown.surface_w = screen->w;
        shown.surface_h = screen->h;
        shown.plan = plan_scale(back_buffer_width, back_buffer_height, picture_box(screen->w, screen->h));
        SDL_FreeSurface(shown.staging);
        shown.staging = nullptr;
        whole = true;
    }
    const scale_plan& plan = shown.plan;
    const bool one_to_one = plan.factor == 1 && copies_as_it_is(screen);
    if (shown.alias && !one_to_one)
        detach_frame();
    if (one_to_one && !shown.alias) {
        attach_frame(screen, plan.box);
        whole = true;
    }
    SDL_Surface* target = screen;
    if (!copies_as_it_is(screen)) {
        if (!shown.staging)
            shown.staging = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shown.staging)
            return;
        target = shown.staging;
    }
    std::vector<SDL_Rect> areas;
    if (shown.alias) {
        // The frame is there already: only where it changed is to be told.
        if (whole || dirty.size() > most_shown_rects) {
            bars(target, plan.box);
            areas.push_back(SDL_Rect{0, 0, target->w, target->h});
        } else {
            for (const SDL_Rect& d : dirty) {
                SDL_Rect r;
                if (meet(d, whole_frame, r))
                    areas.push_back(SDL_Rect{plan.box.x + r.x, plan.box.y + r.y, r.w, r.h});
            }
        }
    } else if (whole || dirty.size() > most_shown_rects) {
        bars(target, plan.box);
        scale_area(plan, context.frame_pixels, target, plan.box);
        areas.push_back(SDL_Rect{0, 0, target->w, target->h});
    } else {
        for (const SDL_Rect& d : dirty) {
            SDL_Rect r;
            if (!meet(d, whole_frame, r))
                continue;
            const SDL_Rect area = scaled_area(plan, r);
            if (empty_rect(area))
                continue;
            scale_area(plan, context.frame_pixels, target, area);
            areas.push_back(area);
        }
    }
    if (areas.empty())
        return;
    if (target != screen)
        for (SDL_Rect& a : areas) {
            SDL_Rect to = a;
            SDL_BlitSurface(target, &a, screen, &to);
        }
    SDL_UpdateWindowSurfaceRects(context.window, areas.data(), static_cast<int>(areas.size()));
}

// The frame uploaded (where it changed) to the renderer's texture, which it scales into the box.
bool show_by_renderer(bool whole, const std::vector<SDL_Rect>& dirty)
{
    if (!open_renderer())
        return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(shown.renderer, &w, &h);
    if (w != shown.output_w || h != shown.output_h) {
        shown.output_w = w;
        shown.output_h = h;
        whole = true;
    }
    const SDL_Surface* frame = context.frame_pixels;
    const auto upload = [frame](const SDL_Rect& r) {
        SDL_UpdateTexture(shown.texture, &r, static_cast<const Uint8*>(frame->pixels) + r.y * frame->pitch + r.x * 4,
                          frame->pitch);
    };
    if (whole || dirty.size() > most_shown_rects) {
        upload(whole_frame);
    } else {
        for (const SDL_Rect& d : dirty) {
            SDL_Rect r;
            if (meet(d, whole_frame, r))
                upload(r);
        }
    }
    const SDL_Rect box = picture_box(w, h);
    const bool sharp = box.w % back_buffer_width == 0 && box.w / back_buffer_width == box.h / back_buffer_height &&
                       box.h % back_buffer_height == 0;
    SDL_SetTextureScaleMode(shown.texture, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
    SDL_RenderClear(shown.renderer);
    SDL_RenderCopy(shown.renderer, shown.texture, nullptr, &box);
    SDL_RenderPresent(shown.renderer);
    return true;
}

}  // namespace

void show_frame(bool whole, const std::vector<SDL_Rect>& dirty)
{
    way_kind way = way_for_window();
    if (way != shown.way) {
        if (shown.way == way_kind::renderer && way != way_kind::renderer)
            close_renderer();
        if (way == way_kind::renderer)
            detach_frame();
        // The window's surface may hold an older frame.
        shown.surface = nullptr;
        whole = true;
    }
    if (way == way_kind::renderer && !show_by_renderer(whole, dirty)) {
        way = way_for_window();
        whole = true;
    }
    if (way != shown.way)
        count_way(way == way_kind::copied       ? "copied"
                  : way == way_kind::cpu_scaled ? "cpu-scaled"
                                                : shown.renderer_name);
    shown.way = way;
    if (way != way_kind::renderer)
        show_on_surface(whole, dirty);
}

std::string show_way()
{
    if (!context.started)
        return "";
    way_kind way = shown.way;
    if (way == way_kind::none) {
        way = way_for_window();
        if (way == way_kind::renderer && !open_renderer())
            way = way_for_window();
    }
    switch (way) {
    case way_kind::copied: return "copied";
    case way_kind::cpu_scaled: return "cpu-scaled";
    case way_kind::renderer: return shown.renderer_name;
    default: return "";
    }
}

void stop_showing()
{
    detach_frame();
    close_renderer();
    SDL_FreeSurface(shown.staging);
    shown = show_state{};
}

void detach_frame()
{
    if (!shown.alias)
        return;
    copy_frame(shown.alias, shown.own_frame);
    context.frame_pixels = shown.own_frame;
    SDL_FreeSurface(shown.alias);
    shown.alias = nullptr;
    shown.own_frame = nullptr;
}

void window_size_changed() { shown.size_changed = true; }

SDL_Surface* window_surface() { return current_window_surface(); }

SDL_Renderer* show_renderer() { return shown.way == way_kind::renderer ? shown.renderer : nullptr; }

SDL_Texture* show_texture() { return shown.way == way_kind::renderer ? shown.texture : nullptr; }

}  // namespace platform
