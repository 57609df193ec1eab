/*
 * Checks the content tables in three ways: against the records the loaders fill from them, against
 * one another, and against the files in the content folder. Tests that call a loader go on to read
 * the global world, while the others walk the tables directly. The records count from 1 and the
 * tables from 0, so comparisons shift the index by one, except for scenes, whose record index is
 * the scene's own number. Checks for blank records rely on a world that holds nothing before the
 * loader runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/content_tables.h"
#include "core/minigames.h"
#include "core/screen_table.h"
#include "core/state.h"
#include "core/world_records.h"
#include "layout/icons.h"
#include "layout/jigsaw.h"
#include "layout/mancala.h"
#include "platform/pictures/image.h"
#include "screens/game_parts.h"
#include "support/game/game_fixture.h"

namespace {

class content_tables : public game_test {};

// Also answers for 0 and for numbers past the end, so it is the guard to call before scene_row_of.
bool in_scene_table(int n)
{
    return std::ranges::any_of(scene_table, [n](const scene_row& row) { return row.n == n; });
}

// The scenes a row's arrows lead to, in the order f, b, l, r. A 0 means no arrow and is dropped,
// but two arrows to one scene stay two entries, so the size counts arrows rather than distinct
// scenes.
std::vector<int> links_of(const scene_row& row)
{
    std::vector<int> links;
    for (int to : {row.f, row.b, row.l, row.r})
        if (to != 0)
            links.push_back(to);
    return links;
}

// The scene must be in the table: the result of the search is dereferenced without a look at
// whether it found anything. Callers ask in_scene_table first.
const scene_row& scene_row_of(int n) { return *std::ranges::find(scene_table, n, &scene_row::n); }

bool is_edge(int n) { return std::ranges::find(edge_scenes, n) != edge_scenes.end(); }

TEST_F(content_tables, start_up_fills_the_records_from_the_tables)
{
    load_content_tables();
    // Every slot is visited, slot 0 and the unused numbers included. One without a row is compared
    // with an empty row, so a link written to the wrong scene shows up as well.
    for (int n = 0; n < static_cast<int>(world.scenes.size()); ++n) {
        const scene_type& got = world.scenes[n];
        const scene_row want = in_scene_table(n) ? scene_row_of(n) : scene_row{};
        EXPECT_EQ(got.f, want.f) << "scene " << n;
        EXPECT_EQ(got.b, want.b) << "scene " << n;
        EXPECT_EQ(got.l, want.l) << "scene " << n;
        EXPECT_EQ(got.r, want.r) << "scene " << n;
    }
    // An arrow's rectangle is used 20 pixels below where it is stored.
    for (int i = 1; i <= 4; ++i) {
        // Arrow 4 comes from arrow_table[3]. Both y values move by the same 20, so the height of
        // the rectangle stays as the table has it.
        const arrow_type& a = world.arrows[i];
        const arrow_row& row = arrow_table[i - 1];
        EXPECT_EQ(a.n, row.n);
        EXPECT_EQ(a.x1, row.x1) << a.n;
        EXPECT_EQ(a.y1, row.y1 + 20) << a.n;
        EXPECT_EQ(a.x2, row.x2) << a.n;
        EXPECT_EQ(a.y2, row.y2 + 20) << a.n;
        EXPECT_TRUE(a.img) << "images/" << a.n << ".png";
    }
    // The world's hotspots, then the way in of each game that has one, in row order, each in its
    // scene's first free place.
    std::vector<hotspot_row> hotspots(hotspot_table.begin(), hotspot_table.end());
    // A way in with scene 0 means the game has none. The others are turned into rows with
    // new_scene 0, the game's name and visible 1, the form the loader is expected to give them.
    for (const minigame_type& m : minigames())
        if (m.kind == minigame_kind::game && m.way_in.scene != 0)
            hotspots.push_back(
                {m.way_in.scene, m.way_in.img_file, m.way_in.x1, m.way_in.y1, m.way_in.x2, m.way_in.y2, 0, m.name, 1});
    // Row k belongs in record k + 1: the first row in hotspots[1], and the first way in right
    // after the last row of the table.
    for (size_t k = 0; k < hotspots.size(); ++k) {
        const hotspot_type& got = world.hotspots[k + 1];
        const hotspot_row& want = hotspots[k];
        const int index = static_cast<int>(k + 1);
        EXPECT_EQ(got.scene, want.scene) << "hotspot " << index;
        EXPECT_EQ(got.img_file, want.img_file) << "hotspot " << index;
        // A picture is held exactly when the row names one. A name whose file failed to load and a
        // picture without a name both fail here.
        EXPECT_EQ(static_cast<bool>(got.img), *want.img_file != '\0') << "hotspot " << index << "'s picture";
        EXPECT_EQ(got.x1, want.x1) << "hotspot " << index;
        EXPECT_EQ(got.y1, want.y1) << "hotspot " << index;
        // An x2 of 0 leaves the size to the picture, so the row has no right and bottom edge to
        // compare with. The last test of this file checks those sizes.
        if (want.x2 != 0) {
            EXPECT_EQ(got.x2, want.x2) << "hotspot " << index;
            EXPECT_EQ(got.y2, want.y2) << "hotspot " << index;
        }
        EXPECT_EQ(got.new_scene, want.new_scene) << "hotspot " << index;
        EXPECT_EQ(got.game, want.game) << "hotspot " << index;
        EXPECT_EQ(got.visible, want.visible) << "hotspot " << index;
        // A scene has room for two hotspots, and a later one pushes out the second. With three
        // rows for one scene, the middle one would be in neither place and fail here.
        const scene_type& owner = world.scenes[want.scene];
        EXPECT_TRUE(owner.hotspot1 == index || owner.hotspot2 == index) << "hotspot " << index << " in its scene";
    }
    // With N rows the last record is N, so N + 1 is the first that must still be blank.
    EXPECT_EQ(world.hotspots[hotspots.size() + 1].scene, 0) << "no hotspot beyond the tables'";
    // Games and puzzles: the rows of each kind in order, each new.
    int games = 0, puzzles = 0;
    // Games and puzzles may be mixed in the list, and each kind has its own counter. The rows
    // game, puzzle, game would belong in games[1], puzzles[1] and games[2].
    for (const minigame_type& m : minigames()) {
        if (m.kind == minigame_kind::game) {
            const games_type& g = world.games[++games];
            EXPECT_EQ(g.name, m.name);
            EXPECT_EQ(g.puzzle, m.puzzle) << m.name;
            EXPECT_EQ(g.state + g.wins, 0) << m.name;
        } else {
            const puzzle_type& p = world.puzzles[++puzzles];
            EXPECT_EQ(p.name, m.name);
            EXPECT_EQ(p.scene, m.scene) << m.name;
            EXPECT_EQ(p.found + p.solved + p.finale, 0) << m.name;
        }
    }
    EXPECT_EQ(games, game_count());
    EXPECT_EQ(puzzles, puzzle_count());
    // A blank name right after the last record shows that no row was loaded twice or put one place
    // too far.
    EXPECT_EQ(world.games[games + 1].name, "");
    EXPECT_EQ(world.puzzles[puzzles + 1].name, "");
}

TEST_F(content_tables, every_scene_and_every_link_s_scene_is_in_the_table_with_its_photograph)
{
    for (const scene_row& row : scene_table) {
        // The number is used as an index into world.scenes, so it must be below the array's size.
        // It can't be 0 either, as 0 stands for no link.
        EXPECT_TRUE(row.n > 0 && row.n < static_cast<int>(world.scenes.size())) << "scene " << row.n;
        EXPECT_TRUE(std::filesystem::exists(content_dir() + "scene/" + std::to_string(row.n) + ".jpg"))
            << "scene " << row.n;
        for (int to : links_of(row))
            EXPECT_TRUE(in_scene_table(to)) << "scene " << row.n << " leads to " << to;
    }
    // insert gives false for a number already in the set. A second row with the same number would
    // never be used by scene_row_of, which stops at the first.
    std::set<int> numbers;
    for (const scene_row& row : scene_table)
        EXPECT_TRUE(numbers.insert(row.n).second) << "scene " << row.n << " twice";
}

// The way back may be any of the four arrows of the other scene: only that it exists is asked, not
// that it points the opposite way.
TEST_F(content_tables, every_arrow_has_one_leading_back)
{
    for (const scene_row& row : scene_table)
        for (int to : links_of(row)) {
            // Without this, scene_row_of would be asked for a row that isn't there.
            if (!in_scene_table(to))
                continue;  // the test above names it
            const std::vector<int> back = links_of(scene_row_of(to));
            EXPECT_NE(std::ranges::find(back, row.n), back.end()) << "scene " << row.n << " leads to " << to;
        }
}

TEST_F(content_tables, the_dead_ends_are_the_edges_and_a_close_up_is_reached_by_a_hotspot)
{
    for (const scene_row& row : scene_table) {
        // The ways on: the arrows, and the hotspots that lead to a scene.
        size_t ways = links_of(row).size();
        // A hotspot that starts a game has new_scene 0 and is no way on. A scene with one arrow
        // and one hotspot to a close-up has two ways, so it is not an edge.
        for (const hotspot_row& h : hotspot_table)
            ways += h.scene == row.n && h.new_scene != 0 ? 1 : 0;
        // Comparing the two truths checks both directions: a dead end left out of edge_scenes
        // fails, and so does a listed edge with two ways or none.
        EXPECT_EQ(ways == 1, is_edge(row.n)) << "scene " << row.n << " has " << ways << " ways";
        // A scene with no arrows can't be the goal of one either, since every arrow needs one
        // leading back. Only a hotspot is left as its way in.
        if (links_of(row).empty()) {
            EXPECT_TRUE(
                std::ranges::any_of(hotspot_table, [&row](const hotspot_row& h) { return h.new_scene == row.n; }))
                << "scene " << row.n << " has neither arrows nor a way in";
        }
    }
    // The loop above visits rows of the table only, so an edge without a row would pass it unseen.
    for (int edge : edge_scenes)
        EXPECT_TRUE(in_scene_table(edge)) << "edge " << edge;
}

TEST_F(content_tables, every_hotspot_lies_in_a_scene_on_screen_and_leads_to_a_scene_or_a_game)
{
    for (const hotspot_row& h : hotspot_table) {
        SCOPED_TRACE("the hotspot in scene " + std::to_string(h.scene));
        EXPECT_TRUE(in_scene_table(h.scene));
        // A new_scene other than 0 decides that the hotspot leads to a scene; otherwise its game
        // must be the name of a game among the mini-games.
        EXPECT_TRUE(h.new_scene != 0 ? in_scene_table(h.new_scene)
                                     : find_minigame(minigame_kind::game, h.game) != nullptr);
        if (*h.img_file != '\0') {
            EXPECT_TRUE(std::filesystem::exists(content_dir() + "hotspot/" + h.img_file + ".png"));
        }
        // The last pixel allowed is 1023 across and 767 down. A row that leaves its size to the
        // picture has x2 0 and passes, so its real right and bottom edges are not covered here.
        EXPECT_TRUE(h.x1 >= 0 && h.y1 >= 0 && h.x2 < 1024 && h.y2 < 768);
    }
    for (const minigame_type& m : minigames()) {
        if (m.kind != minigame_kind::game || m.way_in.scene == 0)
            continue;
        SCOPED_TRACE(std::string("the way into ") + m.name);
        EXPECT_TRUE(in_scene_table(m.way_in.scene));
        EXPECT_TRUE(m.way_in.x1 >= 0 && m.way_in.y1 >= 0 && m.way_in.x2 < 1024 && m.way_in.y2 < 768);
    }
}

// Walks outward from the arrival scene, through arrows and through the hotspots as loaded, then
// looks for scenes the walk never met.
TEST_F(content_tables, every_scene_is_reached_from_the_arrival_beach)
{
    // The walk reads each scene's hotspot places from the records, so the tables must be loaded
    // first. A hotspot pushed out of its scene's two places doesn't count as a way.
    load_content_tables();
    // A scene enters this set when it is put on the list, not when it is taken off. Each is thus
    // listed once, and the walk ends although every arrow has one leading back.
    std::set<int> reached = {arrival_scene};
    std::vector<int> todo = {arrival_scene};
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        if (!in_scene_table(n))
            continue;
        std::vector<int> next = links_of(scene_row_of(n));
        for (int h : {world.scenes[n].hotspot1, world.scenes[n].hotspot2})
            if (h != 0 && world.hotspots[h].new_scene != 0)
                next.push_back(world.hotspots[h].new_scene);
        for (int to : next)
            if (reached.insert(to).second)
                todo.push_back(to);
    }
    for (const scene_row& row : scene_table)
        EXPECT_TRUE(reached.count(row.n)) << "scene " << row.n;
    for (const minigame_type& m : minigames()) {
        // A game is found where its way in lies, a puzzle in its own scene. A 0 means there is no
        // such place, and nothing to reach.
        const int scene = m.kind == minigame_kind::game ? m.way_in.scene : m.scene;
        if (scene != 0) {
            EXPECT_TRUE(reached.count(scene)) << m.name;
        }
    }
}

TEST_F(content_tables, the_mini_games_rows_name_what_there_is)
{
    std::set<std::string> names;
    for (const minigame_type& m : minigames()) {
        SCOPED_TRACE(m.name);
        EXPECT_NE(*m.name, '\0');
        // Records and pictures are looked up by name, so a name may not be shared, not even by a
        // game and a puzzle.
        EXPECT_TRUE(names.insert(m.name).second) << "a name twice";
        EXPECT_TRUE(m.screen);
        if (m.kind == minigame_kind::puzzle) {
            EXPECT_TRUE(in_scene_table(m.scene));
        } else {
            // Each game names the puzzle it belongs to, and that name must be found among the
            // puzzles.
            EXPECT_TRUE(find_minigame(minigame_kind::puzzle, m.puzzle)) << "revealed by " << m.puzzle;
        }
        // A null screen means the mini-game has no reward of its own. One that has must bring a
        // screen name not yet in screen_rows, a function to run and a music file that exists.
        if (m.reward.screen) {
            EXPECT_TRUE(std::ranges::none_of(screen_rows, [&m](const screen_type& row) {
                return std::string(row.name) == m.reward.screen;
            })) << "a reward named as a screen of the table";
            EXPECT_TRUE(m.reward.run);
            EXPECT_TRUE(std::filesystem::exists(content_dir() + "music/" + m.reward.music + ".ogg"));
        }
    }
    EXPECT_LE(game_count(), max_games);
    EXPECT_LE(puzzle_count(), max_puzzles);
    // The game's own mini-games come with their books' pictures (a test's throwaway rows need not).
    for (const minigame_type& m : lhdemo_parts().minigames) {
        // A game needs two pictures, one in the book and one among its clues; a puzzle needs one.
        // The file name is the mini-game's name, so renaming a row means renaming its pictures.
        const std::vector<std::string> pictures = m.kind == minigame_kind::game
                                                      ? std::vector<std::string>{"images/game_book/",
                                                                                 "images/game_book/clues/"}
                                                      : std::vector<std::string>{"images/puzzle_book/"};
        for (const std::string& folder : pictures)
            EXPECT_TRUE(std::filesystem::exists(content_dir() + folder + m.name + ".png")) << folder << m.name;
    }
}

TEST_F(content_tables, the_mini_games_own_tables_fit_their_boards)
{
    // A dish's balls: the first in its middle, no two in one place, none reaching into the next
    // dish's column.
    const int ball = platform::image_width(platform::load_image(app.data_dir + "images/mancala/ball.png"));
    // A picture that failed to load would give no width, and the check against the next column
    // would then pass too easily.
    ASSERT_GT(ball, 0);
    std::set<std::pair<int, int>> places;
    EXPECT_EQ(ball_offset_table[0].dx, 0);
    EXPECT_EQ(ball_offset_table[0].dy, 0);
    for (const ball_offset_row& o : ball_offset_table) {
        EXPECT_TRUE(places.insert({o.dx, o.dy}).second) << o.dx << "," << o.dy << " twice";
        // A ball reaches half its width beyond its offset, and that must stay under half the
        // spacing. Both sides are doubled to avoid halving an odd width: a ball of 20 pixels set
        // 15 off the middle needs 2 * 15 + 20 = 50, so the spacing must be at least 51.
        EXPECT_LT(2 * std::abs(o.dx) + ball, dish_spacing) << o.dx << "," << o.dy;
    }

    // The jigsaw's neighbours: no piece its own neighbour, two hexagons
    // each in the other's list, and every piece a neighbour of some hexagon.
    std::set<int> met;
    // Pieces count from 1, so the list of piece k is entry k - 1. Only the first
    // jigsaw_listed_pieces pieces have a list.
    for (int k = 1; k <= jigsaw_listed_pieces; ++k) {
        const auto& list = jigsaw_neighbours[k - 1].pieces;
        // A 0 ends a list early; a full list has none, and find then gives its true end.
        const auto end = std::ranges::find(list, 0);
        for (auto it = list.begin(); it != end; ++it) {
            EXPECT_TRUE(*it >= 1 && *it <= jigsaw_pieces && *it != k) << "list " << k << ": " << *it;
            met.insert(*it);
            // A neighbour with a higher number has no list of its own, so there is nothing to look
            // back into.
            if (*it <= jigsaw_listed_pieces) {
                const auto& other = jigsaw_neighbours[*it - 1].pieces;
                EXPECT_NE(std::ranges::find(other, k), other.end()) << k << " and " << *it;
            }
        }
    }
    // The set holds each piece once, and the range was checked above, so the full count means that
    // no piece from 1 to jigsaw_pieces is left out.
    EXPECT_EQ(met.size(), static_cast<size_t>(jigsaw_pieces));

    // The creatures: six names, no two places overlapping, each on the screen.
    std::set<std::string> creatures;
    for (const icon_spot_type& a : icon_spots) {
        EXPECT_TRUE(creatures.insert(a.name).second) << a.name;
        EXPECT_TRUE(a.x1 >= 0 && a.y1 >= 0 && a.x2 < 1024 && a.y2 < 768) << a.name;
        for (const icon_spot_type& b : icon_spots)
            if (&a != &b) {
                // Two rectangles are apart if one ends before the other begins, across or down.
                // The edges belong to the rectangles: one ending at 99 and one starting at 100 are
                // apart, but 100 and 100 overlap.
                EXPECT_TRUE(a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1) << a.name << " and " << b.name;
            }
    }
}

TEST_F(content_tables, an_empty_game_name_ends_the_game_table)
{
    // The puzzle row must not use up a place among the games, and the empty name must stop the
    // loading. Were the empty row only skipped, "third" would land in games[2]; were it stored as
    // a blank record, in games[3]. Both are checked to be blank.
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
    // The expected size is read from the picture itself, so a redrawn picture doesn't break the
    // test.
    const int box_w = platform::image_width(platform::load_image(app.data_dir + "hotspot/mancala.png"));
    const int box_h = platform::image_height(platform::load_image(app.data_dir + "hotspot/mancala.png"));
    ASSERT_GT(box_w, 0);
    // Both rows lie in scene 8 and lead to scene 9. They differ in whether the right and bottom
    // edges are given.
    const hotspot_row rows[] = {
        {8, "mancala", 10, 20, 0, 0, 9, "", 1},    // x2 0: the picture's size
        {8, "mancala", 10, 20, 15, 25, 9, "", 1},  // x2 given: kept
    };
    // A game's way in follows the world's hotspots: here a third in scene 8.
    const minigame_type games[] = {{.kind = minigame_kind::game, .name = "mancala", .way_in = {8, 1, 2, 3, 4}}};
    load_hotspots(rows, games);
    // The edge is the left side plus the full width, with no 1 taken off.
    EXPECT_EQ(world.hotspots[1].x2, 10 + box_w);
    EXPECT_EQ(world.hotspots[1].y2, 20 + box_h);
    EXPECT_EQ(world.hotspots[2].x2, 15);
    EXPECT_EQ(world.hotspots[2].y2, 25);
    EXPECT_EQ(world.scenes[8].hotspot1, 1);
    // Record 2 had this place until the game's way in, record 3, took it. Record 2 itself stays
    // filled, as the checks above show; only its scene no longer points to it.
    EXPECT_EQ(world.scenes[8].hotspot2, 3);
    EXPECT_EQ(world.hotspots[3].game, "mancala");
    EXPECT_EQ(world.hotspots[3].new_scene, 0);
    EXPECT_EQ(world.hotspots[3].x2, 3);
    EXPECT_EQ(world.hotspots[3].visible, 1);
}

}  // namespace
