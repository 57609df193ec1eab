#pragma once
#include <string>

#include "paint.h"

// One of the six creatures a player can be, drawn in its own design units; its design size is
// the size of its large picture on the icon sheet.
struct creature_type {
    std::string name;
    int w = 0, h = 0;
    void (*draw)(canvas& c, const place_type& p) = nullptr;
    // The soft contact shadow under it, painted on a canvas of its own.
    void (*shade)(canvas& c, const place_type& p) = nullptr;
    // The circle of the portrait used on the mancala screen: centre and radius.
    float face_u = 0, face_v = 0, face_r = 0;
};
