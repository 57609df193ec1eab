#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "paint_kit.h"
#include "raster/canvas.h"

// Inside the wood: a deep, hazy backdrop of leaves and far trunks, a floor of leaf litter and
// moss with paths through it, trees at every distance, ferns, and the evening sun slanting in
// from the left in shafts.
struct forest_type {
    ground_view_type view{330, 887, 1.6f};
    float centre_x = 512;  // the column straight ahead
    float glow_x = 512;    // where the far light between the trees is brightest
    uint32_t seed = 1;
};

// One path: its middle (metres to the side of straight ahead) at each distance, and its half width.
struct forest_path_type {
    std::function<float(float depth)> middle;
    float half_width = 0.7f;
    float from = 2.0f, to = 40.0f;  // distances it runs between
};

struct forest_tree_type {
    float lateral = 0, depth = 10;  // metres
    float width = 0.5f;             // trunk width at the foot, metres
    float lean = 0;                 // pixels of lean per pixel of height
};

struct light_shaft_type {
    float x = 0;       // column where the shaft meets the top of the picture
    float width = 40;  // pixels across
    float strength = 0.2f;
};

void paint_forest_backdrop(canvas& c, const forest_type& f);
void paint_forest_floor(canvas& c, const forest_type& f, const std::vector<forest_path_type>& paths);
// Trees are drawn far to near; their crowns merge into the canopy overhead.
void paint_forest_trees(canvas& c, const forest_type& f, std::vector<forest_tree_type> trees);
void paint_canopy(canvas& c, const forest_type& f, float bottom);
void paint_light_shafts(canvas& c, const forest_type& f, const std::vector<light_shaft_type>& shafts);
// A fern rooted at (x, y), fronds arching out `size` pixels.
void paint_fern(canvas& c, float x, float y, float size, uint32_t seed);
// Column of a ground point and its row.
float forest_column(const forest_type& f, float lateral, float depth);
