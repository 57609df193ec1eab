/*
 * Runs one blend twice, through SDL and through the platform's own blending, and counts the pixels
 * where the results differ, keeping the values at the first such pixel. The pixel vectors become
 * ARGB surfaces; SDL draws into one copy of the destination and blend_rows, fade_over_colour or
 * blend_scaled into another, before the two are compared. When a surface cannot be made, the count
 * is the number of pixels handed in, so a comparison that did not run does not pass for a match.
 */
#include "platform/testing/blend_check.h"

#include <algorithm>

#include "platform/drawing/blend.h"

namespace platform {

namespace {

// A surface of w × h holding the pixels (row after row); null when they do not fill it.
SDL_Surface* block_of(const std::vector<uint32_t>& pixels, int w, int h)
{
    // The signs are tested first because a negative size cast to size_t would become huge;
    // multiplying as size_t keeps a large w × h from overflowing int.
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    // Copied row by row because a surface's pitch is in bytes and may be more than w * 4.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<long>(y) * w, w,
                    reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
    return s;
}

SDL_Surface* row_of(const std::vector<uint32_t>& pixels)
{
    return block_of(pixels, static_cast<int>(pixels.size()), 1);
}

// The look goes on the source surface: a blit takes its blend mode, colour and alpha modulation
// from there.
void set_look(SDL_Surface* s, const blend_look& look)
{
    SDL_SetSurfaceBlendMode(s, look.mode);
    SDL_SetSurfaceColorMod(s, look.mod.r, look.mod.g, look.mod.b);
    SDL_SetSurfaceAlphaMod(s, look.mod.a);
}

// Compares the two results pixel by pixel.
blend_mismatch differences(const SDL_Surface* by_sdl, const SDL_Surface* ours, const std::vector<uint32_t>& src,
                           const std::vector<uint32_t>& dst)
{
    blend_mismatch out;
    for (int y = 0; y < ours->h; ++y)
        for (int x = 0; x < ours->w; ++x) {
            const auto at = [x, y](const SDL_Surface* s) {
                return reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
            };
            if (at(by_sdl) == at(ours))
                continue;
            // The same index serves both pictures, but after scaling the source may be smaller
            // than the destination, so the source is bounds-checked below and reported as 0 past
            // its end.
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(ours->w) + static_cast<size_t>(x);
            // The first mismatch replaces the whole record, so its count is written as 1 again;
            // later ones only add to it. Three differing pixels give 1, 2, 3 with the first one's
            // values kept.
            if (out.count++ == 0)
                out = blend_mismatch{1, i < src.size() ? src[i] : 0, dst[i], at(by_sdl), at(ours)};
        }
    return out;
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

// Compares a single row, cut to the shorter of the two vectors; with either one empty there is
// nothing to compare and the count stays as it starts.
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
    if (!from || !by_sdl) {
        SDL_FreeSurface(from);
        SDL_FreeSurface(by_sdl);
        out.count = static_cast<long>(n);
        return out;
    }
    const blend_look look{mode_of(kind), SDL_Color{r, g, b, alpha}};
    set_look(from, look);
    SDL_BlitSurface(from, nullptr, by_sdl, nullptr);
    // Both sides hold one row of 4-byte pixels, so 5 pixels make a pitch of 20.
    const int pitch = static_cast<int>(n * sizeof(uint32_t));
    blend_rows(static_cast<const Uint32*>(from->pixels), pitch, ours.data(), pitch, static_cast<int>(n), 1, look);
    const auto* sdl = static_cast<const uint32_t*>(by_sdl->pixels);
    for (size_t i = 0; i < n; ++i) {
        if (sdl[i] == ours[i])
            continue;
        if (out.count++ == 0)
            out = blend_mismatch{1, src[i], dst[i], sdl[i], ours[i]};
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(by_sdl);
    return out;
}

blend_mismatch compare_block_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                            const std::vector<uint32_t>& src, const std::vector<uint32_t>& dst, int w,
                                            int h)
{
    // The block sits `margin` pixels into each picture, which are `margin` wider on both sides.
    constexpr int margin = 3;
    const int wide = w + 2 * margin;
    // With w = 5 a row is 11 wide, so the block's pixel (0, 1), index 5, lands at 1 * 11 + 3 = 14.
    const auto widened = [&](const std::vector<uint32_t>& block, uint32_t beside) {
        std::vector<uint32_t> out(static_cast<size_t>(wide) * static_cast<size_t>(std::max(h, 0)), beside);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out[static_cast<size_t>(y * wide + margin + x)] = block[static_cast<size_t>(y * w + x)];
        return out;
    };
    blend_mismatch out;
    out.count = static_cast<long>(dst.size());
    if (w <= 0 || h <= 0 || src.size() != static_cast<size_t>(w * h) || dst.size() != src.size())
        return out;
    // Both results start from this same picture and are compared across its full width, so a write
    // outside the block shows up as a mismatch in the margin.
    const std::vector<uint32_t> wide_dst = widened(dst, 0x80402010u);
    SDL_Surface* from = block_of(widened(src, 0xFFFFFFFFu), wide, h);
    SDL_Surface* by_sdl = block_of(wide_dst, wide, h);
    SDL_Surface* ours = block_of(wide_dst, wide, h);
    if (from && by_sdl && ours) {
        const blend_look look{mode_of(kind), SDL_Color{r, g, b, alpha}};
        set_look(from, look);
        SDL_Rect part{margin, 0, w, h}, at{margin, 0, w, h};
        SDL_BlitSurface(from, &part, by_sdl, &at);
        // Both pointers start at the block's first pixel while the pitches stay those of the wide
        // pictures, so each step to the next row skips the margins.
        const auto* s = reinterpret_cast<const Uint32*>(from->pixels) + margin;
        auto* d = reinterpret_cast<Uint32*>(ours->pixels) + margin;
        blend_rows(s, from->pitch, d, ours->pitch, w, h, look);
        out = differences(by_sdl, ours, widened(src, 0), wide_dst);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(by_sdl);
    SDL_FreeSurface(ours);
    return out;
}

blend_mismatch compare_fade_over_with_sdl(uint8_t alpha, uint32_t under, const std::vector<uint32_t>& src, int w, int h)
{
    blend_mismatch out;
    out.count = static_cast<long>(src.size());
    // With every source pixel made opaque, the fade depends on `alpha` alone.
    std::vector<uint32_t> opaque = src;
    for (uint32_t& p : opaque)
        p |= 0xFF000000u;
    // What lies in our destination beforehand must not show.
    const std::vector<uint32_t> below(src.size(), under), garbage(src.size(), 0x5A3C1E77u);
    SDL_Surface* from = block_of(opaque, w, h);
    SDL_Surface* by_sdl = block_of(below, w, h);
    SDL_Surface* ours = block_of(garbage, w, h);
    if (from && by_sdl && ours) {
        set_look(from, blend_look{SDL_BLENDMODE_BLEND, SDL_Color{255, 255, 255, alpha}});
        SDL_BlitSurface(from, nullptr, by_sdl, nullptr);
        // Splits ARGB into its bytes, each cast keeping the low eight bits: 0x80402010 gives red
        // 0x40, green 0x20, blue 0x10 and alpha 0x80.
        const SDL_Color c{static_cast<Uint8>(under >> 16), static_cast<Uint8>(under >> 8), static_cast<Uint8>(under),
                          static_cast<Uint8>(under >> 24)};
        const SDL_Rect all{0, 0, w, h};
        // When this returns false the count stays at the full number of pixels.
        if (fade_over_colour(from, all, ours, SDL_Point{0, 0}, all, alpha, c))
            out = differences(by_sdl, ours, opaque, below);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(by_sdl);
    SDL_FreeSurface(ours);
    return out;
}

blend_mismatch compare_scaled_blend_with_sdl(blend_kind kind, uint8_t r, uint8_t g, uint8_t b, uint8_t alpha,
                                             const std::vector<uint32_t>& src, int w, int h,
                                             const std::vector<uint32_t>& dst, int dw, int dh, bool smooth)
{
    SDL_Surface* from = block_of(src, w, h);
    SDL_Surface* by_sdl = block_of(dst, dw, dh);
    SDL_Surface* ours = block_of(dst, dw, dh);
    // The software renderer draws straight into by_sdl's pixels, so that surface must outlive it.
    SDL_Renderer* renderer = by_sdl ? SDL_CreateSoftwareRenderer(by_sdl) : nullptr;
    SDL_Texture* texture = renderer
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)
                               : nullptr;
    blend_mismatch out;
    out.count = static_cast<long>(dst.size());
    if (from && ours && texture && SDL_UpdateTexture(texture, nullptr, from->pixels, from->pitch) == 0) {
        const blend_look look{mode_of(kind), SDL_Color{r, g, b, alpha}};
        // A renderer reads the look from the texture, so it is set there and not on the surface;
        // blend_scaled gets the same look as an argument.
        SDL_SetTextureBlendMode(texture, look.mode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        const SDL_Rect part{0, 0, w, h}, all{0, 0, dw, dh};
        SDL_RenderCopy(renderer, texture, &part, &all);
        // Render calls may be queued, so they must be carried out before by_sdl is read.
        SDL_RenderFlush(renderer);
        if (blend_scaled(from, part, ours, all, all, look, smooth))
            out = differences(by_sdl, ours, src, dst);
    }
    // The texture goes before its renderer, since destroying a renderer frees its textures too,
    // and the surface it draws into goes last.
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(from);
    SDL_FreeSurface(by_sdl);
    SDL_FreeSurface(ours);
    return out;
}

}  // namespace platform
