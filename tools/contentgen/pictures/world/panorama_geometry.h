#pragma once
#include "paint_kit.h"
#include "sky.h"

// Where things lie along the beach panorama: one strip of six views, x in strip pixels.
inline constexpr int view_w = 1024;
inline constexpr int view_h = 768;
inline constexpr int strip_w = view_w * 6;

// First strip column of a view (0 = scene 32 … 5 = scene 37).
inline constexpr int view_x(int view) { return view * view_w; }

// The same low sun for every view: ahead-left while looking out to sea.
inline sky_type panorama_sky()
{
    sky_type sky;
    sky.period = strip_w;
    sky.sun_x = view_x(1) + 300;
    sky.sun_y = 196;
    return sky;
}

// The strip is one full turn: each column is a heading.
inline constexpr ground_frame_type panorama_frame{strip_w, 0, 887};

// Standing on the beach; from the cliff top the sea lies much further below the eye.
inline constexpr ground_view_type beach_view{340, 887, 1.6f};
inline constexpr ground_view_type cliff_view{340, 887, 28.0f};

// Waterline row along the strip: far off to the left (along the shore), close ahead at the sea
// view, bending away behind the rocks towards the dunes; from the cliff path the sea fills the
// view below the horizon.
inline constexpr point_type shore_points[] = {{0, 341},    {250, 343},  {520, 352},  {800, 392},  {1024, 450},
                                              {1300, 478}, {1650, 470}, {2048, 486}, {2400, 494}, {2750, 470},
                                              {3050, 410}, {3300, 356}, {3500, 342}, {5000, 342}};

// Strip columns from which the sea is seen from the cliff top, down to the bottom of the view.
inline constexpr float cliff_sea_from = 5150;

inline float shore_row(float x) { return x >= cliff_sea_from ? 900.0f : curve_at(shore_points, 14, x); }
