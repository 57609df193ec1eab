/*
 * Samples 22 evenly spaced pixels from the top row of a picture into the ball colour table.
 */
#include "games/mancala/palette.h"

#include "core/state.h"
#include "platform/pictures/pixmap.h"

std::array<palette_color, 23> build_rainbow_palette()
{
    std::array<palette_color, 23> palette{};
    const platform::Pixmap strip = platform::load_pixmap(app.data_dir + "images/rainbow.bmp");
    if (!strip)
        return palette;
    // Whole division: a strip 660 wide gives 30, so entry 1 reads x 0 and entry 22 reads x 630.
    const int step = platform::pixmap_width(strip) / 22;
    for (int j = 1; j <= 22; ++j) {
        const unsigned argb = platform::pixmap_pixel(strip, (j - 1) * step, 0);
        palette[j] = {static_cast<unsigned char>((argb >> 16) & 0xff), static_cast<unsigned char>((argb >> 8) & 0xff),
                      static_cast<unsigned char>(argb & 0xff)};
    }
    return palette;
}
