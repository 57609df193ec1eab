// Monkey play: the whole game driven by random clicks, moves, right clicks and keys from many
// seeds, its invariants checked after every pass. LHDEMO_MONKEY_SEEDS ("first:count") and
// LHDEMO_MONKEY_PASSES (per seed) set the amount; tools/soak/monkey.sh runs far more than the
// suite does, under the sanitizers.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/minigames.h"
#include "core/screen_table.h"
#include "core/startup.h"
#include "core/state.h"
#include "games/hexagon/hexagon_file.h"
#include "games/hexagon/hexagon_state.h"
#include "games/mancala/mancala_state.h"
#include "platform/input/events.h"
#include "platform/pictures/image.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "presentation/buttons.h"
#include "screens/game_parts.h"
#include "support/game/game_fixture.h"
#include "support/game/third_row.h"
#include "support/places.h"

namespace {

constexpr int suite_seeds = 6;
constexpr long suite_passes_per_seed = 500;

struct monkey_done {};

// Places worth clicking on some screen, from the tables the game takes its clicks by: the
// arrows, the menu's entries, then the option boxes, the creatures, the quit question's "stay",
// the hotspots, the buttons made so far and the corner icon. The rest of the clicks land anywhere.
struct hot_places {
    std::vector<point> all;
    size_t arrows = 0, entries = 0;  // the first arrows, then the entries, of all
};

hot_places hot_points()
{
    hot_places h;
    for (int slot = 1; slot <= 4; ++slot)
        h.all.push_back(arrow_point(slot));
    h.arrows = h.all.size();
    for (int entry = menu_intro; entry <= menu_quit; ++entry)
        h.all.push_back(menu_entry_point(static_cast<menu_entry_id>(entry)));
    h.entries = h.all.size() - h.arrows;
    for (int row = 0; row < 3; ++row)
        for (bool on : {true, false})
            h.all.push_back(middle(option_box(row, on)));
    for (size_t k = 0; k < icon_spots.size(); ++k)
        h.all.push_back(icon_point(static_cast<int>(k)));
    h.all.push_back(middle(quit_stay_area));
    for (const hotspot_type& spot : world.hotspots)
        if (spot.scene != 0)
            h.all.push_back(middle({spot.x1, spot.y1, spot.x2, spot.y2}));
    for (int b = 1; b <= button_store.button_count; ++b) {
        const button_type& button = button_store.buttons[b];
        h.all.push_back(middle({button.x1, button.y1, button.x2, button.y2}));
    }
    if (!app.player_icon.name.empty()) {
        const icon_type& icon = app.player_icon;
        h.all.push_back(middle({icon.x1, icon.y1, icon.x2, icon.y2}));
    }
    return h;
}

std::vector<std::string> lines_of(const std::string& text, bool& crlf)
{
    std::vector<std::string> lines;
    crlf = true;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        crlf = crlf && end > start && text[end - 1] == '\r';
        lines.push_back(text.substr(start, end > start ? end - start - 1 : 0));
    }
    crlf = crlf && start == text.size();
    return lines;
}

