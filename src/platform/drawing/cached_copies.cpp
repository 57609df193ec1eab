#include "platform/drawing/cached_copies.h"

#include "platform/context.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Beyond this many cached copies of one picture the oldest goes.
constexpr size_t most_cached = 32;
constexpr Uint32 darkening_kind = 1u << 24, tinted_kind = 2u << 24, stretched_kind = 3u << 24;

const copy_cache::entry* find(copy_cache& cache, Uint32 key, const SDL_Rect& part = {})
{
    if (cache.generation != context.generation) {
        // Textures of an earlier renderer went with it.
        for (const copy_cache::entry& t : cache.made)
            SDL_FreeSurface(t.pixels);
        cache.made.clear();
        cache.generation = context.generation;
    }
    for (const copy_cache::entry& t : cache.made)
        if (t.key == key && SDL_RectEquals(&t.part, &part))
            return &t;
    return nullptr;
}

void free_entry(const copy_cache::entry& t)
{
    if (t.texture)
        SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(t.pixels);
}

const copy_cache::entry* keep(copy_cache& cache, Uint32 key, SDL_Surface* made, bool with_texture,
                              const SDL_Rect& part = {})
{
    if (!made)
        return nullptr;
    SDL_Texture* t = nullptr;
    if (with_texture) {
        t = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, made->w, made->h);
        if (!t) {
            SDL_FreeSurface(made);
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, made->pixels, made->pitch);
    }
    if (cache.made.size() >= most_cached) {
        free_entry(cache.made.front());
        cache.made.erase(cache.made.begin());
    }
    cache.made.push_back({key, t, made, part});
    return &cache.made.back();
}

SDL_Texture* texture_of(const copy_cache::entry* t) { return t ? t->texture : nullptr; }

}  // namespace

SDL_Texture* cached_shadow(copy_cache& cache, const SDL_Surface* pixels, Uint8 alpha)
{
    if (!context.started)
        return nullptr;
    const Uint32 key = darkening_kind | alpha;
    if (const copy_cache::entry* t = find(cache, key))
        return t->texture;
    return texture_of(keep(cache, key, darkening_copy(pixels, alpha), true));
}

SDL_Texture* cached_tinted(copy_cache& cache, const SDL_Surface* pixels, SDL_Color tint)
{
    if (!context.started)
        return nullptr;
    const Uint32 key = tinted_kind | static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
    if (const copy_cache::entry* t = find(cache, key))
        return t->texture;
    return texture_of(keep(cache, key, tinted_copy(pixels, tint.r, tint.g, tint.b), true));
}

const SDL_Surface* cached_stretched(copy_cache& cache, const SDL_Surface* pixels, const SDL_Rect& part, int w, int h)
{
    if (!context.started || w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF)
        return nullptr;
    // Sizes past 4095 share keys; the size check below tells them apart.
    const Uint32 key = stretched_kind | (static_cast<Uint32>(w) & 0xFFF) << 12 | (static_cast<Uint32>(h) & 0xFFF);
    const copy_cache::entry* t = find(cache, key, part);
    if (!t || t->pixels->w != w || t->pixels->h != h)
        t = keep(cache, key, stretched_copy(pixels, part, w, h), false, part);
    return t ? t->pixels : nullptr;
}

const SDL_Surface* cached_pixels(const copy_cache& cache, const SDL_Texture* texture)
{
    for (const copy_cache::entry& t : cache.made)
        if (t.texture && t.texture == texture)
            return t.pixels;
    return nullptr;
}

void drop_cached_copies(copy_cache& cache)
{
    const bool textures_alive = context.started && cache.generation == context.generation;
    for (const copy_cache::entry& t : cache.made) {
        if (textures_alive && t.texture)
            SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    cache.made.clear();
}

}  // namespace platform
