#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/content_tables.h"
#include "core/minigames.h"
#include "core/state.h"
#include "core/world_records.h"
#include "layout/icons.h"
#include "layout/jigsaw.h"
#include "layout/mancala.h"
#include "platform/pictures/image.h"
#include "support/game/game_fixture.h"

namespace {

class content_tables : public game_test {};

struct scene_row {
    int n, f, b, l, r, hotspot1, hotspot2;
};

TEST_F(content_tables, start_up_fills_the_records_with_the_table_values)
{
    load_content_tables();

    const scene_row scenes[] = {
        {4, 5, 36, 0, 0, 0, 0},   {5, 7, 4, 6, 0, 0, 0},    {6, 0, 0, 0, 5, 1, 0},    {32, 0, 0, 0, 33, 0, 0},
        {33, 0, 0, 32, 34, 0, 0}, {34, 0, 0, 33, 35, 0, 0}, {35, 0, 0, 34, 36, 0, 0}, {36, 4, 0, 35, 37, 0, 0},
        {37, 0, 0, 36, 0, 0, 0},  {7, 0, 5, 0, 0, 0, 0},    {93, 0, 0, 0, 0, 2, 0},
    };
    int listed = 0;
    for (const scene_row& s : scenes) {
        const scene_type& got = world.scenes[s.n];
        EXPECT_EQ(got.f, s.f) << "scene " << s.n;
        EXPECT_EQ(got.b, s.b) << "scene " << s.n;
        EXPECT_EQ(got.l, s.l) << "scene " << s.n;
        EXPECT_EQ(got.r, s.r) << "scene " << s.n;
        EXPECT_EQ(got.hotspot1, s.hotspot1) << "scene " << s.n;
        EXPECT_EQ(got.hotspot2, s.hotspot2) << "scene " << s.n;
        ++listed;
    }
    // No other scene has a link.
    int linked = 0;
    for (const scene_type& s : world.scenes)
        linked += (s.f || s.b || s.l || s.r || s.hotspot1) ? 1 : 0;
    EXPECT_EQ(linked, listed);

    struct arrow_row {
        const char* n;
        int x1, y1, x2, y2;
    };
    const arrow_row arrows[] = {{"", 0, 0, 0, 0},
                                {"up", 850, 525, 911, 607},
                                {"down", 873, 651, 934, 754},
                                {"left", 777, 596, 883, 655},
                                {"right", 912, 599, 1018, 658}};
    for (int i = 1; i <= 4; ++i) {
        const arrow_type& a = world.arrows[i];
        EXPECT_EQ(a.n, arrows[i].n);
        EXPECT_EQ(a.x1, arrows[i].x1) << a.n;
        EXPECT_EQ(a.y1, arrows[i].y1) << a.n;
        EXPECT_EQ(a.x2, arrows[i].x2) << a.n;
        EXPECT_EQ(a.y2, arrows[i].y2) << a.n;
        EXPECT_TRUE(a.img) << "images/" << a.n << ".png";
    }

    const hotspot_type& box = world.hotspots[1];
    EXPECT_EQ(box.scene, 6);
    EXPECT_EQ(box.img_file, "mancala");
    EXPECT_TRUE(box.img);
    EXPECT_EQ(box.x1, 213);
    EXPECT_EQ(box.y1, 605);
    EXPECT_EQ(box.x2, 331);
    EXPECT_EQ(box.y2, 678);
    EXPECT_EQ(box.new_scene, 93);
    EXPECT_EQ(box.game, "");
    EXPECT_EQ(box.visible, 1);
    const hotspot_type& board = world.hotspots[2];
    EXPECT_EQ(board.scene, 93);
    EXPECT_EQ(board.img_file, "");
    EXPECT_FALSE(board.img);
    EXPECT_EQ(board.x1, 268);
    EXPECT_EQ(board.y1, 450);
    EXPECT_EQ(board.x2, 786);
    EXPECT_EQ(board.y2, 655);
    EXPECT_EQ(board.new_scene, 0);
    EXPECT_EQ(board.game, "mancala");
    EXPECT_EQ(board.visible, 1);
    EXPECT_EQ(world.hotspots[3].scene, 0);

    EXPECT_EQ(world.games[1].name, "mancala");
    EXPECT_EQ(world.games[1].puzzle, "hexagon2");
    EXPECT_EQ(world.games[1].state, 0);
    EXPECT_TRUE(world.games[1].img);
    EXPECT_TRUE(world.games[1].clue);
    EXPECT_EQ(world.games[2].name, "");
    EXPECT_EQ(world.puzzles[1].name, "hexagon2");
    EXPECT_EQ(world.puzzles[1].scene, 4);
    EXPECT_TRUE(world.puzzles[1].img);
    EXPECT_EQ(world.puzzles[1].found + world.puzzles[1].solved + world.puzzles[1].finale, 0);
}

TEST_F(content_tables, the_mini_game_tables_hold_their_values)
{
    const int offsets[] = {0,   0,  31,  0,   15, 26,  -15, 26, -31, 0,   -15, -26, 15, -26,
                           0,   51, 0,   -51, 30, 52,  -30, 52, -30, -52, 30,  -52, 15, 77,
                           -15, 77, -15, -77, 15, -77, 44,  25, -44, 25,  -44, -25, 44, -25};
    ASSERT_EQ(ball_offset_table.size() * 2, std::size(offsets));
    for (size_t k = 0; k < ball_offset_table.size(); ++k) {
        EXPECT_EQ(ball_offset_table[k].dx, offsets[2 * k]) << "place " << k + 1;
        EXPECT_EQ(ball_offset_table[k].dy, offsets[2 * k + 1]) << "place " << k + 1;
    }

    const minigame_type* mancala_row = find_minigame(minigame_kind::game, "mancala");
    ASSERT_TRUE(mancala_row);
    EXPECT_STREQ(mancala_row->reward.screen, "mancala_magic");
    EXPECT_STREQ(mancala_row->reward.music, "mo-ps-01");

    // Eleven neighbour lists, each ended by a 0; list 6 is the longest.
    std::vector<int> lengths;
    for (const neighbour_list_type& list : jigsaw_neighbours)
        lengths.push_back(static_cast<int>(std::ranges::find(list.pieces, 0) - list.pieces.begin()));
    EXPECT_EQ(lengths, (std::vector<int>{5, 9, 9, 5, 11, 13, 11, 5, 9, 9, 5}));

    EXPECT_EQ(icon_spots[0].y2, 314);
    EXPECT_STREQ(icon_spots[0].name, "Quarm");
    EXPECT_EQ(icon_spots[0].glow_x, 141);
    EXPECT_EQ(icon_spots[0].glow_y, 1);
}

TEST_F(content_tables, an_empty_game_name_ends_the_game_table)
{
    const minigame_type rows[] = {
        {.kind = minigame_kind::game, .name = "first", .puzzle = "p1"},
        {.kind = minigame_kind::puzzle, .name = "a puzzle between"},
        {.kind = minigame_kind::game, .name = ""},
        {.kind = minigame_kind::game, .name = "third", .puzzle = "p3"},
    };
    load_games(rows);
    EXPECT_EQ(world.games[1].name, "first");
    EXPECT_EQ(world.games[1].puzzle, "p1");
    EXPECT_EQ(world.games[2].name, "");
    EXPECT_EQ(world.games[3].name, "");
}

TEST_F(content_tables, a_third_hotspot_replaces_the_second_and_sizes_come_from_pictures)
{
    const int box_w = platform::image_width(platform::load_image(app.data_dir + "hotspot/mancala.png"));
    const int box_h = platform::image_height(platform::load_image(app.data_dir + "hotspot/mancala.png"));
    ASSERT_GT(box_w, 0);
    const hotspot_row rows[] = {
        {8, "mancala", 10, 20, 0, 0, 9, "", 1},    // x2 0: the picture's size
        {8, "mancala", 10, 20, 15, 25, 9, "", 1},  // x2 given: kept
    };
    // A game's way in follows the world's hotspots: here a third in scene 8.
    const minigame_type games[] = {{.kind = minigame_kind::game, .name = "mancala", .way_in = {8, 1, 2, 3, 4}}};
    load_hotspots(rows, games);
    EXPECT_EQ(world.hotspots[1].x2, 10 + box_w);
    EXPECT_EQ(world.hotspots[1].y2, 20 + box_h);
    EXPECT_EQ(world.hotspots[2].x2, 15);
    EXPECT_EQ(world.hotspots[2].y2, 25);
    EXPECT_EQ(world.scenes[8].hotspot1, 1);
    EXPECT_EQ(world.scenes[8].hotspot2, 3);
    EXPECT_EQ(world.hotspots[3].game, "mancala");
    EXPECT_EQ(world.hotspots[3].new_scene, 0);
    EXPECT_EQ(world.hotspots[3].x2, 3);
    EXPECT_EQ(world.hotspots[3].visible, 1);
}

}  // namespace
