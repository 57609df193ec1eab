#pragma once

// A rectangle of the 1024 × 768 screen, both corners inside it.
struct screen_area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
