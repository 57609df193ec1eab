#include "platform/pictures/picture_pool.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Only pictures of at least this many pixels are kept, at most this many of one size: a scene
// change needs one, a turn two.
constexpr long smallest_kept = 256 * 256;
constexpr size_t kept_of_a_size = 2;

struct kept_surfaces {
    std::vector<SDL_Surface*> all;
};

// Lives from start to stop of the platform. Never destroyed, so pictures held by statics can
// still be given back while the program ends.
kept_surfaces& surfaces = *new kept_surfaces;

bool worth_keeping(int w, int h) { return static_cast<long>(w) * h >= smallest_kept; }

template <typename T, typename Size, typename Free>
void keep(std::vector<T*>& all, T* item, Size size_of, Free free_it)
{
    int w = 0, h = 0;
    size_of(item, w, h);
    const auto same_size = [&](T* other) {
        int ow = 0, oh = 0;
        size_of(other, ow, oh);
        return ow == w && oh == h;
    };
    if (!worth_keeping(w, h) ||
        static_cast<size_t>(std::count_if(all.begin(), all.end(), same_size)) >= kept_of_a_size) {
        free_it(item);
        return;
    }
    all.push_back(item);
}

template <typename T, typename Size>
T* reuse(std::vector<T*>& all, int w, int h, Size size_of)
{
    for (size_t i = 0; i < all.size(); ++i) {
        int ow = 0, oh = 0;
        size_of(all[i], ow, oh);
        if (ow == w && oh == h) {
            T* found = all[i];
            all.erase(all.begin() + static_cast<long>(i));
            return found;
        }
    }
    return nullptr;
}

void surface_size(SDL_Surface* s, int& w, int& h)
{
    w = s->w;
    h = s->h;
}

}  // namespace

SDL_Surface* take_surface(int w, int h)
{
    if (SDL_Surface* s = reuse(surfaces.all, w, h, surface_size))
        return s;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s)
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

void give_surface(SDL_Surface* s)
{
    if (!s)
        return;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || (s->flags & SDL_PREALLOC)) {
        SDL_FreeSurface(s);
        return;
    }
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    keep(surfaces.all, s, surface_size, SDL_FreeSurface);
}

void empty_picture_pools()
{
    for (SDL_Surface* s : surfaces.all)
        SDL_FreeSurface(s);
    surfaces.all.clear();
}

}  // namespace platform
