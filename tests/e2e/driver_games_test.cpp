// The driver's view of the jigsaw and the mancala board, each set up by clicks, and a script read
// from standard input as it is written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "mancala_player.h"
#include "places.h"
#include "sim_run.h"
#include "sim_session.h"

namespace {

using fields = std::map<std::string, std::string>;

// Quarm's save, resuming on the scene screen in scene `scene`.
void save_quarm_in(const std::string& dir, const char* found, const char* solved, int scene, int previous)
{
    // Ten lines with no names on them, so their order is their meaning. Binary mode writes each
    // CRLF unchanged on every platform.
    std::ofstream(dir + "Quarm.txt", std::ios::binary) << found << "\r\n"
                                                       << solved << "\r\n0\r\n0\r\nscene\r\n"
                                                       << scene << "\r\n\r\nhexagon2\r\n\r\n"
                                                       << previous << "\r\n";
}

std::pair<int, int> pair_of(const std::string& text)
{
    // stoi stops at the comma, so "120,45" gives 120 and then 45. Text such as "none" throws,
    // which is why a grab point is checked for it first.
    return {std::stoi(text), std::stoi(text.substr(text.find(',') + 1))};
}

// Commas without spaces, the form the driver prints, let two boards be compared as plain text.
std::string board_text(const dish_counts& b)
{
    std::string text;
    for (int d = 0; d < 14; ++d)
        text += (d ? "," : "") + std::to_string(b[d]);
    return text;
}

dish_counts board_of(const std::string& text)
{
    // Zeroed first, so a text with fewer than 14 numbers leaves the remaining dishes empty.
    dish_counts b{};
    std::istringstream in(text);
    std::string n;
    for (int d = 0; d < 14 && std::getline(in, n, ','); ++d)
        b[d] = std::stoi(n);
    return b;
}

TEST(driver_jigsaw, prints_the_pieces_and_the_carried_one_as_clicks_move_them)
{
    const std::string dir = fresh_save_dir("jigsaw");
    save_quarm_in(dir, "0", "0", 36, 35);
    sim_session sim(dir);
    choose_quarm(sim);
    EXPECT_TRUE(sim.pieces().empty()) << "no pieces before the jigsaw is opened";
    sim.send("frames off");  // the burst is slow to draw, and nothing here looks at it
    click(sim, up_arrow);
    sim.wait(4500);  // the burst
    const fields s = sim.state();
    ASSERT_EQ(s.at("screen"), "puzzle");
    EXPECT_EQ(s.at("dragged"), "0");
    EXPECT_EQ(s.count("board"), 0u) << "the board only on the mancala screen";

    // Read once, before anything moves. The loop below can still use these positions for piece 2,
    // because only piece 5 has been moved by then.
    const auto pieces = sim.pieces();
    ASSERT_EQ(pieces.size(), 22u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].at("piece"), std::to_string(i + 1));
        EXPECT_EQ(pieces[i].at("locked"), "0");
        EXPECT_EQ(pieces[i].at("group"), "0");
    }
    // Piece 5 carried from its grab point by a click and put down on its home by another; then
    // piece 2, its neighbour, dragged there with the button held.
    for (int n : {5, 2}) {
        const fields& p = pieces[static_cast<size_t>(n - 1)];
        ASSERT_NE(p.at("grab"), "none") << n;
        const auto [gx, gy] = pair_of(p.at("grab"));
        const auto [hx, hy] = pair_of(p.at("home"));
        // The pointer's target is the home plus the distance from the piece's position to its grab
        // point. With x 100, grab 130 and home 400 the pointer goes to 430, which leaves the piece
        // itself at 400.
        const int to_x = hx + gx - std::stoi(p.at("x")), to_y = hy + gy - std::stoi(p.at("y"));
        const std::string piece = "piece" + std::to_string(n);
        if (n == 5) {
            sim.click(gx, gy);
            sim.send("expect dragged 5");
            sim.send("expect " + piece + ".grab none");  // a click now puts it down
            sim.click(to_x, to_y);
        } else {
            // The button stays down through both moves, and dragged must still be 2 at the target:
            // the release puts the piece down, not the arrival.
            sim.move(gx, gy);
            sim.send("press left");
            sim.send("expect dragged 2");
            sim.move((gx + to_x) / 2, (gy + to_y) / 2);
            sim.move(to_x, to_y);
            sim.send("expect dragged 2");
            sim.send("release left");
        }
        sim.send("expect dragged 0");
        sim.send("expect " + piece + ".locked 1");
        sim.send("expect " + piece + ".x " + std::to_string(hx));
        sim.send("expect " + piece + ".y " + std::to_string(hy));
        sim.send("expect " + piece + ".home " + p.at("home"));
        sim.wait(500);
    }
    sim.send("expect piece5.group 1");
    sim.send("expect piece2.group 1");
    sim.send("expect piece1.group 0");
    // Nothing above looks at the answer to an expect where it is sent; one that failed shows here
    // as a status other than 0.
    EXPECT_EQ(sim.finish(), 0) << sim.errors();
}

