/*
 * Caches altered copies of a picture's pixels in a set the caller owns, so that repeated draws
 * reuse them. A request packs its parameters into a key, looks it up with find, and on a miss
 * makes the copy and hands it to keep. The lookup has to come first: it empties a set left from an
 * earlier renderer and stamps it with the current generation.
 */
#include "platform/drawing/twins.h"

#include "platform/context.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Beyond this many twins of one picture the oldest goes.
constexpr size_t most_twins = 32;
// The kind sits above bit 23, leaving 24 bits for parameters, so keys of different kinds never
// collide.
constexpr Uint32 darkening_kind = 1u << 24, tinted_kind = 2u << 24, stretched_kind = 3u << 24;

const twin_set::twin* find(twin_set& twins, Uint32 key, const SDL_Rect& part = {})
{
    if (twins.generation != context.generation) {
        // Textures of an earlier renderer went with it.
        for (const twin_set::twin& t : twins.made)
            SDL_FreeSurface(t.pixels);
        twins.made.clear();
        twins.generation = context.generation;
    }
    for (const twin_set::twin& t : twins.made)
        if (t.key == key && SDL_RectEquals(&t.part, &part))
            return &t;
    return nullptr;
}

void free_twin(const twin_set::twin& t)
{
    if (t.texture)
        SDL_DestroyTexture(t.texture);
    SDL_FreeSurface(t.pixels);
}

// Takes ownership of `made`, freeing it if no texture can be created. The returned pointer holds
// only until the set next changes, as the vector may move its elements.
const twin_set::twin* keep(twin_set& twins, Uint32 key, SDL_Surface* made, bool with_texture,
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
    // The front is the twin made first, however recently it was used. Its texture is of the
    // current renderer, since find has already run.
    if (twins.made.size() >= most_twins) {
        free_twin(twins.made.front());
        twins.made.erase(twins.made.begin());
    }
    twins.made.push_back({key, t, made, part});
    return &twins.made.back();
}

SDL_Texture* texture_of(const twin_set::twin* t) { return t ? t->texture : nullptr; }

}  // namespace

SDL_Texture* darkening_twin(twin_set& twins, const SDL_Surface* pixels, Uint8 alpha)
{
    if (!context.started)
        return nullptr;
    const Uint32 key = darkening_kind | alpha;
    if (const twin_set::twin* t = find(twins, key))
        return t->texture;
    return texture_of(keep(twins, key, darkening_copy(pixels, alpha), true));
}

SDL_Texture* tinted_twin(twin_set& twins, const SDL_Surface* pixels, SDL_Color tint)
{
    if (!context.started)
        return nullptr;
    // A tint of (16, 32, 48) gives 0x02102030; the tint's alpha plays no part.
    const Uint32 key = tinted_kind | static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
    if (const twin_set::twin* t = find(twins, key))
        return t->texture;
    return texture_of(keep(twins, key, tinted_copy(pixels, tint.r, tint.g, tint.b), true));
}

const SDL_Surface* stretched_twin(twin_set& twins, const SDL_Surface* pixels, const SDL_Rect& part, int w, int h)
{
    if (!context.started || w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF)
        return nullptr;
    // Sizes past 4095 share keys; the size check below tells them apart.
    const Uint32 key = stretched_kind | (static_cast<Uint32>(w) & 0xFFF) << 12 | (static_cast<Uint32>(h) & 0xFFF);
    const twin_set::twin* t = find(twins, key, part);
    // For example, widths 4097 and 1 both leave 1 in the key's width bits.
    if (!t || t->pixels->w != w || t->pixels->h != h)
        t = keep(twins, key, stretched_copy(pixels, part, w, h), false, part);
    return t ? t->pixels : nullptr;
}

const SDL_Surface* twin_pixels(const twin_set& twins, const SDL_Texture* texture)
{
    // Stretched twins have no texture, so without the first test a null argument would match one.
    for (const twin_set::twin& t : twins.made)
        if (t.texture && t.texture == texture)
            return t.pixels;
    return nullptr;
}

void drop_twins(twin_set& twins)
{
    // Textures of a renderer that is gone must not be destroyed again; the surfaces are freed
    // either way.
    const bool textures_alive = context.started && twins.generation == context.generation;
    for (const twin_set::twin& t : twins.made) {
        if (textures_alive && t.texture)
            SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    twins.made.clear();
}

}  // namespace platform
