// contentgen OUTDIR: writes the whole content pack of the game into OUTDIR.
// Every byte depends only on this program: fixed seeds, no clock, no machine input.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "audio/generate_audio.h"
#include "pictures/games/generate_games.h"
#include "pictures/ui/generate_ui.h"
#include "pictures/world/generate_world.h"
#include "text/generate_text.h"

namespace {

void copy_fonts(const std::filesystem::path& out)
{
    std::filesystem::create_directories(out / "fonts");
    const auto opts = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(LHDEMO_ARIAL_TTF, out / "fonts/Arial.ttf", opts);
    std::filesystem::copy_file(LHDEMO_TAHOMA_TTF, out / "fonts/Tahoma.ttf", opts);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        std::filesystem::create_directories(out);
        copy_fonts(out);
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "contentgen: TTF_Init failed: %s\n", TTF_GetError());
            return 1;
        }
        // The kinds of content share nothing but the font lock, so they run side by side.
        std::exception_ptr errors[4];
        auto guarded = [&errors](int slot, auto fn) {
            return std::thread([&errors, slot, fn] {
                try {
                    fn();
                } catch (...) {
                    errors[slot] = std::current_exception();
                }
            });
        };
        std::thread audio = guarded(0, [&out] { generate_audio(out); });
        std::thread world = guarded(1, [&out] { generate_world_pictures(out); });
        std::thread ui = guarded(2, [&out] { generate_ui_pictures(out); });
        std::thread games = guarded(3, [&out] { generate_game_pictures(out); });
        audio.join();
        world.join();
        ui.join();
        games.join();
        for (auto& e : errors)
            if (e)
                std::rethrow_exception(e);
        generate_text(out);
        TTF_Quit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
