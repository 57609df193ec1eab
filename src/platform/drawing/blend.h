#pragma once
#include <SDL.h>

// The compositor's see-through, tinted, faded, additive and multiplying copies, in vector loops:
// SDL 2's own are mostly per-pixel C with a branch a channel. The arithmetic is SDL's blit's
// (blend_test.cpp holds it to SDL's blit), so the pixels are the same.
namespace platform {

// How a copy is drawn: SDL's blend mode and the colour and alpha the pixels are modulated by.
struct blend_look {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_Color mod{255, 255, 255, 255};
};

// Whether blend_rows draws the look: blending (plain, tinted or faded), adding and multiplying.
bool blends_here(const blend_look& look);
// Draws w × h pixels of `src` on `dst` (both ARGB8888, pitches in bytes) as SDL's blit would.
void blend_rows(const Uint32* src, int src_pitch, Uint32* dst, int dst_pitch, int w, int h, const blend_look& look);
// Blits `from` of `src` to (to.x, to.y) of `dst` inside `clip` (within `dst`), clipped as
// SDL_BlitSurface clips. False (nothing drawn) when the look or the formats are not for here.
bool blend_surface(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to, const SDL_Rect& clip,
                   const blend_look& look);
// The same for an opaque source faded by `alpha` (untinted) over a destination that is all
// `under`, which is not read: the pixels blending would give there.
bool fade_over_colour(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to,
                      const SDL_Rect& clip, Uint8 alpha, SDL_Color under);
// The same for an opaque copy (no blending, no tint): the pixels as they are. False when the
// formats are not for here.
bool copy_surface(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, SDL_Point to, const SDL_Rect& clip);

// Blits `from` of `src` stretched onto `to` of `dst` as SDL blits a copy whose size changes:
// nearest pixels picked as SDL's scaled blit picks them, or, `smooth`, the picture stretched by
// SDL_SoftStretchLinear first and then blended unscaled. Only the part of `to` inside `clip` (and
// `dst`) is drawn, with the pixels drawing it whole gives there. Takes the looks blend_rows takes
// and plain opaque copies; false, nothing drawn, for others or when `from` leaves `src`.
bool blend_scaled(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                  const SDL_Rect& clip, const blend_look& look, bool smooth);

}  // namespace platform
