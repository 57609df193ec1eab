#include "platform/drawing/frame_layer.h"

#include "platform/context.h"
#include "platform/drawing/frame_execute.h"

namespace platform {

namespace {

// Lives from start to stop of the platform.
struct layer_type {
    SDL_Texture* texture = nullptr;
    std::vector<draw_command> commands;
};

layer_type layer;

}  // namespace

size_t layer_prefix(const std::vector<draw_command>& list)
{
    const std::vector<draw_command>& held = layer.commands;
    if (held.empty() || held.size() > list.size())
        return 0;
    for (size_t i = 0; i < held.size(); ++i)
        if (!same_drawing(held[i], list[i]))
            return 0;
    return held.size();
}

void build_layer(const std::vector<draw_command>& list, size_t count)
{
    SDL_Renderer* r = context.renderer;
    if (!layer.texture) {
        layer.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, back_buffer_width,
                                          back_buffer_height);
        if (!layer.texture)
            return;
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeNearest);
    }
    layer.commands.assign(list.begin(), list.begin() + static_cast<long>(count));
    SDL_SetRenderTarget(r, layer.texture);
    execute_commands(layer.commands, nullptr);
    SDL_SetRenderTarget(r, context.back_buffer);
}

void draw_layer(const SDL_Rect* clip)
{
    const SDL_Rect all{0, 0, back_buffer_width, back_buffer_height};
    const SDL_Rect& area = clip ? *clip : all;
    SDL_RenderCopy(context.renderer, layer.texture, &area, &area);
}

void drop_layer()
{
    if (layer.texture && context.started)
        SDL_DestroyTexture(layer.texture);
    layer = layer_type{};
}

}  // namespace platform
