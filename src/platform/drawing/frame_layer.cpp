/*
 * Keeps the leading commands of a frame composed in a surface of their own, so a later list
 * starting with the same commands can copy those pixels instead of drawing them again.
 * layer_prefix tells how many commands the copy stands for, and draw_layer puts it into the frame.
 * One static layer holds both pixels and commands.
 */
#include "platform/drawing/frame_layer.h"

#include "platform/context.h"
#include "platform/drawing/blend.h"
#include "platform/drawing/frame_execute.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Lives from start to stop of the platform.
struct layer_type {
    SDL_Surface* pixels = nullptr;
    std::vector<draw_command> commands;
};

layer_type layer;

}  // namespace

size_t layer_prefix(const std::vector<draw_command>& list)
{
    const std::vector<draw_command>& held = layer.commands;
    // The size check also keeps list[i] in range below.
    if (held.empty() || held.size() > list.size())
        return 0;
    // All or nothing: with 5 held commands, a mismatch at the fourth gives 0, not 3.
    for (size_t i = 0; i < held.size(); ++i)
        if (!same_drawing(held[i], list[i]))
            return 0;
    return held.size();
}

void build_layer(const std::vector<draw_command>& list, size_t count)
{
    if (!layer.pixels)
        layer.pixels = blank_argb(back_buffer_width, back_buffer_height);
    // Without a surface the held commands stay empty, so layer_prefix keeps returning 0.
    if (!layer.pixels)
        return;
    // `count` must not exceed list.size().
    layer.commands.assign(list.begin(), list.begin() + static_cast<long>(count));
    execute_commands(layer.commands, layer.pixels, nullptr);
}

void draw_layer(const SDL_Rect* area)
{
    const SDL_Rect all{0, 0, back_buffer_width, back_buffer_height};
    const SDL_Rect& part = area ? *area : all;
    copy_surface(layer.pixels, part, context.frame_pixels, {part.x, part.y}, part);
}

void drop_layer()
{
    SDL_FreeSurface(layer.pixels);
    // Clears the freed pointer, so the next build_layer allocates again.
    layer = layer_type{};
}

}  // namespace platform
