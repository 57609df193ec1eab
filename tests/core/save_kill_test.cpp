// A game killed (SIGKILL) at any moment of its saves: every save file is whole, old or new, and the
// next start cleans up and reads them. LHDEMO_KILLS sets the number of kills (tools/soak/kills.sh
// runs many more than the suite does).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/options_file.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "core/world_records.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_state.h"
#include "support/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kills_in_the_suite = 150;

// State k % 2 of everything a save writes: the options, Quarm's progress and his jigsaw.
void set_state(int k)
{
    const int odd = k % 2;
    app.slide_option = odd;
    app.sound_option = 1 - odd;
    app.music_option = odd;
    app.screen = odd ? "menu" : "scene";
    app.scene_no = odd ? 36 : 33;
    app.previous_scene = odd ? 35 : 32;
    world.games[1].state = 1 + odd;
    world.games[1].wins = odd;
    hexagon.loaded = true;
    hexagon.group_counter = odd;
    for (int n = 1; n <= hexagon_piece_count; ++n) {
        hexagon.pieces[n].x = 10 * n + odd;
        hexagon.pieces[n].y = 5 * n;
        hexagon.draw_order[n] = odd ? n : hexagon_piece_count + 1 - n;
    }
}

void save_everything()
{
    save_options();
    save_progress();
}

const char* const save_files[] = {"options.txt", "Quarm.txt", "Quarm_hexagon2.txt"};

int kills_asked()
{
    const char* n = std::getenv("LHDEMO_KILLS");
    return n ? std::atoi(n) : kills_in_the_suite;
}

// Plain test: the platform is not started, so the children forked here hold no other thread.
TEST(save_kills, every_file_is_whole_old_or_new_and_the_next_start_reads_it)
{
    reset_game_state();
    const std::string folder = make_temp_dir("lhdemo-kills");
    app.data_dir = content_dir();
    app.save_dir = folder;
    load_content_tables();
    app.player_icon.name = "Quarm";

    // The two versions of each file, and the time one round of saves takes.
    std::string version[2][3];
    for (int k : {1, 0}) {
        set_state(k);
        save_everything();
        for (int f = 0; f < 3; ++f)
            version[k][f] = read_file(folder + save_files[f]);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) {
        set_state(k);
        save_everything();
    }
    const long round_us = std::max<long>(
        1,
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 20);

    std::mt19937 random(11);
    const int kills = kills_asked();
    int mid_save = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 1;; ++k) {
                set_state(k);
                save_everything();
            }
        }
        // Anywhere in the first three rounds, the start of the child included.
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, 3 * round_us)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        bool left_temporary = false;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            left_temporary = left_temporary || e.path().filename().string().find(".tmp-") != std::string::npos;
        mid_save += left_temporary ? 1 : 0;
        for (int f = 0; f < 3; ++f) {
            const std::string now = read_file(folder + save_files[f]);
            ASSERT_TRUE(now == version[0][f] || now == version[1][f]) << save_files[f] << " after kill " << i;
        }

        // The next start: the temporaries go, every file reads as one of its versions.
        remove_stale_temporaries();
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            ASSERT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
        set_state(0);
        app.slide_option = 7;
        load_options();
        load_progress();
        hexagon = hexagon_state{};
        hexagon.loaded = true;
        ASSERT_TRUE(load_hexagon_progress());
        const int odd = hexagon.pieces[1].x % 2;
        EXPECT_EQ(app.music_option, app.slide_option);
        EXPECT_EQ(world.games[1].state, 1 + world.games[1].wins);
        EXPECT_EQ(hexagon.draw_order[1], odd ? 1 : hexagon_piece_count);
    }
    std::printf("save kills: %d kills, %d of them in the middle of a save, every file whole\n", kills, mid_save);
    EXPECT_GT(mid_save, 0);
    fs::remove_all(folder);
    reset_game_state();
}

}  // namespace
