#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/world_records.h"
#include "platform/display/display.h"
#include "platform/drawing/draw.h"
#include "platform/drawing/font.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"
#include "screens/game_book.h"
#include "world/player_view.h"

// Looking at the two books as a player would: which pictures a cell shows, what else is drawn.

constexpr const char* book_backdrop = "images/title/bgd.png";
constexpr int caption_y = 545;

// A book on screen for the player Quarm, the pointer resting away from the cells' pictures and
// the corner icon.
class book_view : public game_test {
protected:
    void open_book(const std::string& name)
    {
        load_content();
        app.background_image = platform::load_image(app.data_dir + book_backdrop, 0);
        give_player_icon("Quarm");
        app.screen = name;
        point_at(600, 700);
    }
};

inline int colour_distance(unsigned a, unsigned b)
{
    int d = 0;
    for (int shift : {0, 8, 16})
        d += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
    return d;
}

// The share of a content picture's opaque pixels (a grid of samples) that the screen shows at
// their places when the picture lies with its top left at (x, y). Pure black is see-through.
inline double picture_shown(const std::string& file, int x, int y)
{
    const platform::Pixmap pix = platform::load_pixmap(content_dir() + file);
    const int w = platform::pixmap_width(pix), h = platform::pixmap_height(pix);
    const std::vector<unsigned> screen = platform::read_back_buffer(x, y, w, h);
    int samples = 0, shown = 0;
    for (int py = 1; py < h; py += 6)
        for (int px = 1; px < w; px += 6) {
            const unsigned p = platform::pixmap_pixel(pix, px, py);
            if ((p >> 24) != 255 || (p & 0xFFFFFFu) == 0)
                continue;
            ++samples;
            if (colour_distance(p, screen[static_cast<size_t>(py * w + px)]) <= 9)
                ++shown;
        }
    return samples ? static_cast<double>(shown) / samples : 0;
}

// Pixels of the rectangle within a small distance of the colour.
inline int pixels_like(int x, int y, int w, int h, unsigned colour)
{
    int n = 0;
    for (unsigned p : platform::read_back_buffer(x, y, w, h))
        if (colour_distance(p, colour) <= 12)
            ++n;
    return n;
}

// Pixels that differ plainly between two frames of the rectangle (0, y1) to (1023, y2).
inline int rows_differ(const std::vector<unsigned>& a, const std::vector<unsigned>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (colour_distance(a[i], b[i]) > 30)
            ++n;
    return n;
}

// Cell n shows nothing but its faint number and its outline: the backdrop everywhere else
// (the caption's band aside), the number lighter than the backdrop, the outline white.
inline void expect_only_number_and_outline(int n)
{
    const book_cell_type c = book_cell(n);
    const platform::Pixmap backdrop = platform::load_pixmap(content_dir() + book_backdrop);
    platform::set_font(app.font_tahoma72);
    const std::string number = std::to_string(n);
    const int tw = platform::text_width(number), th = platform::text_height(number);
    const int nx = c.x + 126 - tw / 2, ny = c.y + 94 - th / 2;
    const int caption_top = caption_y - th / 2 - 2, caption_bottom = caption_y + th / 2 + 2;
    const std::vector<unsigned> screen = platform::read_back_buffer(c.x, c.y, book_cell_width + 1,
                                                                    book_cell_height + 1);
    int stray = 0, lighter = 0, outline = 0;
    for (int dy = 0; dy <= book_cell_height; ++dy)
        for (int dx = 0; dx <= book_cell_width; ++dx) {
            const int x = c.x + dx, y = c.y + dy;
            const unsigned got = screen[static_cast<size_t>(dy * (book_cell_width + 1) + dx)] & 0xFFFFFFu;
            const unsigned under = platform::pixmap_pixel(backdrop, x, y) & 0xFFFFFFu;
            const bool under_caption = y >= caption_top && y <= caption_bottom;
            if (dx == 0 || dy == 0 || dx == book_cell_width || dy == book_cell_height) {
                outline += got == 0xFFFFFFu || under_caption ? 1 : 0;
            } else if (x >= nx && x < nx + tw + 2 && y >= ny && y < ny + th + 2) {
                lighter += static_cast<int>((got & 255) + ((got >> 8) & 255)) >
                                   static_cast<int>((under & 255) + ((under >> 8) & 255) + 40)
                               ? 1
                               : 0;
            } else if (!under_caption && colour_distance(got, under) > 6) {
                ++stray;
            }
        }
    EXPECT_EQ(outline, 2 * (book_cell_width + book_cell_height)) << "cell " << n << "'s outline";
    EXPECT_GT(lighter, 150) << "cell " << n << "'s faint number";
    EXPECT_EQ(stray, 0) << "cell " << n << " shows something besides its number";
}
