/*
 * Keeps one player's unfinished jigsaw in a text file in app.save_dir. save_hexagon writes the
 * group counter and then five numbers per slot, and load_hexagon_progress reads them in the same
 * order, so the two must change together. Loading works on copies and hands them to the shared
 * hexagon state once all the numbers have passed.
 */
#include "games/hexagon/hexagon_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/helpers.h"
#include "core/state.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/system/textfile.h"

namespace {

// One line for the counter and five for each of the 22 slots: 1 + 5 * 22 = 111.
constexpr int hexagon_file_lines = 1 + 5 * hexagon_piece_count;

// The parts are joined as they are, so a save_dir that is not empty must end with its own slash.
std::string hexagon_path() { return app.save_dir + hexagon_file_name(app.player_icon.name); }

// Every piece number once: anything else would draw some piece twice and lose another, or
// name a piece that does not exist.
bool holds_every_piece(const std::array<int, hexagon_piece_count + 1>& order)
{
    // With 22 entries, all within 1..22 and none repeated, no number can be missing, so there is
    // no need for a second check.
    std::array<bool, hexagon_piece_count + 1> seen{};
    for (int k = 1; k <= hexagon_piece_count; ++k) {
        const int p = order[k];
        if (p < 1 || p > hexagon_piece_count || seen[p])
            return false;
        seen[p] = true;
    }
    return true;
}

}  // namespace

std::string hexagon_file_name(const std::string& icon_name) { return icon_name + "_hexagon2.txt"; }

bool hexagon_solved()
{
    for (int n = 1; n <= hexagon_piece_count; ++n)
        if (!hexagon.pieces[n].locked)
            return false;
    return true;
}

void save_hexagon()
{
    // Without this, pieces that were never read in would replace the player's saved ones.
    if (!hexagon.loaded)
        return;
    const std::string path = hexagon_path();
    if (hexagon_solved()) {
        if (platform::file_exists(path))
            platform::delete_file(path);
        return;
    }
    platform::text_file f;
    if (!open_save_file(f, path))
        fatal_error("Unable to save to " + path);
    platform::write_line(f, std::to_string(hexagon.group_counter));
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        const piece_type& p = hexagon.pieces[n];
        platform::write_line(f, std::to_string(p.group));
        platform::write_line(f, std::to_string(p.x));
        platform::write_line(f, std::to_string(p.y));
        platform::write_line(f, std::to_string(p.locked));
        platform::write_line(f, std::to_string(hexagon.draw_order[n]));
    }
    // The save counts as written only when closing succeeds too.
    if (!platform::close_file(f))
        fatal_error("Unable to save to " + path);
}

bool load_hexagon_progress()
{
    platform::text_file f;
    if (!open_saved_file(f, hexagon_path()))
        return false;
    // Read whole before anything is taken: a damaged file changes nothing and starts afresh.
    std::vector<std::string> lines;
    for (int k = 0; k < hexagon_file_lines; ++k)
        lines.push_back(platform::read_line(f));
    platform::close_file(f);
    size_t next = 0;
    bool whole = true;
    // Takes the next line and remembers in whole whether any line has failed. A bad line gives 0
    // and the reading goes on, so one test at the end is enough.
    auto number = [&](int lo, int hi) {
        const std::optional<int> v = platform::parse_number_within(lines[next++], lo, hi);
        whole = whole && v.has_value();
        return v.value_or(0);
    };
    // Read first because it is the upper limit for the group numbers below. join_neighbours raises
    // it only when a loose piece gets its first group, so it needs no more than one number per
    // piece.
    const int counter = number(0, hexagon_piece_count);
    // Starts as a copy because the file holds neither the pictures nor the home positions x0 and
    // y0; those have to be in place already.
    std::array<piece_type, hexagon_piece_count + 1> read = hexagon.pieces;
    std::array<int, hexagon_piece_count + 1> order{};
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = read[n];
        p.group = number(0, counter);
        p.x = number(lowest_piece_x, highest_piece_x);
        p.y = number(lowest_piece_y, highest_piece_y);
        p.locked = number(0, 1);
        // Not kept in the file, so it starts again from 0.
        p.flashed = 0;
        order[n] = number(1, hexagon_piece_count);
    }
    if (!whole || !holds_every_piece(order))
        return false;
    hexagon.group_counter = counter;
    hexagon.pieces = read;
    hexagon.draw_order = order;
    return true;
}
