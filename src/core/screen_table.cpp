#include "core/screen_table.h"

#include "core/minigames.h"

namespace {

// The row every mini-game's reward shares: it may be resumed while its way out can be.
constexpr screen_type reward_row = {.name = "", .resume = resume_rule::way_out};

}  // namespace

const screen_type* find_screen(const std::string& name)
{
    for (const screen_type& row : screen_rows)
        if (name == row.name)
            return &row;
    return reward_of_screen(name) ? &reward_row : nullptr;
}

bool is_screen_name(const std::string& name) { return find_screen(name) != nullptr; }

std::string screen_or_scene(const std::string& name) { return is_screen_name(name) ? name : screen::scene; }

bool screen_has(const std::string& name, bool screen_type::*column)
{
    const screen_type* row = find_screen(name);
    return row && row->*column;
}
