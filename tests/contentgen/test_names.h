#pragma once
#include <cctype>
#include <string>

// A file's path as a test name: "images/mancala/top.png" becomes "images_mancala_top_png".
inline std::string test_name_of(std::string path)
{
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return path;
}
