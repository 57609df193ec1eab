#include "core/world_records.h"

#include "core/state.h"
#include "platform/image.h"

world_records world;

void load_games(table_reader& r, int count)
{
    for (int i = 1; i <= count; ++i) {
        const std::string name = read_string(r);
        if (name.empty())
            break;
        games_type& g = world.games[i];
        g = games_type{};
        g.name = name;
        g.img = platform::load_image(app.data_dir + "images/game_book/" + name + ".png", 0);
        g.clue = platform::load_image(app.data_dir + "images/game_book/clues/" + name + ".png", 0);
        g.puzzle = read_string(r);
    }
}

void load_puzzles(table_reader& r, int count)
{
    for (int i = 1; i <= count; ++i) {
        puzzle_type& p = world.puzzles[i];
        p = puzzle_type{};
        p.name = read_string(r);
        p.scene = read_int(r);
        p.img = platform::load_image(app.data_dir + "images/puzzle_book/" + p.name + ".png", 0);
    }
}

void load_scenes(table_reader& r)
{
    while (true) {
        const int n = read_int(r);
        if (n == 0)
            break;
        scene_type& s = world.scenes[n];
        s = scene_type{};
        s.f = read_int(r);
        s.b = read_int(r);
        s.l = read_int(r);
        s.r = read_int(r);
    }
}

void load_arrows(table_reader& r)
{
    for (int i = 1; i <= 4; ++i) {
        arrow_type& a = world.arrows[i];
        a = arrow_type{};
        a.n = read_string(r);
        a.x1 = read_int(r);
        a.y1 = read_int(r) + 20;
        a.x2 = read_int(r);
        a.y2 = read_int(r) + 20;
        a.img = platform::load_image(app.data_dir + "images/" + a.n + ".png");
    }
}

void load_hotspots(table_reader& r)
{
    int i = 0;
    while (true) {
        const int s = read_int(r);
        if (s == 0)
            break;
        ++i;
        hotspot_type& h = world.hotspots[i];
        h = hotspot_type{};
        h.scene = s;
        h.img_file = read_string(r);
        h.x1 = read_int(r);
        h.y1 = read_int(r);
        h.x2 = read_int(r);
        h.y2 = read_int(r);
        h.new_scene = read_int(r);
        h.game = read_string(r);
        h.visible = read_int(r);
        if (!h.img_file.empty()) {
            h.img = platform::load_image(app.data_dir + "hotspot/" + h.img_file + ".png");
            if (h.x2 == 0) {
                h.x2 = h.x1 + platform::image_width(h.img);
                h.y2 = h.y1 + platform::image_height(h.img);
            }
        }
        scene_type& owner = world.scenes[s];
        if (owner.hotspot1 == 0)
            owner.hotspot1 = i;
        else
            owner.hotspot2 = i;
    }
}

void load_content_tables()
{
    table_reader r = restore_table(table_id::games);
    load_games(r, game_count);
    r = restore_table(table_id::puzzles);
    load_puzzles(r, puzzle_count);
    r = restore_table(table_id::scenes);
    load_scenes(r);
    r = restore_table(table_id::arrows);
    load_arrows(r);
    r = restore_table(table_id::hotspots);
    load_hotspots(r);
}
