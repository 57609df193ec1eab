/*
 * Runs the scene painters and saves each finished canvas below the given output folder. Numbered
 * scenes go through save_scene, which builds the file name from the scene number; the box hotspot
 * and the backdrops are saved directly under fixed names.
 */
#include "generate_world.h"

#include <string>

#include "backdrops.h"
#include "number_box.h"
#include "panorama.h"
#include "plaza_scene.h"
#include "raster/io.h"
#include "woods_scenes.h"

namespace {

void save_scene(const canvas& c, const std::filesystem::path& out, int number)
{
    save_jpeg(c, out / "scene" / (std::to_string(number) + ".jpg"));
}

}  // namespace

void write_panorama_scenes(const std::filesystem::path& out)
{
    const auto views = paint_panorama();
    // Pictures and numbers are paired by index alone, so panorama_scenes must follow the order of
    // the views and hold at least as many entries.
    for (size_t i = 0; i < views.size(); ++i)
        save_scene(views[i], out, panorama_scenes[i]);
}

void write_plaza_scene(const std::filesystem::path& out) { save_scene(paint_plaza_scene(), out, 4); }

void write_woods_scenes(const std::filesystem::path& out)
{
    save_scene(paint_fork_scene(), out, 5);
    save_scene(paint_stump_scene(), out, 6);
    save_scene(paint_fallen_tree_scene(), out, 7);
}

void write_number_box(const std::filesystem::path& out)
{
    save_scene(paint_open_box_scene(), out, 93);
    save_png(paint_closed_box(), out / "hotspot" / "mancala.png", {.masked = true});
}

void write_backdrops(const std::filesystem::path& out)
{
    save_png(paint_title_backdrop(), out / "images" / "title" / "bgd.png", {.alpha = false});
    save_jpeg(paint_book_backdrop(), out / "images" / "book" / "bgd.jpg");
}
