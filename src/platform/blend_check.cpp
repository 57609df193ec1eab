/*
 * Runs the same pixels through SDL's software blit and through blend_rows, then compares the
 * results bit for bit. Both sides start from the same one-row copy of dst and share one look, so a
 * difference comes from the blending alone. The caller gets the number of differing pixels and the
 * inputs and outputs of the first one.
 */
#include "platform/blend_check.h"

#include <algorithm>

#include "platform/blend.h"

namespace platform {

namespace {

SDL_Surface* row_of(const std::vector<uint32_t>& pixels)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    // A single row needs no pitch handling, so the pixels go in as one run.
    if (s)
        std::copy(pixels.begin(), pixels.end(), static_cast<uint32_t*>(s->pixels));
    return s;
}

SDL_BlendMode mode_of(blend_kind kind)
{
    switch (kind) {
    case blend_kind::add: return SDL_BLENDMODE_ADD;
    case blend_kind::multiply: return SDL_BLENDMODE_MOD;
    default: return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

blend_mismatch compare_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                      const std::vector<uint32_t>& src, const std::vector<uint32_t>& dst)
{
    blend_mismatch out;
    const size_t n = std::min(src.size(), dst.size());
    if (n == 0)
        return out;
    SDL_Surface* from = row_of(std::vector<uint32_t>(src.begin(), src.begin() + static_cast<long>(n)));
    SDL_Surface* by_sdl = row_of(std::vector<uint32_t>(dst.begin(), dst.begin() + static_cast<long>(n)));
    std::vector<uint32_t> ours(dst.begin(), dst.begin() + static_cast<long>(n));
    // A surface that could not be made counts as all n pixels differing, so a failure cannot pass
    // for a match; SDL_FreeSurface accepts null.
    if (!from || !by_sdl) {
        SDL_FreeSurface(from);
        SDL_FreeSurface(by_sdl);
        out.count = static_cast<long>(n);
        return out;
    }
    const blend_look look{mode_of(kind), SDL_Color{r, g, b, alpha}};
    SDL_SetSurfaceBlendMode(from, look.mode);
    SDL_SetSurfaceColorMod(from, r, g, b);
    SDL_SetSurfaceAlphaMod(from, alpha);
    SDL_BlitSurface(from, nullptr, by_sdl, nullptr);
    const int pitch = static_cast<int>(n * sizeof(uint32_t));
    blend_rows(static_cast<const Uint32*>(from->pixels), pitch, ours.data(), pitch, static_cast<int>(n), 1, look);
    const auto* sdl = static_cast<const uint32_t*>(by_sdl->pixels);
    for (size_t i = 0; i < n; ++i) {
        if (sdl[i] == ours[i])
            continue;
        // Only the first mismatch fills the whole record, and its 1 replaces the count just
        // raised; later ones only add to it.
        if (out.count++ == 0)
            out = blend_mismatch{1, src[i], dst[i], sdl[i], ours[i]};
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(by_sdl);
    return out;
}

}  // namespace platform
