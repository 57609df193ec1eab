/*
 * Keeps the game's content as flat lists of numbers and texts, read one item at a time.
 * restore_table or restore_items gives a reader standing at the first item, and each read_int or
 * read_string takes the item under the cursor and steps on. Nothing marks where a row begins, so
 * callers must read the fields in exactly the order they are stored; one read too many or too few
 * shifts everything after it.
 */
#include "core/content_tables.h"

namespace {

// Each item has both a number and a text, with the unused one left at 0 or empty. Reading an item
// as the wrong kind therefore gives 0 or an empty string and still moves the cursor.
table_item n(int v) { return {false, v, ""}; }
table_item s(const char* v) { return {true, 0, v}; }

// Five items a row: four numbers, then the name.
const std::vector<table_item> icon_table = {
    n(162), n(38), n(423), n(314), s("Quarm"),
    n(512), n(157), n(683), n(416), s("Bert"),
    n(703), n(46), n(974), n(368), s("Pentar"),
    n(52), n(334), n(250), n(646), s("Klops"),
    n(320), n(423), n(576), n(717), s("Ringo"),
    n(654), n(479), n(986), n(733), s("Kwiggle"),
};

const std::vector<table_item> icon_glow_table = {
    n(141), n(1), n(480), n(134), n(712), n(18), n(12), n(307), n(286), n(392), n(650), n(445),
};

const std::vector<table_item> game_table = {
    s("mancala"), s("hexagon2"),
    s(""), s(""),
};

const std::vector<table_item> puzzle_table = {
    s("hexagon2"), n(4),
};

// Five numbers a row: the scene, then forward, back, left and right, with 0 for no way. The first
// row joins scene 4 forward to 5 and back to 36. The row of zeros closes the table.
const std::vector<table_item> scene_table = {
    n(4), n(5), n(36), n(0), n(0),
    n(5), n(7), n(4), n(6), n(0),
    n(6), n(0), n(0), n(0), n(5),
    n(32), n(0), n(0), n(0), n(33),
    n(33), n(0), n(0), n(32), n(34),
    n(34), n(0), n(0), n(33), n(35),
    n(35), n(0), n(0), n(34), n(36),
    n(36), n(4), n(0), n(35), n(37),
    n(37), n(0), n(0), n(36), n(0),
    n(7), n(0), n(5), n(0), n(0),
    n(93), n(0), n(0), n(0), n(0),
    n(0), n(0), n(0), n(0), n(0),
};

// The y values are stored 20 pixels higher than the rectangles used.
const std::vector<table_item> arrow_table = {
    s("up"), n(850), n(505), n(911), n(587),
    s("down"), n(873), n(631), n(934), n(734),
    s("left"), n(777), n(576), n(883), n(635),
    s("right"), n(912), n(579), n(1018), n(638),
};

// Nine items a row: scene, picture, x1, y1, x2, y2, new scene, game, visible. The first row puts
// the "mancala" picture of scene 6 at 213, 605 to 331, 678 and leads to scene 93. A single 0 in
// the scene's place closes the table.
const std::vector<table_item> hotspot_table = {
    n(6), s("mancala"), n(213), n(605), n(331), n(678), n(93), s(""), n(1),
    n(93), s(""), n(268), n(450), n(786), n(655), n(0), s("mancala"), n(1),
    n(0),
};

// Eleven lists of different lengths, each closed by 0, so a reader must stop at the 0 and not at a
// count. The first list is 2, 5, 12, 13, 16.
const std::vector<table_item> hexagon_neighbour_table = {
    n(2), n(5), n(12), n(13), n(16), n(0),
    n(1), n(3), n(5), n(6), n(12), n(13), n(14), n(16), n(17), n(0),
    n(2), n(4), n(6), n(7), n(13), n(14), n(15), n(17), n(18), n(0),
    n(3), n(7), n(14), n(15), n(18), n(0),
    n(1), n(2), n(6), n(8), n(9), n(12), n(13), n(16), n(17), n(19), n(20), n(0),
    n(2), n(3), n(5), n(7), n(9), n(10), n(13), n(14), n(16), n(17), n(18), n(20), n(21), n(0),
    n(3), n(4), n(6), n(10), n(11), n(14), n(15), n(17), n(18), n(21), n(22), n(0),
    n(5), n(9), n(16), n(19), n(20), n(0),
    n(5), n(6), n(8), n(10), n(15), n(17), n(19), n(20), n(21), n(0),
    n(6), n(7), n(9), n(11), n(17), n(18), n(20), n(21), n(22), n(0),
    n(7), n(10), n(18), n(21), n(22), n(0),
};

const std::vector<table_item> ball_offset_table = {
    n(0), n(0), n(31), n(0), n(15), n(26), n(-15), n(26), n(-31), n(0), n(-15), n(-26), n(15), n(-26),
    n(0), n(51), n(0), n(-51), n(30), n(52), n(-30), n(52), n(-30), n(-52), n(30), n(-52),
    n(15), n(77), n(-15), n(77), n(-15), n(-77), n(15), n(-77), n(44), n(25), n(-44), n(25),
    n(-44), n(-25), n(44), n(-25),
};

const std::vector<table_item> reward_table = {
    s("mancala"), s("mancala_magic"), s("mo-ps-01"),
};

const std::vector<table_item>& items_of(table_id id)
{
    switch (id) {
    case table_id::icons: return icon_table;
    case table_id::icon_glows: return icon_glow_table;
    case table_id::games: return game_table;
    case table_id::puzzles: return puzzle_table;
    case table_id::scenes: return scene_table;
    case table_id::arrows: return arrow_table;
    case table_id::hotspots: return hotspot_table;
    case table_id::hexagon_neighbours: return hexagon_neighbour_table;
    case table_id::ball_offsets: return ball_offset_table;
    case table_id::rewards: return reward_table;
    }
    // Reached only by a value outside the enumerators above. A new table needs its own case, or it
    // would read as the rewards.
    return reward_table;
}

} // namespace

// Each call starts a fresh cursor at 0, so two readers of one table don't disturb each other.
table_reader restore_table(table_id id) { return {&items_of(id), 0}; }

// Only the address is kept, so the vector must outlive the reader; a temporary would leave it
// dangling.
table_reader restore_items(const std::vector<table_item>& items) { return {&items, 0}; }

int read_int(table_reader& r)
{
    // Past the end, or with no table, the answer is 0 and the cursor stays put. A caller can't
    // tell this from a stored 0.
    if (!r.items || r.cursor >= r.items->size())
        return 0;
    return (*r.items)[r.cursor++].number;
}

std::string read_string(table_reader& r)
{
    if (!r.items || r.cursor >= r.items->size())
        return "";
    return (*r.items)[r.cursor++].text;
}
