/*
 * Keeps every picture as a grid of equal cells in one surface and builds, rewrites and compares
 * such pictures. Loading, cutting a strip and creating a blank picture all end in wrap, which
 * applies the mask and then classifies the alpha. The thresholded copy and band plans are made on
 * demand from the pixels, so code that rewrites pixels must call pixels_changed, as copy_to_image
 * does. The overlap test needs none of these and reads alpha straight from the surface.
 */
#include "platform/pictures/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/drawing/frame.h"
#include "platform/pictures/image_data.h"
#include "platform/pictures/picture_pool.h"
#include "platform/pictures/pixels.h"

namespace platform {

namespace {

// Frames are laid out in rows no wider than this, so a long strip stays a picture of a usual shape.
constexpr int max_row_width = 4096;

// A picture around a surface that holds `frames` cells of fw × fh; takes the surface. `opaque`:
// every alpha is known to be 255, so only a mask can change that.
Image wrap(SDL_Surface* pixels, int fw, int fh, int frames, int columns, int flags, bool opaque = false)
{
    auto img = std::make_shared<image_data>();
    img->pixels = pixels;
    img->frame_w = fw;
    img->frame_h = fh;
    img->frames = frames;
    img->columns = columns;
    img->flags = flags;
    // Masking comes before the classification because it can make pixels transparent; for the same
    // reason a masked picture cannot rely on `opaque` and is scanned.
    if (flags & image_masked)
        apply_mask(pixels, SDL_Rect{0, 0, pixels->w, pixels->h});
    img->kind = opaque && !(flags & image_masked) ? alpha_kind::opaque : classify_alpha(pixels);
    return img;
}

// A float position as whole pixels, held far beyond any screen so the conversion is defined.
int64_t whole_pixels(float v)
{
    // 1e15 fits int64_t with ample room for adding int handles and sizes. A NaN would pass through
    // the clamp, so callers must turn it away first.
    constexpr double far_away = 1e15;
    return static_cast<int64_t>(std::clamp(std::floor(static_cast<double>(v)), -far_away, far_away));
}

// As many cells to a row as fit, but at least one and no more than there are frames: width 100 and
// 50 frames give 4096 / 100 = 40 columns, while width 5000 gives 1.
int frame_columns(int fw, int count) { return std::clamp(max_row_width / std::max(fw, 1), 1, std::max(count, 1)); }

// Drops what was made from the pixels.
void pixels_changed(image_data& img)
{
    // The thresholded copy must be null again for image_thresholded to remake it. Band plans stay
    // in place and merely become outdated when the version moves on.
    SDL_FreeSurface(img.thresholded);
    img.thresholded = nullptr;
    drop_cached_copies(img.cache);
    ++img.version;
}

}  // namespace

image_data::~image_data()
{
    SDL_FreeSurface(thresholded);
    drop_cached_copies(cache);
    // The main surface goes to the picture pool, which may keep it for the next picture of that
    // size, so no pointer to it may outlive the handle.
    give_surface(pixels);
}

const SDL_Surface* image_thresholded(image_data& img)
{
    // The picture owns the copy, and the pointer holds only until the pixels next change. After a
    // failure the field stays null, so the next call tries again.
    if (!img.thresholded)
        img.thresholded = thresholded_copy(img.pixels);
    return img.thresholded;
}

const band_plan* image_band_plan(image_data& img, int variant)
{
    if (variant < 0 || variant > 1)
        return nullptr;
    // Plan versions start at -1 and the picture's at 0, so the first request builds a plan. A
    // later rebuild overwrites the same slot, changing what earlier returned pointers show.
    if (img.plan_versions[variant] != img.version) {
        img.plans[variant] = make_band_plan(img.pixels, SDL_Rect{0, 0, img.pixels->w, img.pixels->h}, variant == 1);
        img.plan_versions[variant] = img.version;
    }
    return &img.plans[variant];
}

SDL_Rect frame_rect(const image_data& img, int frame)
{
    // With 40 columns of 100 × 80 cells, frame 45 lies at (500, 80). The frame number is not
    // checked here; callers do that.
    return SDL_Rect{(frame % img.columns) * img.frame_w, (frame / img.columns) * img.frame_h, img.frame_w, img.frame_h};
}

bool decode_picture(const std::string& path)
{
    SDL_Surface* s = IMG_Load(path.c_str());
    SDL_FreeSurface(s);
    return s != nullptr;
}

Image load_image(const std::string& path, int flags, std::string* refusal)
{
    bool opaque = false;
    SDL_Surface* s = load_argb_surface(path, &opaque, refusal);
    if (!s)
        return nullptr;
    return wrap(s, s->w, s->h, 1, 1, flags, opaque);
}

Image load_image_frames(const std::string& path, int frame_w, int frame_h, int first, int count, int flags)
{
    if (frame_w <= 0 || frame_h <= 0 || first < 0 || count <= 0)
        return nullptr;
    SDL_Surface* sheet = load_argb_surface(path);
    if (!sheet)
        return nullptr;
    int sheet_columns = sheet->w / frame_w;
    int sheet_rows = sheet->h / frame_h;
    // Only whole cells count: a 640 × 200 sheet of 64 × 100 cells holds 20, so first 15 with count
    // 6 needs 21 and is refused. A sheet too low for one row gives 0 cells and fails too.
    if (sheet_columns <= 0 || static_cast<long>(sheet_columns) * sheet_rows < static_cast<long>(first) + count) {
        SDL_FreeSurface(sheet);
        return nullptr;
    }
    int columns = frame_columns(frame_w, count);
    // Rounds up so that a partly filled last row gets its space: 50 frames in 40 columns need (50
    // + 39) / 40 = 2 rows.
    int rows = (count + columns - 1) / columns;
    SDL_Surface* cells = blank_argb(columns * frame_w, rows * frame_h);
    if (!cells) {
        SDL_FreeSurface(sheet);
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        // Source and target cells are counted separately, since the sheet and the new surface
        // usually differ in columns and the strip may start anywhere in the sheet.
        int n = first + i;
        SDL_Rect from{(n % sheet_columns) * frame_w, (n / sheet_columns) * frame_h, frame_w, frame_h};
        SDL_Rect to{(i % columns) * frame_w, (i / columns) * frame_h, frame_w, frame_h};
        SDL_BlitSurface(sheet, &from, cells, &to);
    }
    SDL_FreeSurface(sheet);
    return wrap(cells, frame_w, frame_h, count, columns, flags);
}

Image create_image(int w, int h, int frames, int flags)
{
    if (w <= 0 || h <= 0 || frames <= 0)
        return nullptr;
    int columns = frame_columns(w, frames);
    SDL_Surface* cells = blank_argb(columns * w, ((frames + columns - 1) / columns) * h);
    if (!cells)
        return nullptr;
    return wrap(cells, w, h, frames, columns, flags);
}

int image_width(const Image& img) { return img ? img->frame_w : 0; }

int image_height(const Image& img) { return img ? img->frame_h : 0; }

int image_frames(const Image& img) { return img ? img->frames : 0; }

void set_image_handle(const Image& img, int x, int y)
{
    if (!img)
        return;
    img->handle_x = x;
    img->handle_y = y;
}

void centre_image_handle(const Image& img)
{
    if (img)
        set_image_handle(img, img->frame_w / 2, img->frame_h / 2);
}

int image_handle_x(const Image& img) { return img ? img->handle_x : 0; }

int image_handle_y(const Image& img) { return img ? img->handle_y : 0; }

void copy_to_image(int x, int y, int w, int h, const Image& img, int frame)
{
    if (!img || !context.started || frame < 0 || frame >= img->frames)
        return;
    SDL_Rect cell = frame_rect(*img, frame);
    w = std::min(w, cell.w);
    h = std::min(h, cell.h);
    // Only inside the frame's cell: clip the destination there before reading.
    SDL_Surface* s = img->pixels;
    // The rectangle returned is the part really written, in surface coordinates; if it is empty
    // the pixels are unchanged and what was made from them stays valid.
    SDL_Rect written = read_back_buffer_into(s, x, y, w, h, cell.x, cell.y);
    if (written.w <= 0 || written.h <= 0)
        return;
    if (img->flags & image_masked)
        apply_mask(s, written);
    // The whole surface is classified, not just the written part, because the kind covers all
    // frames together.
    img->kind = classify_alpha(s);
    pixels_changed(*img);
}

bool images_overlap(const Image& a, float ax, float ay, int fa, const Image& b, float bx, float by, int fb)
{
    if (!a || !b || fa < 0 || fa >= a->frames || fb < 0 || fb >= b->frames)
        return false;
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    // Positions may come from anywhere (a saved piece, a damaged file): the sums are taken wide.
    int64_t a_left = whole_pixels(ax) - a->handle_x;
    int64_t a_top = whole_pixels(ay) - a->handle_y;
    int64_t b_left = whole_pixels(bx) - b->handle_x;
    int64_t b_top = whole_pixels(by) - b->handle_y;
    // Right and bottom edges are exclusive, so pictures that only touch do not overlap: one
    // spanning 0 to 10 and one starting at 10 give left = right = 10.
    int64_t left = std::max(a_left, b_left), right = std::min(a_left + a->frame_w, b_left + b->frame_w);
    int64_t top = std::max(a_top, b_top), bottom = std::min(a_top + a->frame_h, b_top + b->frame_h);
    if (left >= right || top >= bottom)
        return false;

    SDL_Rect ca = frame_rect(*a, fa), cb = frame_rect(*b, fb);
    auto solid = [](const image_data& img, const SDL_Rect& cell, int u, int v) {
        // Rows are stepped by pitch in bytes, then read as 32-bit pixels with alpha in the top
        // byte; 127 counts as transparent and 128 as solid.
        const Uint8* row = static_cast<const Uint8*>(img.pixels->pixels) + (cell.y + v) * img.pixels->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[cell.x + u];
        return (p >> 24) >= 128;
    };
    // Only the shared rectangle is searched, which keeps the offsets inside both cells and makes
    // the casts to int fit. The first pair of solid pixels ends the search.
    for (int64_t y = top; y < bottom; ++y)
        for (int64_t x = left; x < right; ++x)
            if (solid(*a, ca, static_cast<int>(x - a_left), static_cast<int>(y - a_top)) &&
                solid(*b, cb, static_cast<int>(x - b_left), static_cast<int>(y - b_top)))
                return true;
    return false;
}

}  // namespace platform
