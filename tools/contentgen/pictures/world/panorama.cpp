/*
 * Fills one full-turn strip with sky, sea and beach, paints clouds, land, dunes and props over it,
 * then cuts it into six views. Later painters cover earlier ones, so the order of the calls
 * matters.
 */
#include "panorama.h"

#include "panorama_dunes.h"
#include "panorama_geometry.h"
#include "panorama_inland.h"
#include "panorama_land.h"
#include "panorama_props.h"
#include "sea_shore.h"

std::array<canvas, 6> paint_panorama()
{
    const sky_type sky = panorama_sky();
    canvas strip = make_canvas(strip_w, view_h);
    paint_opaque(strip, 0, view_h - 1, [&](float x, float y) {
        if (y < beach_view.horizon)
            return sky_color(sky, x, y);
        // From column 5150 on this is 900, past the last row 767, so below the horizon only sea is
        // painted there.
        const float shore = shore_row(x);
        const ground_view_type& view = x >= cliff_sea_from ? cliff_view : beach_view;
        if (y < shore)
            return sea_color(sky, view, panorama_frame, x, y, shore, 101u);
        return beach_color(sky, view, panorama_frame, x, y, shore, 202u);
    });
    paint_clouds(strip, sky, 0, strip_w, 70, 290, 15, 440, 303u);
    paint_far_land(strip, sky);
    paint_near_land(strip);
    paint_dunes(strip, sky);
    paint_beach_props(strip);
    paint_inland(strip, sky);
    std::array<canvas, 6> views;
    for (int i = 0; i < 6; ++i)
        views[i] = crop(strip, view_x(i), 0, view_w, view_h);
    return views;
}
