// Pictures whose pixels are hit-tested: a hotspot picture (scene 6's number box, masked), the quit
// question (no flags) and the pointer's hit probe. Each is loaded, tested against the pointer at
// its corners and middle, and used by a scene pass with the pointer on it and a click.
#include "harness.h"

#include "core/helpers.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/drawing/draw.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "world/scene_model.h"

namespace {

constexpr int hotspot = 1;  // scene 6's number box

// The pointer's hit test at the picture's corners and middle.
void poke(const platform::Image& picture, int x, int y)
{
    const int w = platform::image_width(picture), h = platform::image_height(picture);
    for (int px : {x, x + w / 2, x + w - 1})
        for (int py : {y, y + h / 2, y + h - 1}) {
            platform::sim_move_pointer(px, py);
            over_picture(picture, x, y, 0);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const scene_model_state in_scene_6 = [] {
        fuzz::start_game();
        go_to_scene(6);
        return scene_model;
    }();
    fuzz::reset_game();
    scene_model = in_scene_6;
    app.scene_no = 6;
    app.screen = "scene";
    const std::string file = fuzz::save_dir() + "picture";
    fuzz::write_file(file, data, size);
    fuzz::run_game([&file] {
        const hotspot_type& h = world.hotspots[hotspot];
        const platform::Image masked = platform::load_image(file);
        const platform::Image plain = platform::load_image(file, 0);
        platform::draw_image(plain, 376, 327);
        world.hotspots[hotspot].img = masked;
        poke(masked, h.x1, h.y1);
        fuzz::pass_at(h.x1 + 10, h.y1 + 10, true);
        fuzz::reset_game();
        scene_model = in_scene_6;
        app.scene_no = 6;
        app.screen = "scene";
        if (plain)
            app.hit_mask = plain;
        poke(world.hotspots[hotspot].img, h.x1, h.y1);
        fuzz::pass_at(h.x1 + 10, h.y1 + 10, true);
    });
    return 0;
}
