#include "platform/pictures/pixmap.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/drawing/frame.h"
#include "platform/pictures/image_data.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Every pixmap alive, so their pixels can be saved from a renderer that is going away. Never
// destroyed: pixmaps held by statics go while the program ends.
std::vector<pixmap_data*>& live_pixmaps = *new std::vector<pixmap_data*>;

// Past this many separate copies, their bounding box stands for them.
constexpr size_t most_copied_rects = 16;

Pixmap wrap(SDL_Surface* pixels)
{
    auto pix = std::make_shared<pixmap_data>();
    pix->pixels = pixels;
    return pix;
}

bool texture_current(const pixmap_data& pix)
{
    return pix.texture && context.started && pix.generation == context.generation;
}

// Brings the texture's pixels into the surface (alpha always 255, as read from the back buffer).
void read_texture(pixmap_data& pix)
{
    if (!pix.on_renderer || !texture_current(pix))
        return;
    SDL_Renderer* r = context.renderer;
    SDL_SetRenderTarget(r, pix.texture);
    SDL_Surface* s = pix.pixels;
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0) {
        for (const SDL_Rect& c : pix.copied)
            for (int y = c.y; y < c.y + c.h; ++y) {
                Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                for (int x = c.x; x < c.x + c.w; ++x)
                    row[x] |= 0xFF000000u;
            }
    }
    SDL_SetRenderTarget(r, context.back_buffer);
    pix.on_renderer = false;
    pix.copied.clear();
}

// Copies the back buffer's rectangle (x, y, pixmap's size) into the pixmap's texture, clipped
// to both, on the renderer.
void copy_from_back_buffer(pixmap_data& pix, int x, int y)
{
    SDL_Texture* t = pixmap_texture(pix);
    if (!t)
        return;
    int dx = 0, dy = 0, w = pix.pixels->w, h = pix.pixels->h;
    if (x < 0) {
        dx = -x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        dy = -y;
        h += y;
        y = 0;
    }
    w = std::min(w, back_buffer_width - x);
    h = std::min(h, back_buffer_height - y);
    if (w <= 0 || h <= 0)
        return;
    const SDL_Rect from{x, y, w, h}, to{dx, dy, w, h};
    // The pixmap drawn into the back buffer and drawn on: the drawing is done in the pixmap.
    if (!draw_into_texture(&pix, pix.version, pix.version + 1, t, x, y)) {
        // The back buffer must hold everything drawn so far.
        flush_frame();
        if (const SDL_Surface* frame = context.frame_pixels) {
            SDL_UpdateTexture(t, &to, static_cast<const Uint8*>(frame->pixels) + from.y * frame->pitch + from.x * 4,
                              frame->pitch);
        } else {
            SDL_Renderer* r = context.renderer;
            SDL_SetRenderTarget(r, t);
            SDL_RenderCopy(r, context.back_buffer, &from, &to);
            SDL_SetRenderTarget(r, context.back_buffer);
        }
    }
    pix.on_renderer = true;
    ++pix.version;
    if (std::none_of(pix.copied.begin(), pix.copied.end(),
                     [&to](const SDL_Rect& c) { return SDL_RectEquals(&c, &to); }))
        pix.copied.push_back(to);
    if (pix.copied.size() > most_copied_rects) {
        SDL_Rect box = pix.copied.front();
        for (const SDL_Rect& c : pix.copied)
            SDL_UnionRect(&box, &c, &box);
        pix.copied = {box};
    }
}

}  // namespace

pixmap_data::pixmap_data() { live_pixmaps.push_back(this); }

pixmap_data::~pixmap_data()
{
    std::erase(live_pixmaps, this);
    if (texture_current(*this))
        SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
}

void keep_pixmaps_on_cpu()
{
    for (pixmap_data* pix : live_pixmaps)
        read_texture(*pix);
}

SDL_Texture* pixmap_texture(pixmap_data& pix)
{
    if (!context.started)
        return nullptr;
    if (pix.generation != context.generation) {
        // The texture, if any, went with an earlier renderer.
        pix.texture = nullptr;
        pix.generation = context.generation;
        pix.upload = true;
        pix.on_renderer = false;
    }
    if (!pix.texture) {
        pix.texture = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        pix.pixels->w, pix.pixels->h);
        if (!pix.texture)
            return nullptr;
        SDL_SetTextureBlendMode(pix.texture, SDL_BLENDMODE_NONE);
        pix.upload = true;
    }
    if (pix.upload) {
        SDL_UpdateTexture(pix.texture, nullptr, pix.pixels->pixels, pix.pixels->pitch);
        pix.upload = false;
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
    if (w <= 0 || h <= 0)
        return nullptr;
    SDL_Surface* s = blank_argb(w, h);
    if (!s)
        return nullptr;
    Pixmap pix = wrap(s);
    copy_from_back_buffer(*pix, x, y);
    return pix;
}

void refill_pixmap(const Pixmap& pix, int x, int y)
{
    if (pix)
        copy_from_back_buffer(*pix, x, y);
}

int pixmap_width(const Pixmap& pix) { return pix ? pix->pixels->w : 0; }

int pixmap_height(const Pixmap& pix) { return pix ? pix->pixels->h : 0; }

unsigned pixmap_pixel(const Pixmap& pix, int x, int y)
{
    if (!pix || x < 0 || y < 0 || x >= pix->pixels->w || y >= pix->pixels->h)
        return 0;
    read_texture(*pix);
    const Uint8* row = static_cast<const Uint8*>(pix->pixels->pixels) + y * pix->pixels->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace platform
