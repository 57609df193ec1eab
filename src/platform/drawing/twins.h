#pragma once
#include <SDL.h>

#include <vector>

// Textures made from a picture's (or a line of text's) pixels for the software renderer, kept
// with it: drawing them instead gives the pixels drawing the original gives, for less work.
namespace platform {

struct twin_set {
    struct twin {
        Uint32 key;
        SDL_Texture* texture;  // none for a stretched twin, which only the platform blends
        SDL_Surface* pixels;   // the texture's, for the platform's own blending (blend.h)
        SDL_Rect part{};       // a stretched twin's part of the picture
    };
    std::vector<twin> made;
    long generation = 0;  // of the renderer that made them
};

// Multiplying by it darkens exactly as blending the pixels tinted black at `alpha` does (every
// channel 255 − pixel alpha × alpha / 255).
SDL_Texture* darkening_twin(twin_set& twins, const SDL_Surface* pixels, Uint8 alpha);
// The pixels tinted (each channel × tint / 255) and opaque: where the pixels are opaque, copying
// it gives exactly what blending them tinted gives, whatever lies under.
SDL_Texture* tinted_twin(twin_set& twins, const SDL_Surface* pixels, SDL_Color tint);
// The part of the pixels stretched to w × h, filtered as the software renderer stretches a
// filtered picture; null when SDL cannot stretch it.
const SDL_Surface* stretched_twin(twin_set& twins, const SDL_Surface* pixels, const SDL_Rect& part, int w, int h);
// The pixels of one of the set's twins; null when the texture is not one of them.
const SDL_Surface* twin_pixels(const twin_set& twins, const SDL_Texture* texture);
// The twins are gone (the pixels changed, or their owner goes).
void drop_twins(twin_set& twins);

}  // namespace platform
