/*
 * Keeps pixmaps as surfaces in memory, each with a texture that is made when first asked for.
 * Writers touch the surface and set changed; pixmap_texture later uploads it. The generation ties
 * a texture to the renderer that made it, so a new renderer leads to a new texture from the same
 * pixels.
 */
#include "platform/pixmap.h"

#include <memory>

#include "platform/image_data.h"
#include "platform/pixels.h"

namespace platform {

namespace {

Pixmap wrap(SDL_Surface* pixels)
{
    auto pix = std::make_shared<pixmap_data>();
    pix->pixels = pixels;
    return pix;
}

} // namespace

pixmap_data::~pixmap_data()
{
    // Destroying a renderer frees its textures, so a texture of another generation must not be
    // destroyed again.
    if (texture && context.started && generation == context.generation) SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
}

SDL_Texture* pixmap_texture(pixmap_data& pix)
{
    if (!context.started) return nullptr;
    if (pix.generation != context.generation) {
        // The texture, if any, went with an earlier renderer.
        pix.texture = nullptr;
        pix.generation = context.generation;
        pix.changed = true;
    }
    if (!pix.texture) {
        pix.texture = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        pix.pixels->w, pix.pixels->h);
        // The texture stays null, so the next call tries again.
        if (!pix.texture) return nullptr;
        SDL_SetTextureBlendMode(pix.texture, SDL_BLENDMODE_NONE);
        // A new texture has no defined contents, so it needs an upload even when the pixels have
        // not changed.
        pix.changed = true;
    }
    // Several refills between two calls cost one upload.
    if (pix.changed) {
        SDL_UpdateTexture(pix.texture, nullptr, pix.pixels->pixels, pix.pixels->pitch);
        pix.changed = false;
    }
    return pix.texture;
}

Pixmap load_pixmap(const std::string& path)
{
    SDL_Surface* s = load_argb_surface(path);
    return s ? wrap(s) : nullptr;
}

Pixmap copy_to_pixmap(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = blank_argb(w, h);
    if (!s) return nullptr;
    read_back_buffer_into(s, x, y, w, h, 0, 0);
    return wrap(s);
}

void refill_pixmap(const Pixmap& pix, int x, int y)
{
    if (!pix) return;
    SDL_Rect written = read_back_buffer_into(pix->pixels, x, y, pix->pixels->w, pix->pixels->h, 0, 0);
    // A rectangle wholly outside the back buffer writes nothing, and the texture stays current.
    if (written.w > 0) pix->changed = true;
}

int pixmap_width(const Pixmap& pix)
{
    return pix ? pix->pixels->w : 0;
}

int pixmap_height(const Pixmap& pix)
{
    return pix ? pix->pixels->h : 0;
}

unsigned pixmap_pixel(const Pixmap& pix, int x, int y)
{
    // The bounds are tested before the row address is formed, since a y outside would point beyond
    // the surface.
    if (!pix || x < 0 || y < 0 || x >= pix->pixels->w || y >= pix->pixels->h) return 0;
    const Uint8* row = static_cast<const Uint8*>(pix->pixels->pixels) + y * pix->pixels->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

} // namespace platform
