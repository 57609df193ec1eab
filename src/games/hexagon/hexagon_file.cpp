#include "games/hexagon/hexagon_file.h"

#include <array>
#include <string>

#include "core/helpers.h"
#include "core/state.h"
#include "games/hexagon/hexagon_state.h"
#include "platform/textfile.h"

namespace {

std::string hexagon_path() { return app.save_dir + app.player_icon.name + "_hexagon2.txt"; }

// Every piece number once: anything else would draw some piece twice and lose another, or
// name a piece that does not exist.
bool holds_every_piece(const std::array<int, hexagon_piece_count + 1>& order)
{
    std::array<bool, hexagon_piece_count + 1> seen{};
    for (int k = 1; k <= hexagon_piece_count; ++k) {
        const int p = order[k];
        if (p < 1 || p > hexagon_piece_count || seen[p])
            return false;
        seen[p] = true;
    }
    return true;
}

} // namespace

bool hexagon_solved()
{
    for (int n = 1; n <= hexagon_piece_count; ++n)
        if (!hexagon.pieces[n].locked)
            return false;
    return true;
}

void save_hexagon()
{
    if (!hexagon.loaded)
        return;
    const std::string path = hexagon_path();
    if (hexagon_solved()) {
        if (platform::file_exists(path))
            platform::delete_file(path);
        return;
    }
    platform::text_file f;
    if (!platform::open_for_writing(f, path))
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
    if (!platform::close_file(f))
        fatal_error("Unable to save to " + path);
}

bool load_hexagon_progress()
{
    platform::text_file f;
    if (!platform::open_for_reading(f, hexagon_path()))
        return false;
    hexagon.group_counter = platform::parse_number(platform::read_line(f));
    std::array<int, hexagon_piece_count + 1> order{};
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        piece_type& p = hexagon.pieces[n];
        p.group = platform::parse_number(platform::read_line(f));
        p.x = platform::parse_number(platform::read_line(f));
        p.y = platform::parse_number(platform::read_line(f));
        p.locked = platform::parse_number(platform::read_line(f));
        p.flashed = 0;
        order[n] = platform::parse_number(platform::read_line(f));
    }
    platform::close_file(f);
    // A damaged stack is left as loading made it; positions, groups and locks are taken as read.
    if (holds_every_piece(order))
        hexagon.draw_order = order;
    return true;
}
