#pragma once

// The balls as drawn inside the board: the resting ones under the board's rims, the travelling
// ones over them.
enum class ball_pass { resting, travelling };

void draw_balls(ball_pass pass);
// How far a ball at height y in a dish of `count` balls is drawn left of its place, so that a
// small cluster looks centred in its dish.
int centring_shift(float y, int count);
