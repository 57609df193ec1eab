/*
 * Caches altered copies of a picture, each a surface with the texture made from it, in a set that
 * owns both. A request looks its key up with find and, when that fails, builds the copy and hands
 * it to keep. The key does not say which picture was copied, so a set serves one picture and has
 * to be emptied with drop_twins when its pixels change.
 */
#include "platform/twins.h"

#include "platform/context.h"
#include "platform/pixels.h"

namespace platform {

namespace {

// Beyond this many twins of one picture the oldest goes.
constexpr size_t most_twins = 32;
// The kind sits above the 24 colour bits, so darkening by 128 (0x01000080) and a tint of blue 128
// (0x02000080) stay apart.
constexpr Uint32 darkening_kind = 1u << 24, tinted_kind = 2u << 24;

// Has to run before keep, since it empties a set left from an earlier generation and marks it as
// current.
SDL_Texture* find(twin_set& twins, Uint32 key)
{
    if (twins.generation != context.generation) {
        // Textures of an earlier renderer went with it.
        for (const twin_set::twin& t : twins.made)
            SDL_FreeSurface(t.pixels);
        twins.made.clear();
        twins.generation = context.generation;
    }
    for (const twin_set::twin& t : twins.made)
        if (t.key == key)
            return t.texture;
    return nullptr;
}

// Takes ownership of `made`, which is freed here if no texture can be made.
SDL_Texture* keep(twin_set& twins, Uint32 key, SDL_Surface* made)
{
    if (!made)
        return nullptr;
    SDL_Texture* t = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, made->w,
                                       made->h);
    if (!t) {
        SDL_FreeSurface(made);
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, made->pixels, made->pitch);
    // The oldest made goes, even if just used, so a returned texture may die when a later twin is
    // added.
    if (twins.made.size() >= most_twins) {
        SDL_DestroyTexture(twins.made.front().texture);
        SDL_FreeSurface(twins.made.front().pixels);
        twins.made.erase(twins.made.begin());
    }
    twins.made.push_back({key, t, made});
    return t;
}

}  // namespace

SDL_Texture* darkening_twin(twin_set& twins, const SDL_Surface* pixels, Uint8 alpha)
{
    if (!context.started)
        return nullptr;
    const Uint32 key = darkening_kind | alpha;
    if (SDL_Texture* t = find(twins, key))
        return t;
    return keep(twins, key, darkening_copy(pixels, alpha));
}

SDL_Texture* tinted_twin(twin_set& twins, const SDL_Surface* pixels, SDL_Color tint)
{
    if (!context.started)
        return nullptr;
    // The tint's alpha is left out, as the copy does not depend on it: (255, 128, 0) gives
    // 0x02FF8000.
    const Uint32 key = tinted_kind | static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
    if (SDL_Texture* t = find(twins, key))
        return t;
    return keep(twins, key, tinted_copy(pixels, tint.r, tint.g, tint.b));
}

const SDL_Surface* twin_pixels(const twin_set& twins, const SDL_Texture* texture)
{
    for (const twin_set::twin& t : twins.made)
        if (t.texture == texture)
            return t.pixels;
    return nullptr;
}

void drop_twins(twin_set& twins)
{
    // Textures die with their renderer and must not be destroyed again, while the surfaces outlive
    // it and are freed either way.
    const bool textures_alive = context.started && twins.generation == context.generation;
    for (const twin_set::twin& t : twins.made) {
        if (textures_alive)
            SDL_DestroyTexture(t.texture);
        SDL_FreeSurface(t.pixels);
    }
    twins.made.clear();
}

}  // namespace platform
