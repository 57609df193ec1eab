#pragma once
#include "paint.h"

// The Wizard: round and friendly, with a starry pointed hat, a long beard, a robe and a staff.
// His design is 370 × 650 units, feet on the ground at the bottom.
constexpr int wizard_design_w = 370, wizard_design_h = 650;

struct wizard_look_type {
    bool staff_and_arms = true;  // the portrait leaves them out
};
void draw_wizard(canvas& c, const place_type& p, const wizard_look_type& look);
