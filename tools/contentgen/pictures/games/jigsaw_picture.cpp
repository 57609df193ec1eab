#include "jigsaw_picture.h"

#include "jigsaw_layout.h"

namespace {

// Picture pixels to the metre: a jigsaw hexagon is a mosaic hexagon.
float pixels_per_metre() { return jigsaw_layout().hex_radius / plaza_hex_radius; }

}  // namespace

plaza_point_type jigsaw_ground_point(float x, float y)
{
    // Hexagon 6, the middle one, lies on the plaza's centre; the picture's top is the far side.
    const vec2 middle = jigsaw_layout().hex_centre[6];
    const float k = pixels_per_metre();
    return {(x - middle.x) / k, -(y - middle.y) / k};
}

canvas paint_jigsaw_picture()
{
    canvas c = make_canvas(jigsaw_width, jigsaw_height);
    // Four samples a pixel, each seeing the floor over half a pixel, so the joints stay smooth.
    const float footprint = 0.5f / pixels_per_metre();
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            color acc{};
            for (int s = 0; s < 4; ++s) {
                const plaza_point_type g = jigsaw_ground_point(x + 0.25f + 0.5f * (s & 1),
                                                               y + 0.25f + 0.5f * static_cast<float>(s >> 1));
                float cover = 0;
                const color k = plaza_floor(g.u, g.v, footprint, cover);
                acc = {acc.r + k.r / 4, acc.g + k.g / 4, acc.b + k.b / 4, 1};
            }
            set_pixel(c, x, y, acc);
        }
    return c;
}
