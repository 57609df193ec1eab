#include "notice_panel.h"

#include "layout/pages.h"
#include "raster/io.h"
#include "raster/shapes.h"

namespace {

// The page puts the panel half a line below its top (y 190 + 20), centred on the 1024-pixel
// screen; it ends above the books' caption round y 545. The notice's lines run from y 230 to 470.
constexpr int picture_top = demo_page_top + demo_line_height / 2, screen_w = demo_page_width;
constexpr float panel_x0 = 84, panel_y0 = 214, panel_x1 = 940, panel_y1 = 486, panel_radius = 18;
constexpr float feather = 6;
constexpr int picture_w = 872, picture_h = 290;

}  // namespace

void write_notice_panel(const std::filesystem::path& out)
{
    // Screen coordinates of the picture's top-left corner as the page places it.
    const float left = (screen_w - picture_w) / 2.0f, top = picture_top;
    canvas c = make_canvas(picture_w, picture_h);
    auto panel = [=](float x, float y) {
        return sd_box(x + left, y + top, panel_x0, panel_y0, panel_x1, panel_y1, panel_radius);
    };
    fill_sdf_soft(c, panel, rgb(16, 14, 42, 0.84f), feather, 0, 0, picture_w - 1, picture_h - 1);
    // A faint warm line just inside the edge gives the panel a finished rim.
    fill_sdf(
        c, [=](float x, float y) { return std::abs(panel(x, y) + 5) - 0.7f; }, rgb(214, 184, 112, 0.35f), 0, 0,
        picture_w - 1, picture_h - 1);
    save_png(c, out / notice_panel_file, {.masked = true});
}
