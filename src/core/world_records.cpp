/*
 * Copies the compiled-in rows for games, puzzles, scenes, arrows and hotspots into the global
 * world and loads their pictures from app.data_dir, which must be set first. Slots count from 1,
 * so a 0 in a scene's hotspot fields means none. load_scenes resets the scene records in which
 * add_hotspot then notes its slot numbers, so scenes have to be filled before hotspots.
 */
#include "core/world_records.h"

#include <cstdio>

#include "core/helpers.h"
#include "core/state.h"
#include "platform/pictures/image.h"

world_records world;

namespace {

// A record of the next free hotspot slot, attached to its scene; null when the slots are full.
hotspot_type* add_hotspot(int& count, int scene)
{
    // count is the last slot in use. With 40 slots, a count of 38 still gives slot 39, while a
    // count of 39 is refused.
    if (count + 1 >= static_cast<int>(world.hotspots.size()))
        return nullptr;
    const int i = ++count;
    hotspot_type& h = world.hotspots[i];
    // Cleared first, so that nothing from an earlier load stays in the slot.
    h = hotspot_type{};
    h.scene = scene;
    scene_type& owner = world.scenes[scene];
    // The scene's first hotspot goes into hotspot1 and a later one into hotspot2, in the order of
    // the rows.
    if (owner.hotspot1 == 0)
        owner.hotspot1 = i;
    else
        owner.hotspot2 = i;
    return &h;
}

// A hotspot with a picture and no far corner takes its rectangle from the picture's size.
void load_hotspot_picture(hotspot_type& h)
{
    if (h.img_file.empty())
        return;
    const std::string path = app.data_dir + "hotspot/" + h.img_file + ".png";
    std::string refusal;
    h.img = platform::load_image(path, platform::image_default, &refusal);
    // Not drawn, as a missing picture is not, but a picture that is there is worth a word.
    if (!h.img && !refusal.empty())
        std::fprintf(stderr, "%s: %s; its hotspot works without it\n", window_title,
                     picture_error(path, refusal).c_str());
    // An x2 of 0 stands for no far corner, and y2 is then replaced too. With x1 = 300 and a
    // picture 40 wide, x2 becomes 340.
    if (h.x2 == 0) {
        h.x2 = h.x1 + platform::image_width(h.img);
        h.y2 = h.y1 + platform::image_height(h.img);
    }
}

}  // namespace

void load_games(std::span<const minigame_type> rows)
{
    int i = 0;
    for (const minigame_type& row : rows) {
        if (row.kind != minigame_kind::game)
            continue;
        // i goes up for game rows alone, as the others are skipped above, so a game's slot is its
        // place among the games and not its row number.
        if (++i > max_games || *row.name == '\0')
            break;
        games_type& g = world.games[i];
        g = games_type{};
        g.name = row.name;
        g.img = platform::load_image(app.data_dir + "images/game_book/" + g.name + ".png", 0);
        g.clue = platform::load_image(app.data_dir + "images/game_book/clues/" + g.name + ".png", 0);
        g.puzzle = row.puzzle;
    }
}

void load_puzzles(std::span<const minigame_type> rows)
{
    int i = 0;
    for (const minigame_type& row : rows) {
        if (row.kind != minigame_kind::puzzle)
            continue;
        if (++i > max_puzzles)
            break;
        puzzle_type& p = world.puzzles[i];
        p = puzzle_type{};
        p.name = row.name;
        p.scene = row.scene;
        p.img = platform::load_image(app.data_dir + "images/puzzle_book/" + p.name + ".png", 0);
    }
}

void load_scenes(std::span<const scene_row> rows)
{
    for (const scene_row& row : rows) {
        // row.n picks the slot, so the rows may come in any order but their numbers must fit the
        // array.
        scene_type& s = world.scenes[row.n];
        s = scene_type{};
        s.f = row.f;
        s.b = row.b;
        s.l = row.l;
        s.r = row.r;
    }
}

void load_arrows(std::span<const arrow_row, 4> rows)
{
    for (int i = 1; i <= 4; ++i) {
        const arrow_row& row = rows[i - 1];
        arrow_type& a = world.arrows[i];
        a = arrow_type{};
        a.n = row.n;
        a.x1 = row.x1;
        // Both y values move by the same amount, so the arrow's height stays as the table gives
        // it.
        a.y1 = row.y1 + arrow_stored_above;
        a.x2 = row.x2;
        a.y2 = row.y2 + arrow_stored_above;
        a.img = platform::load_image(app.data_dir + "images/" + a.n + ".png");
    }
}

void load_hotspots(std::span<const hotspot_row> rows, std::span<const minigame_type> games)
{
    // One count runs through both loops, so the games' ways in take the slots after the world's
    // own hotspots. Once the slots are full, the remaining rows are left out.
    int count = 0;
    for (const hotspot_row& row : rows) {
        hotspot_type* h = add_hotspot(count, row.scene);
        if (!h)
            return;
        h->img_file = row.img_file;
        h->x1 = row.x1;
        h->y1 = row.y1;
        h->x2 = row.x2;
        h->y2 = row.y2;
        h->new_scene = row.new_scene;
        h->game = row.game;
        h->visible = row.visible;
        load_hotspot_picture(*h);
    }
    for (const minigame_type& m : games) {
        // A scene of 0 marks a game that has no way in of its own.
        if (m.kind != minigame_kind::game || m.way_in.scene == 0)
            continue;
        hotspot_type* h = add_hotspot(count, m.way_in.scene);
        if (!h)
            return;
        h->img_file = m.way_in.img_file;
        h->x1 = m.way_in.x1;
        h->y1 = m.way_in.y1;
        h->x2 = m.way_in.x2;
        h->y2 = m.way_in.y2;
        h->game = m.name;
        h->visible = 1;
        load_hotspot_picture(*h);
    }
}

void load_content_tables()
{
    load_games(minigames());
    load_puzzles(minigames());
    load_scenes(scene_table);
    load_arrows(arrow_table);
    load_hotspots(hotspot_table, minigames());
}
