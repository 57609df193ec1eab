// Where play resumes once the icon is chosen: the saved screen when it can run on what was saved
// with it, else the saved scene; and no way back leads to a screen the game does not have.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/main_loop.h"
#include "core/progress_file.h"
#include "core/state.h"
#include "presentation/page_screens.h"
#include "screens/reward.h"
#include "support/game/progress_lines.h"
#include "world/player_view.h"

namespace {

// A progress file of Quarm's: the jigsaw found and solved, mancala at `state` and `wins`, the
// games after it new.
std::string progress(const std::string& screen, int scene, const std::string& game, const std::string& puzzle,
                     const std::string& reward_return, int state = 2, int wins = 3)
{
    std::string lines;
    for (const std::string& line : {std::string("1"), std::string("1"), std::to_string(state), std::to_string(wins),
                                    screen, std::to_string(scene), game, puzzle, reward_return, std::string("36")})
        lines += line + "\r\n";
    return lines + later_game_lines();
}

struct resume_case {
    const char* what;
    std::string saved;
    const char* screen;  // where play resumes
    int scene;
};

std::ostream& operator<<(std::ostream& out, const resume_case& c) { return out << c.what; }

class resume_test : public game_test, public ::testing::WithParamInterface<resume_case> {
protected:
    // As the icons screen does once Quarm is chosen: the file read, then the screen chosen.
    void resume(const std::string& saved)
    {
        give_player_icon("Quarm");
        write_file(save_path("Quarm.txt"), saved);
        load_progress();
        resume_play();
    }
};

TEST_P(resume_test, play_resumes_where_it_can_run)
{
    const resume_case& c = GetParam();
    load_content();
    resume(c.saved);
    EXPECT_EQ(app.screen, c.screen);
    EXPECT_EQ(app.scene_no, c.scene);
    if (app.screen != "scene")
        return;
    // The corner icon works: it opens the menu, and a right click there comes back.
    int icon_x = 0, icon_y = 0;
    ASSERT_TRUE(find_corner_icon_pixel(icon_x, icon_y));
    dispatch_screen("scene");
    point_at(icon_x, icon_y);
    app.left_click = 1;
    dispatch_screen("scene");
    ASSERT_EQ(app.screen, "menu");
    app.right_click = 1;
    dispatch_screen("menu");
    ASSERT_EQ(app.screen, "scene");
    // The next save names the scene, and the one after that resumes there too.
    save_progress();
    const std::string next = read_file(save_path("Quarm.txt"));
    std::string expected = c.saved;
    expected.replace(expected.find(app.saved_screen + "\r\n"), app.saved_screen.size(), "scene");
    EXPECT_EQ(next, expected);
    resume(next);
    EXPECT_EQ(app.screen, "scene");
}

INSTANTIATE_TEST_SUITE_P(
    saves, resume_test,
    ::testing::Values(
        resume_case{"the scene", progress("scene", 6, "", "", ""), "scene", 6},
        resume_case{"mancala", progress("game", 93, "mancala", "hexagon2", ""), "game", 93},
        resume_case{"the reward replayed from the Game Book",
                    progress("mancala_magic", 93, "mancala", "hexagon2", "game_book", 3, 4), "mancala_magic", 93},
        resume_case{"mancala's how-to-play page", progress("how_to_play", 93, "mancala", "hexagon2", ""), "how_to_play",
                    93},
        resume_case{"the jigsaw's notes", progress("puzzle_notes", 36, "", "hexagon2", ""), "puzzle_notes", 36},
        resume_case{"the menu", progress("menu", 6, "", "", ""), "menu", 6},
        // Damaged: each would draw nothing, or end every start, or leave only Escape working.
        resume_case{"a screen the game does not have", progress("bogus", 6, "", "", ""), "scene", 6},
        resume_case{"the reward with nowhere to return to",
                    progress("mancala_magic", 93, "mancala", "hexagon2", "", 3, 4), "scene", 93},
        resume_case{"the reward returning to itself",
                    progress("mancala_magic", 93, "mancala", "hexagon2", "mancala_magic", 3, 4), "scene", 93},
        resume_case{"the how-to-play page of a game that has none", progress("how_to_play", 93, "bogus", "", ""),
                    "scene", 93},
        resume_case{"a page name climbing out of the pages' folder",
                    progress("how_to_win", 93, "../how_to_play/mancala", "", ""), "scene", 93},
        resume_case{"the notes of no puzzle", progress("puzzle_notes", 36, "", "bogus", ""), "scene", 36},
        resume_case{"mancala's screen for a game that is not there", progress("game", 93, "bogus", "", ""), "scene",
                    93},
        resume_case{"the icons, saved while the chosen icon glowed", progress("icons", 6, "", "", ""), "scene", 6},
        resume_case{"the title", progress("title", 6, "", "", ""), "scene", 6}));

class way_back : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        load_content();
    }
};

TEST_F(way_back, a_right_click_never_leads_to_a_screen_the_game_does_not_have)
{
    for (const char* name : {"", "bogus"}) {
        SCOPED_TRACE(name);
        app.reward_return = name;
        app.screen = "mancala_magic";
        app.right_click = 1;
        reward_screen();
        EXPECT_EQ(app.screen, "scene") << "leaving the reward";

        app.menu_return = name;
        app.screen = "intro";
        app.right_click = 1;
        intro_screen();
        EXPECT_EQ(app.screen, "scene") << "leaving the intro";
        EXPECT_EQ(app.scene_no, 33) << "a player new to the world arrives on the beach";
    }
}

}  // namespace
