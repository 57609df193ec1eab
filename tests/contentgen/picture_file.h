#pragma once
// Pictures of the generated pack as plain RGBA pixels, decoded by SDL_image as the game decodes
// them (alpha 255 for formats without alpha).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct rgba_type {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline bool operator==(const rgba_type& x, const rgba_type& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

struct picture_type {
    int w = 0, h = 0;
    bool has_alpha = false;  // the file itself carries an alpha channel (or a palette)
    std::vector<rgba_type> px;
    rgba_type at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    bool loaded() const { return w > 0; }
};

// A file of the pack by its path below the pack's folder; false when it cannot be decoded.
inline bool load_picture(const std::string& rel, picture_type& p)
{
    SDL_Surface* raw = IMG_Load((std::filesystem::path(LHDEMO_GAME_DIR) / rel).string().c_str());
    if (!raw)
        return false;
    p.has_alpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format) || raw->format->palette != nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return false;
    p.w = s->w;
    p.h = s->h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < p.w; ++x)
            p.px[static_cast<size_t>(y) * p.w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
    SDL_FreeSurface(s);
    return true;
}

inline picture_type load_picture(const std::string& rel)
{
    picture_type p;
    if (!load_picture(rel, p))
        return picture_type{};
    return p;
}
