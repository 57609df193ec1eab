/*
 * Turns the global app and menu state into text, either one item looked up by name or a fixed
 * one-line summary. Both read the globals afresh at each call and change nothing in them, so the
 * text shows the state at that moment.
 */
#include "state_values.h"

#include "core/state.h"
#include "screens/menu.h"

namespace {

// The menu entries lit on its last pass, as "1 2 9".
std::string lit_entries()
{
    std::string lit;
    for (int i = 1; i <= 9; ++i) {
        if (!menu.menu_entries[i].visible)
            continue;
        // The space goes in before each entry but the first, so none trails; with no entry visible
        // the result is empty.
        if (!lit.empty())
            lit += ' ';
        lit += std::to_string(i);
    }
    return lit;
}

} // namespace

bool state_value(const std::string& name, std::string& value)
{
    // Names must match exactly, case included. An unknown name leaves value as the caller had it.
    if (name == "screen")
        value = app.screen;
    else if (name == "scene")
        value = std::to_string(app.scene_no);
    else if (name == "game")
        value = app.game_name;
    else if (name == "puzzle")
        value = app.puzzle_name;
    else if (name == "menu_return")
        value = app.menu_return;
    else if (name == "status")
        value = app.status_message;
    else if (name == "previous_scene")
        value = std::to_string(app.previous_scene);
    else if (name == "player")
        value = app.player_icon.name;
    else if (name == "new_player")
        value = std::to_string(app.new_player);
    else if (name == "show_pointer")
        value = std::to_string(app.show_pointer);
    else if (name == "windowed")
        value = std::to_string(app.windowed);
    else if (name == "slide")
        value = std::to_string(app.slide_option);
    else if (name == "sound")
        value = std::to_string(app.sound_option);
    else if (name == "music")
        value = std::to_string(app.music_option);
    else if (name == "menu_lit")
        value = lit_entries();
    else
        return false;
    return true;
}

std::string state_line()
{
    // Only the status is quoted, so spaces in it stay within its field.
    return "screen=" + app.screen + " scene=" + std::to_string(app.scene_no) + " game=" + app.game_name +
           " puzzle=" + app.puzzle_name + " menu_return=" + app.menu_return + " status=\"" + app.status_message +
           "\"";
}
