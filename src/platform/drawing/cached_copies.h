#pragma once
#include <SDL.h>

#include <vector>

// Cached copies of a picture's (or a line of text's) pixels, tinted, shadowed or stretched, kept
// with it: drawing one instead gives the pixels drawing the original gives, for less work.
namespace platform {

struct copy_cache {
    struct entry {
        Uint32 key;
        SDL_Surface* pixels;  // ARGB8888
        SDL_Rect part{};      // a stretched copy's part of the picture
    };
    std::vector<entry> made;
};

// Multiplying by it darkens exactly as blending the pixels tinted black at `alpha` does (every
// channel 255 − pixel alpha × alpha / 255): a shadow for a third of the work.
const SDL_Surface* cached_shadow(copy_cache& cache, const SDL_Surface* pixels, Uint8 alpha);
// The pixels tinted (each channel × tint / 255) and opaque: where the pixels are opaque, copying
// it gives exactly what blending them tinted gives, whatever lies under.
const SDL_Surface* cached_tinted(copy_cache& cache, const SDL_Surface* pixels, SDL_Color tint);
// The part of the pixels stretched to w × h, filtered as SDL stretches a filtered picture; null
// when SDL cannot stretch it.
const SDL_Surface* cached_stretched(copy_cache& cache, const SDL_Surface* pixels, const SDL_Rect& part, int w, int h);
// The cached copies are gone (the pixels changed, or their owner goes).
void drop_cached_copies(copy_cache& cache);

}  // namespace platform
