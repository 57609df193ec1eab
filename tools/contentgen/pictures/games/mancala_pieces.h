#pragma once
#include <array>

#include "raster/canvas.h"
#include "raster/color.h"

// The small mancala pictures that the game tints and places itself.
canvas paint_ball();         // light grey glossy sphere, multiplied by the ball colour
canvas paint_ball_shadow();  // soft dark round shadow, drawn 3 px right and down
canvas paint_dish_disc();    // a pit's opening in white: its clickable shape and capture light
canvas paint_store_glow();   // white glow filling a store's opening (tinted orange by the game)
canvas paint_wizard_ring();  // the Wizard's violet magic ring on the rim of his chosen pit

// The 22 ball colours, slots 0..21 for colours 1..22.
const std::array<color, 22>& ball_colours();
// 220 × 20: one 10-pixel stripe per ball colour.
canvas paint_rainbow();

// Draws a ball and its shadow centred at (x, y) the way the game does: both pictures
// multiplied by the ball colour, the shadow 3 pixels right and down.
void draw_tinted_ball(canvas& dst, const canvas& ball, const canvas& shadow, float x, float y, color tint);
