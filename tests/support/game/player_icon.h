#pragma once
#include <string>

#include "core/state.h"
#include "platform/display/display.h"
#include "platform/pictures/image.h"
#include "platform/pictures/pixmap.h"

// The player's corner icon for tests, placed where the icon screen puts it.
inline void give_player_icon(const std::string& name)
{
    icon_type& icon = app.player_icon;
    icon.name = name;
    icon.img = platform::load_image(app.data_dir + "images/icons/small/" + name + ".png");
    icon.x1 = 10;
    icon.x2 = 10 + platform::image_width(icon.img);
    icon.y1 = platform::graphics_height() - platform::image_height(icon.img) - 10;
    icon.y2 = icon.y1 + platform::image_height(icon.img);
}

// A screen point on an opaque pixel of the corner icon, searched from the icon's middle.
inline bool find_corner_icon_pixel(int& x, int& y)
{
    const platform::Pixmap pix = platform::load_pixmap(app.data_dir + "images/icons/small/" + app.player_icon.name +
                                                       ".png");
    const int w = platform::pixmap_width(pix), h = platform::pixmap_height(pix);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const int px = (w / 2 + dx) % w, py = (h / 2 + dy) % h;
            const unsigned p = platform::pixmap_pixel(pix, px, py);
            if ((p >> 24) == 255 && (p & 0xFFFFFF) != 0) {
                x = app.player_icon.x1 + px;
                y = app.player_icon.y1 + py;
                return true;
            }
        }
    return false;
}
