#pragma once
#include <string>

#include "core/state.h"

// The text file of a book page: `kind` is the page's screen ("how_to_play", "how_to_win",
// "puzzle_notes"), `name` the game or puzzle. The page screens draw it; a progress file may
// resume on a page only when it is there.
inline std::string book_page_path(const std::string& kind, const std::string& name)
{
    return app.data_dir + "text/" + kind + "/" + name + ".txt";
}
