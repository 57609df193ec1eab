/*
 * Hands out shadowed, tinted and stretched copies of a picture's pixels, making one at the first
 * request and keeping it in the caller's cache. Each request packs its kind and parameters into a
 * key, looks that up with find, and on a miss passes a new surface to keep. The cache owns the
 * surfaces, so a returned pointer holds only until its entry is evicted or drop_cached_copies
 * runs.
 */
#include "platform/drawing/cached_copies.h"

#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Beyond this many cached copies of one picture the oldest goes.
constexpr size_t most_cached = 32;
// The kind fills the top byte and leaves 24 bits for parameters: a tint of (255, 128, 0) gets the
// key 0x02FF8000.
constexpr Uint32 shadow_kind = 1u << 24, tinted_kind = 2u << 24, stretched_kind = 3u << 24;

const copy_cache::entry* find(const copy_cache& cache, Uint32 key, const SDL_Rect& part = {})
{
    for (const copy_cache::entry& e : cache.made)
        if (e.key == key && SDL_RectEquals(&e.part, &part))
            return &e;
    return nullptr;
}

const SDL_Surface* keep(copy_cache& cache, Uint32 key, SDL_Surface* made, const SDL_Rect& part = {})
{
    // A failed copy is not stored, so the next request tries again.
    if (!made)
        return nullptr;
    if (cache.made.size() >= most_cached) {
        // Oldest means first made, since find does not reorder entries on a hit.
        SDL_FreeSurface(cache.made.front().pixels);
        cache.made.erase(cache.made.begin());
    }
    cache.made.push_back({key, made, part});
    return made;
}

}  // namespace

const SDL_Surface* cached_shadow(copy_cache& cache, const SDL_Surface* pixels, Uint8 alpha)
{
    const Uint32 key = shadow_kind | alpha;
    if (const copy_cache::entry* e = find(cache, key))
        return e->pixels;
    return keep(cache, key, darkening_copy(pixels, alpha));
}

const SDL_Surface* cached_tinted(copy_cache& cache, const SDL_Surface* pixels, SDL_Color tint)
{
    const Uint32 key = tinted_kind | static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
    if (const copy_cache::entry* e = find(cache, key))
        return e->pixels;
    return keep(cache, key, tinted_copy(pixels, tint.r, tint.g, tint.b));
}

const SDL_Surface* cached_stretched(copy_cache& cache, const SDL_Surface* pixels, const SDL_Rect& part, int w, int h)
{
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF)
        return nullptr;
    // Sizes past 4095 share keys; the size check below tells them apart.
    const Uint32 key = stretched_kind | (static_cast<Uint32>(w) & 0xFFF) << 12 | (static_cast<Uint32>(h) & 0xFFF);
    const copy_cache::entry* e = find(cache, key, part);
    if (e && e->pixels->w == w && e->pixels->h == h)
        return e->pixels;
    return keep(cache, key, stretched_copy(pixels, part, w, h), part);
}

void drop_cached_copies(copy_cache& cache)
{
    for (const copy_cache::entry& e : cache.made)
        SDL_FreeSurface(e.pixels);
    cache.made.clear();
}

}  // namespace platform