TEST(driver_mancala, prints_the_board_as_the_rules_hold_it_through_a_move_and_the_wizards_reply)
{
    const std::string dir = fresh_save_dir("board");
    save_quarm_in(dir, "1", "1", 93, 5);
    sim_session sim(dir);
    choose_quarm(sim);
    click(sim, board_close_up());
    sim.wait(100);
    const fields dealt = sim.state();
    ASSERT_EQ(dealt.at("screen"), "game") << sim.errors();
    EXPECT_EQ(dealt.at("turn"), "1");
    EXPECT_EQ(dealt.at("moving"), "0");
    EXPECT_EQ(dealt.at("over"), "0");
    EXPECT_EQ(dealt.at("wizard"), "0");
    EXPECT_EQ(dealt.at("wins"), "0");
    EXPECT_EQ(dealt.count("dragged"), 0u) << "the carried piece only on the jigsaw";
    const dish_counts board = board_of(dealt.at("board"));
    EXPECT_EQ(board[0] + board[7], 0);

    // The move's balls count where they will land from the moment they leave.
    const int dish = choose_player_dish(board);
    // The expected board comes from the rules' own sowing, so the test holds for whatever board
    // was dealt.
    const sowing_type mine = sow(board, dish, 1);
    click(sim, dish_point(dish));
    sim.move(rest_place.x, rest_place.y);
    const fields moving = sim.state();
    EXPECT_EQ(moving.at("moving"), "1");
    if (mine.capture_dish == 0) {
        EXPECT_EQ(moving.at("board"), board_text(mine.board));
    }
    fields s = sim.state();
    // Looks again after each wait of 200, at most 150 times, until nothing moves and the turn is
    // no longer the Wizard's. If time runs out with the turn still his, the assertion after the
    // loop fails.
    for (int waited = 0; waited < 30000 && (s.at("moving") == "1" || s.at("turn") == "2"); waited += 200) {
        sim.wait(200);
        s = sim.state();
    }
    ASSERT_EQ(s.at("turn"), "1");
    // A turn of 2 hands over to the Wizard. Otherwise the player sows again, so there is no reply
    // and wizard stays 0.
    if (mine.turn == 2) {
        // He replied with the dish he lit; the board is both moves played by the rules.
        const int his = std::stoi(s.at("wizard"));
        ASSERT_GE(his, 1);
        ASSERT_LE(his, 6);
        const sowing_type reply = sow(mine.board, his, 2);
        // If his move earned him another turn, he has sown more than once and a single sow can't
        // give the board, so the comparison is left out.
        if (reply.turn == 1) {
            EXPECT_EQ(s.at("board"), board_text(reply.board));
        }
    } else {
        EXPECT_EQ(s.at("wizard"), "0");
        EXPECT_EQ(s.at("board"), board_text(mine.board));
    }
    sim.send("expect board " + s.at("board"));
    sim.send("expect wizard " + s.at("wizard"));
    sim.send("expect turn 1");
    sim.send("expect over 0");
    sim.send("expect wins 0");
    // Nothing is moving by now, so this one is false. The message checked below names it, which
    // shows that status 1 did not come from an earlier expect.
    sim.send("expect moving 1");
    EXPECT_EQ(sim.finish(), 1) << "the last expect fails";
    EXPECT_NE(sim.errors().find("expected moving \"1\", found \"0\""), std::string::npos) << sim.errors();
}

TEST(driver_input, standard_input_is_run_as_it_arrives_and_a_bad_line_is_named)
{
    const std::string dir = fresh_save_dir("stdin");
    sim_session sim(dir);
    sim.wait(300);
    // The answer comes before anything more is written.
    EXPECT_EQ(sim.state().at("screen"), "title");
    sim.send("# a comment, then a blank line");
    sim.send("");
    sim.send("fly to the island");
    EXPECT_EQ(sim.finish(), 2);
    EXPECT_NE(sim.errors().find("line 5: unknown command"), std::string::npos) << sim.errors();
}

TEST(driver_frames, with_frames_off_the_screen_keeps_the_last_frame_drawn)
{
    const std::string dir = fresh_save_dir("frames");
    // The expect proves that the click reached the icons while frames were off; without it, equal
    // pictures could mean that nothing had happened. The short wait after "frames on" lets a new
    // frame be drawn before the last shot.
    const sim_result r = run_sim("wait 300\nshot " + dir +
                                     "title.png\nframes off\nclick left\nwait 2400\n"
                                     "expect screen icons\nshot " +
                                     dir +
                                     "off.png\nframes on\nwait 20\n"
                                     "shot " +
                                     dir + "on.png\n",
                                 dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(dir + "off.png"), slurp(dir + "title.png"));
    EXPECT_NE(slurp(dir + "on.png"), slurp(dir + "title.png"));
}

}  // namespace
