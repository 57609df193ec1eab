/*
 * Loads picture files as ARGB8888 surfaces and derives masked, thresholded, tinted, darkened and
 * stretched versions of them. A load runs header check, JPEG decoder, then SDL_image with to_argb,
 * and stops at the first step that refuses or succeeds. The pixel loops read 32-bit values through
 * row(), so they need ARGB8888 input. The copies leave their source untouched, while apply_mask
 * edits in place.
 */
#include "platform/pictures/pixels.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/pictures/jpeg_decode.h"
#include "platform/pictures/picture_check.h"
#include "platform/pictures/picture_pool.h"

namespace platform {

namespace {

constexpr Uint32 alpha_mask = 0xFF000000u;
constexpr Uint32 rgb_mask = 0x00FFFFFFu;

// The pitch counts bytes and may exceed four times the width, so the step to line y is made on a
// byte pointer before the cast.
Uint32* row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

const Uint32* row(const SDL_Surface* s, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// A new surface of the same size, each pixel the function of the pixel there.
template <typename F>
SDL_Surface* mapped_copy(const SDL_Surface* s, F f)
{
    SDL_Surface* t = blank_argb(s->w, s->h);
    if (!t)
        return nullptr;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* from = row(s, y);
        Uint32* to = row(t, y);
        for (int x = 0; x < s->w; ++x)
            to[x] = f(from[x]);
    }
    return t;
}

}  // namespace

SDL_Surface* to_argb(SDL_Surface* source)
{
    if (!source)
        return nullptr;
    // Without a colour key or a palette the conversion is pixel by pixel: into a kept surface.
    if (!SDL_HasColorKey(source) && !SDL_ISPIXELFORMAT_INDEXED(source->format->format)) {
        SDL_Surface* argb = take_surface(source->w, source->h);
        if (argb && SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                                      SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) == 0)
            return argb;
        // A failed conversion gives the surface back, and the general conversion below gets its
        // turn.
        give_surface(argb);
    }
    return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
}

SDL_Surface* load_argb_surface(const std::string& path, bool* opaque, std::string* refusal)
{
    // Cleared before anything can fail, so each early return leaves it false.
    if (opaque)
        *opaque = false;
    auto refuse = [refusal](const std::string& why) -> SDL_Surface* {
        if (refusal)
            *refusal = why;
        return nullptr;
    };
    const char* const undecodable = "cannot be decoded";
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        // A missing file is no refusal: its callers say they cannot find it.
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? refuse("cannot be opened") : nullptr;
    }
    // The header first: a damaged file is refused before the decoder allocates for it.
    if (const std::string why = picture_header_problem(file); !why.empty() || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return refuse(why.empty() ? undecodable : why);
    }
    // A taken file ends here even when its pixels are null: it is refused, not passed on to
    // SDL_image.
    if (const jpeg_decoded jpeg = decode_jpeg_argb(file); jpeg.taken) {
        SDL_RWclose(file);
        if (opaque)
            *opaque = jpeg.pixels != nullptr;
        return jpeg.pixels ? jpeg.pixels : refuse(undecodable);
    }
    // The 1 makes SDL_image close the file, on failure too, so it must not be closed again below.
    SDL_Surface* loaded = IMG_Load_RW(file, 1);
    if (!loaded)
        return refuse(undecodable);
    SDL_Surface* argb = to_argb(loaded);
    SDL_FreeSurface(loaded);
    if (!argb)
        return refuse(undecodable);
    // Without blending, a later blit from this surface copies its pixels, alpha included.
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    return argb;
}

SDL_Surface* blank_argb(int w, int h)
{
    // A width or height below 1 becomes 1, so the result can be larger than what was asked for.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

alpha_kind classify_alpha(const SDL_Surface* s)
{
    // Row by row without branches, which the compiler turns into wide instructions: a scene
    // photograph is classified in a fraction of its decoding time.
    Uint32 all = alpha_mask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* p = row(s, y);
        Uint32 partial = 0;
        for (int x = 0; x < s->w; ++x) {
            const Uint32 a = p[x] >> 24;
            all &= p[x];
            // The subtraction wraps in 8 bits, so one comparison finds alpha 1 to 254: 0 becomes
            // 255 and 255 becomes 254, which both fail, while 1 becomes 0 and 254 becomes 253,
            // which pass.
            partial |= static_cast<Uint32>(static_cast<Uint8>(a - 1) < 254);
        }
        if (partial)
            return alpha_kind::partial;
    }
    // Every alpha is now 0 or 255, and a single 0 clears the top byte of the running AND. A
    // surface without pixels counts as opaque.
    return (all & alpha_mask) == alpha_mask ? alpha_kind::opaque : alpha_kind::binary;
}

// The area is not clipped here, so it must lie within the surface. Alpha is left out of the
// comparison: black of any alpha is cleared.
void apply_mask(SDL_Surface* s, const SDL_Rect& area)
{
    for (int y = area.y; y < area.y + area.h; ++y) {
        Uint32* p = row(s, y);
        for (int x = area.x; x < area.x + area.w; ++x)
            if ((p[x] & rgb_mask) == 0)
                p[x] = 0;
    }
}

SDL_Surface* thresholded_copy(const SDL_Surface* s)
{
    // Alpha 128 keeps its colour and becomes 255; alpha 127 loses its colour as well.
    return mapped_copy(s, [](Uint32 p) { return (p >> 24) >= 128 ? (p | alpha_mask) : 0; });
}

SDL_Surface* darkening_copy(const SDL_Surface* s, Uint8 alpha)
{
    return mapped_copy(s, [alpha](Uint32 p) {
        // An opaque pixel at alpha 128 gives 255 - 255 * 128 / 255 = 127 in all three channels; a
        // transparent one gives 255, which leaves the target unchanged when multiplied.
        const Uint32 v = 255 - (p >> 24) * alpha / 255;
        return alpha_mask | v << 16 | v << 8 | v;
    });
}

SDL_Surface* tinted_copy(const SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b)
{
    return mapped_copy(s, [r, g, b](Uint32 p) {
        // Multiplying before dividing keeps the precision: channel 200 with tint 128 is 25600 /
        // 255 = 100, and tint 255 changes nothing.
        const Uint32 pr = (p >> 16 & 0xFF) * r / 255, pg = (p >> 8 & 0xFF) * g / 255, pb = (p & 0xFF) * b / 255;
        return alpha_mask | pr << 16 | pg << 8 | pb;
    });
}

SDL_Surface* stretched_copy(const SDL_Surface* s, const SDL_Rect& part, int w, int h)
{
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = part;
    if (out && SDL_SoftStretchLinear(const_cast<SDL_Surface*>(s), &from, out, nullptr) == 0)
        return out;
    // Reached when the surface could not be made or the stretch failed; SDL_FreeSurface accepts
    // null.
    SDL_FreeSurface(out);
    return nullptr;
}

}  // namespace platform
