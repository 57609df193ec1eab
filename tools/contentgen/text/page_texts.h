#pragma once
#include <string>
#include <vector>

// The words of every text page, one string a file line, in the game's mark-up: an empty line is
// half a line of space, "%%" moves to the second column, "%%%" shows the player's icon, "%" and
// "#" lines name a picture (a "#" picture only once the page has been clicked), "@" is the
// player's name.
struct page_text_type {
    const char* path;  // below the content folder
    std::vector<std::string> lines;
};

const std::vector<page_text_type>& page_texts();
