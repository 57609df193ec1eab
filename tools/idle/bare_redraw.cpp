// bare_redraw [--full-screen] [SECONDS]: the yardstick of tools/idle/idle_check.sh. A bare SDL
// program that does what a simple game does each frame and nothing else: a 1024 x 768 picture
// copied by SDL's renderer (the one SDL picks: OpenGL where there is one, else its software
// renderer) into a window of that size, or scaled into the full screen (letterboxed, filtered),
// and shown, 50 times a second, until SECONDS have passed (default 3600) or the window is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Uint32 tick(Uint32 interval, void*)
{
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    return interval;
}

}  // namespace

int main(int argc, char** argv)
{
    bool full_screen = false;
    double seconds = 3600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full-screen") == 0)
            full_screen = true;
        else
            seconds = std::atof(argv[i]);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bare_redraw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare redraw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                          full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                        1024, 768)
                                    : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bare_redraw: %s\n", SDL_GetError());
        return 1;
    }
    static Uint32 pixels[768][1024];
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            pixels[y][x] = 0xFF000000u | (static_cast<Uint32>(x * 7 ^ y * 13) & 0xFFFFFFu);
    SDL_UpdateTexture(picture, nullptr, pixels, 1024 * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "bare_redraw: renderer %s\n", info.name);

    SDL_AddTimer(20, tick, nullptr);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    SDL_Event e;
    while (SDL_GetTicks64() < end && SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT)
            break;
        if (e.type != SDL_USEREVENT)
            continue;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Rect box{0, 0, w, w * 3 / 4};
        if (box.h > h)
            box = SDL_Rect{0, 0, h * 4 / 3, h};
        box.x = (w - box.w) / 2;
        box.y = (h - box.h) / 2;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, &box);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return 0;
}
