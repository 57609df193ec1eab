#pragma once
#include <SDL.h>

#include <algorithm>

// Rectangle tests as SDL's, inline: drawing a frame asks them tens of thousands of times, and
// each call into SDL costs more than the test.
namespace platform {

inline bool empty_rect(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Where a and b meet, as SDL_IntersectRect: false when they do not (or either is empty).
inline bool meet(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out)
{
    if (empty_rect(a) || empty_rect(b)) {
        out.w = 0;
        out.h = 0;
        return false;
    }
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    out = SDL_Rect{left, top, right - left, bottom - top};
    return !empty_rect(out);
}

// Whether they meet, as SDL_HasIntersection.
inline bool meets(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect ignored;
    return meet(a, b, ignored);
}

inline bool same_rect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace platform
