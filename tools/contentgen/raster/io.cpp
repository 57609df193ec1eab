/*
 * Converts a float canvas to an 8-bit SDL surface and writes it as PNG, JPEG or BMP. The three
 * save functions follow one path: make the parent folder, quantise through to_surface, encode,
 * free the surfaces, and throw if encoding failed. A path reaches note_written only after a
 * successful write.
 */
#include "io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "files/written.h"

namespace {

const float bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The dither argument is the rounding offset: 0.5 rounds to nearest, while 1/32 turns 127.5 into
// 127 and 31/32 turns it into 128. Offsets below 1 leave exact 0 and 1 at 0 and 255.
uint8_t quantise(float v, float dither)
{
    const float q = std::floor(clamp01(v) * 255.0f + dither);
    return static_cast<uint8_t>(std::clamp(q, 0.0f, 255.0f));
}

// Converts to an ARGB8888 surface following the options.
SDL_Surface* to_surface(const canvas& c, const write_options& opt)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        throw std::runtime_error(std::string("cannot create surface: ") + SDL_GetError());
    for (int y = 0; y < c.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < c.w; ++x) {
            const float d = opt.dither ? (bayer4[y & 3][x & 3] + 0.5f) / 16.0f : 0.5f;
            const color p = pixel_at(c, x, y);
            // Alpha is rounded without dither, so the masked cut-off below does not pick up the
            // pattern.
            uint8_t a = quantise(p.a, 0.5f);
            uint8_t r = quantise(p.r, d), g = quantise(p.g, d), b = quantise(p.b, d);
            if (!opt.alpha && !opt.masked) {
                // Flatten over black.
                r = quantise(p.r * p.a, d);
                g = quantise(p.g * p.a, d);
                b = quantise(p.b * p.a, d);
                a = 255;
            }
            if (opt.masked) {
                // With alpha kept, only pixels whose alpha rounds to zero are cleared; without it
                // the cut is at half opacity, since a pixel must then be either see-through or
                // solid.
                if (a < (opt.alpha ? 1 : 128)) {
                    r = g = b = a = 0;
                } else {
                    if (r < 6 && g < 6 && b < 6)
                        r = g = b = 6;
                    if (!opt.alpha)
                        a = 255;
                }
            }
            row[x] = (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
                     (static_cast<uint32_t>(g) << 8) | b;
        }
    }
    return s;
}

void ensure_folder(const std::filesystem::path& path)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
}

}  // namespace

void save_png(const canvas& c, const std::filesystem::path& path, write_options opt)
{
    ensure_folder(path);
    SDL_Surface* s = to_surface(c, opt);
    // When alpha is kept, out is s itself, hence the check before it is freed.
    SDL_Surface* out = opt.alpha ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    const int rc = IMG_SavePNG(out, path.string().c_str());
    if (out != s)
        SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    if (rc != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    note_written(path);
}

void save_jpeg(const canvas& c, const std::filesystem::path& path, write_options opt)
{
    ensure_folder(path);
    // opt is a copy; clearing alpha makes to_surface flatten or mask, so the encoder gets fully
    // resolved colours.
    opt.alpha = false;
    SDL_Surface* s = to_surface(c, opt);
    const int rc = IMG_SaveJPG(s, path.string().c_str(), opt.jpeg_quality);
    SDL_FreeSurface(s);
    if (rc != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    note_written(path);
}

void save_bmp(const canvas& c, const std::filesystem::path& path, write_options opt)
{
    ensure_folder(path);
    opt.alpha = false;
    SDL_Surface* s = to_surface(c, opt);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
    const int rc = SDL_SaveBMP(rgb, path.string().c_str());
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
    if (rc != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
    note_written(path);
}
