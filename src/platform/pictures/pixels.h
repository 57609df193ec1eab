#pragma once
#include <SDL.h>

#include <string>

#include "platform/context.h"

// Pixel work on ARGB8888 surfaces, shared by pictures, pixmaps and text.
namespace platform {

// The file as an ARGB8888 surface (PNG alpha and colour keys kept); null when it is missing or
// cannot be read, or its header promises more than the game can use (picture_check.h). `opaque`,
// when given, is set when every alpha is known to be 255 without looking (a JPEG); `refusal`, when
// given, is set to why a file that is there cannot be used (and left alone when it is missing).
SDL_Surface* load_argb_surface(const std::string& path, bool* opaque = nullptr, std::string* refusal = nullptr);
// A copy of any surface as ARGB8888; null on failure.
SDL_Surface* to_argb(SDL_Surface* source);
SDL_Surface* blank_argb(int w, int h);  // transparent black

alpha_kind classify_alpha(const SDL_Surface* s);
// Pure black (0, 0, 0) becomes alpha 0, in the rectangle.
void apply_mask(SDL_Surface* s, const SDL_Rect& area);
// A copy with alpha < 128 as transparent black and everything else fully opaque.
SDL_Surface* thresholded_copy(const SDL_Surface* s);

// A copy whose every channel is 255 − alpha × `alpha` / 255 (alpha of the pixel): multiplying by
// it darkens exactly as blending the picture tinted black at that alpha does.
SDL_Surface* darkening_copy(const SDL_Surface* s, Uint8 alpha);

// A copy with every channel × the tint's / 255 (as SDL's blit tints) and alpha 255.
SDL_Surface* tinted_copy(const SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b);

// The part (ARGB8888) stretched to w × h by SDL_SoftStretchLinear, as SDL stretches a filtered
// picture; null when SDL cannot stretch it.
SDL_Surface* stretched_copy(const SDL_Surface* s, const SDL_Rect& part, int w, int h);

}  // namespace platform
