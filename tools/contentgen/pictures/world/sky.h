#pragma once
#include <cstdint>

#include "raster/canvas.h"
#include "raster/color.h"

// The evening sky of the island: peach at the horizon, blue overhead, soft clouds lit from the
// low sun. One description serves every outdoor picture, so all views share the same light.
struct sky_type {
    float horizon = 340;  // y of the sea horizon
    float sun_x = 1354;   // sun position in picture (or panorama) coordinates
    float sun_y = 190;
    float period = 0;       // width of a full turn for a panorama, 0 for a single view
    float streaks = 1;      // amount of high thin cloud, 0..1.5
    float sun_visible = 1;  // 0 hides the disc (sun out of view or behind something)
    uint32_t seed = 11;
};

// The sky with the sun and faint high streaks of cloud.
color sky_color(const sky_type& s, float x, float y);
// The clear sky gradient only (no clouds): cheap, for reflections and haze.
color sky_gradient(const sky_type& s, float x, float y);
// Paints soft heaped clouds over the sky of a picture (or strip): `count` clouds spread over
// the columns x0..x1, their bases between rows y_low and y_high, lit from the sun.
void paint_clouds(canvas& c, const sky_type& s, float x0, float x1, float y_high, float y_low, int count, float size,
                  uint32_t seed);
