/*
 * Keeps the current scene's picture and moves the player from scene to scene. A move stores the
 * picture and the new number, then looks that number up among the puzzles, and an unsolved one
 * found there takes over the screen. The puzzle lookups walk the list from 1 and stop at the first
 * unnamed entry.
 */
#include "world/scene_model.h"

#include "core/content_tables.h"
#include "core/helpers.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "platform/pictures/image.h"
#include "presentation/sound.h"

scene_model_state scene_model;

platform::Image load_scene_picture(int n)
{
    const std::string name = "scene/" + std::to_string(n) + ".jpg";
    // Scene numbers index the scene table: a number outside it (say from a damaged save) can have
    // no scene, whatever pictures lie in the folder.
    platform::Image img;
    std::string refusal;
    // Scene numbers start at 1, so with 10 entries in world.scenes the numbers 1 to 9 are
    // accepted.
    if (n >= 1 && n < static_cast<int>(world.scenes.size()))
        img = platform::load_image(app.data_dir + name, 0, &refusal);
    if (!img)
        fatal_error(picture_error(name, refusal, "can't find "));
    return img;
}

void go_to_scene(int n) { go_to_scene(n, load_scene_picture(n)); }

void go_to_scene(int n, const platform::Image& picture)
{
    scene_model.scene_image = picture;
    // The old number must be saved before it is overwritten, and puzzle_at_scene reads
    // app.scene_no, so it has to come after both assignments.
    app.previous_scene = app.scene_no;
    app.scene_no = n;
    const std::string p = puzzle_at_scene();
    if (!p.empty() && puzzle_solved(p) == 0) {
        app.screen = screen::puzzle;
        app.puzzle_name = p;
        app.menu_return = screen::scene;
    }
    if (app.previous_scene == number_box_close_up && app.scene_no == number_box_scene)
        play_effect("number_box", "wav");
}

std::string puzzle_at_scene()
{
    for (int i = 1; i <= puzzle_count() && !world.puzzles[i].name.empty(); ++i)
        if (world.puzzles[i].scene == app.scene_no)
            return world.puzzles[i].name;
    return "";
}

// A name that is not in the list gives 0, the same answer as an unsolved puzzle.
int puzzle_solved(const std::string& name)
{
    for (int i = 1; i <= puzzle_count() && !world.puzzles[i].name.empty(); ++i)
        if (world.puzzles[i].name == name)
            return world.puzzles[i].solved;
    return 0;
}

void clear_finale(const std::string& name)
{
    for (int i = 1; i <= puzzle_count() && !world.puzzles[i].name.empty(); ++i)
        if (world.puzzles[i].name == name) {
            world.puzzles[i].finale = 0;
            return;
        }
}