bool is_number(const std::string& s)
{
    const size_t digits = s.size() > 0 && s[0] == '-' ? 1 : 0;
    return s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A save file is whole: the lines it must have, each ended by CR LF, numbers where numbers go.
void check_file(const std::string& path, size_t count, const std::vector<size_t>& numbers)
{
    if (!std::filesystem::exists(path))
        return;
    bool crlf = false;
    const std::vector<std::string> lines = lines_of(read_file(path), crlf);
    ASSERT_TRUE(crlf) << path;
    ASSERT_EQ(lines.size(), count) << path;
    for (size_t k : numbers)
        ASSERT_TRUE(is_number(lines[k - 1])) << path << " line " << k << ": " << lines[k - 1];
}

void check_invariants()
{
    ASSERT_TRUE(is_screen_name(app.screen)) << "screen \"" << app.screen << "\"";
    if (mancala.loaded) {
        std::array<int, dish_count + 1> in_dish{};
        for (int b = 1; b <= ball_count; ++b) {
            const mancala_type& ball = mancala.balls[b];
            ASSERT_TRUE(ball.dish >= 0 && ball.dish <= dish_in_hand) << "ball " << b << " in dish " << ball.dish;
            ASSERT_TRUE(ball.moving != at_rest || ball.dish < dish_count) << "ball " << b << " rests in hand";
            ++in_dish[ball.dish];
        }
        int total = 0;
        for (int n : in_dish)
            total += n;
        ASSERT_EQ(total, ball_count);
    }
    if (hexagon.loaded) {
        std::array<int, hexagon_piece_count + 1> seen{};
        for (int k = 1; k <= hexagon_piece_count; ++k) {
            const int p = hexagon.draw_order[k];
            ASSERT_TRUE(p >= 1 && p <= hexagon_piece_count && seen[p]++ == 0) << "drawing order entry " << k;
        }
    }
    check_file(app.save_dir + "options.txt", 3, {1, 2, 3});
    if (!app.player_icon.name.empty()) {
        // Ten lines, then two for each game after the first.
        std::vector<size_t> numbers = {3, 4, 6, 10};
        for (size_t k = 11; k < 11 + 2 * static_cast<size_t>(game_count() - 1); ++k)
            numbers.push_back(k);
        check_file(app.save_dir + app.player_icon.name + ".txt", 8 + 2 * static_cast<size_t>(game_count()), numbers);
        std::vector<size_t> all(111);
        for (size_t k = 0; k < all.size(); ++k)
            all[k] = k + 1;
        check_file(app.save_dir + hexagon_file_name(app.player_icon.name), 111, all);
    }
}

// One random input, queued for the next pass; or nothing, which lets one timer tick pass.
void monkey_input(std::mt19937& random)
{
    auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const auto click = [](int x, int y, int button) {
        platform::sim_move_pointer(x, y);
        platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
    };
    if (app.screen == "puzzle" && hexagon.loaded && !hexagon.shatter_active && chance(92)) {
        // Carry pieces home often enough that the jigsaw gets solved and mancala found.
        if (hexagon.dragged_piece != 0) {
            const piece_type& p = hexagon.pieces[hexagon.dragged_piece];
            if (chance(70))
                click(p.x0 + hexagon.drag_dx + pick(-15, 15), p.y0 + hexagon.drag_dy + pick(-15, 15), 1);
            else
                click(pick(0, 1023), pick(0, 767), 1);
        } else {
            std::vector<int> loose;
            for (int n = 1; n <= hexagon_piece_count; ++n)
                if (!hexagon.pieces[n].locked || chance(5))
                    loose.push_back(n);
            const piece_type& p =
                hexagon.pieces[loose.empty() ? 1 : loose[pick(0, static_cast<int>(loose.size()) - 1)]];
            // A point on the piece itself: a border piece's middle may be see-through.
            int x = p.x + platform::image_width(p.img) / 2, y = p.y + platform::image_height(p.img) / 2;
            for (int tries = 0; tries < 20; ++tries) {
                const int tx = p.x + pick(0, platform::image_width(p.img) - 1);
                const int ty = p.y + pick(0, platform::image_height(p.img) - 1);
                if (platform::images_overlap(p.img, static_cast<float>(p.x), static_cast<float>(p.y), 0, app.hit_mask,
                                             static_cast<float>(tx), static_cast<float>(ty), 0)) {
                    x = tx;
                    y = ty;
                    break;
                }
            }
            click(x, y, 1);
        }
        return;
    }
    if (app.screen == "game" && mancala.loaded && chance(80)) {
        const int dish = pick(8, 13);
        click(mancala.dish_x[dish], mancala.dish_y[dish], 1);
        return;
    }
    // Each screen's own buttons more often than chance would hit them, so play gets somewhere.
    const hot_places places = hot_points();
    const auto hot = [&](size_t from, size_t count) {
        const point p =
            places.all[static_cast<size_t>(pick(static_cast<int>(from), static_cast<int>(from + count - 1)))];
        click(p.x + pick(-8, 8), p.y + pick(-8, 8), 1);
    };
    if (app.screen == "scene" && chance(40)) {
        hot(0, places.arrows);
        return;
    }
    if (app.screen == "menu" && chance(40)) {
        hot(places.arrows, places.entries);
        return;
    }
    const int roll = pick(0, 999) / 10;
    if (roll < 30) {
        hot(0, places.all.size());
    } else if (roll < 45) {
        click(pick(0, 1023), pick(0, 767), 1);
    } else if (roll < 52) {
        click(pick(0, 1023), pick(0, 767), 2);
    } else if (roll < 62) {
        platform::sim_move_pointer(pick(0, 1023), pick(0, 767));
    } else if (roll < 65) {
        const int ctrl = chance(50) ? platform::key_lctrl : platform::key_rctrl;
        platform::sim_push_event({chance(50) ? platform::event_kind::key_down : platform::event_kind::key_up, ctrl, 0});
    } else if (roll < 67) {
        const int keys[] = {platform::key_w, platform::key_x, platform::key_f2, 'A'};
        const int key = keys[pick(0, 3)];
        platform::sim_push_event({chance(80) ? platform::event_kind::key_down : platform::event_kind::key_up, key, 0});
    } else if (roll == 67 && chance(20)) {
        platform::sim_push_event({platform::event_kind::key_down, platform::key_escape, 0});
    }
    // Otherwise nothing: a timer tick, and the animations move on.
}

long env_number(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atol(v) : fallback;
}

TEST(monkey, random_play_keeps_the_game_whole)
{
    long first = 1, seeds = suite_seeds;
    if (const char* s = std::getenv("LHDEMO_MONKEY_SEEDS"))
        std::sscanf(s, "%ld:%ld", &first, &seeds);
    const long per_seed = env_number("LHDEMO_MONKEY_PASSES", suite_passes_per_seed);
    long total = 0, runs = 0;
    std::set<std::string> reached;
    for (long seed = first; seed < first + seeds; ++seed) {
        const std::string saves = make_temp_dir("lhdemo-monkey");
        std::mt19937 random(static_cast<unsigned>(seed));
        long passes = 0;
        // A quit ends a run; the next one starts in the same save folder, as a player would.
        while (passes < per_seed && !HasFatalFailure()) {
            reset_game_state();
            platform::start_platform(platform::run_mode::simulation);
            platform::sim_set_seed(static_cast<uint32_t>(seed * 1000 + runs));
            app.data_dir = content_dir();
            app.save_dir = saves;
            platform::sim_set_input_source([&] {
                check_invariants();
                reached.insert(app.screen);
                if (HasFatalFailure() || ++passes >= per_seed)
                    throw monkey_done{};
                monkey_input(random);
            });
            try {
                run_program(test_parts());
            } catch (const monkey_done&) {
            } catch (const platform::program_exit& e) {
                EXPECT_EQ(e.status, 0) << "seed " << seed << ": the game ended with status " << e.status;
            }
            platform::stop_platform();
            ++runs;
        }
        std::filesystem::remove_all(saves);
        total += passes;
        ASSERT_FALSE(HasFailure()) << "seed " << seed << " after " << passes << " passes, screen " << app.screen;
    }
    reset_game_state();
    std::string screens;
    for (const std::string& name : reached)
        screens += " " + name;
    std::printf("monkey: %ld passes over %ld seeds (%ld runs), invariants held after every pass; screens:%s\n", total,
                seeds, runs, screens.c_str());
    // The suite's own play gets into the world and round it: a click place that no longer meets
    // what it aims at leaves the monkey stuck on a screen.
    if (first == 1 && seeds == suite_seeds && per_seed == suite_passes_per_seed) {
        for (const char* screen : {"title", "icons", "intro", "scene", "menu", "puzzle"})
            EXPECT_TRUE(reached.count(screen)) << "the monkey never reached \"" << screen << "\"";
    }
}

}  // namespace
