// Every place a ball can take in a dish shows the whole ball through the board's opening, so a
// player can count any dish by eye.
#include <cmath>
#include <string>

#include "board_fixture.h"
#include "core/main_loop.h"
#include "games/mancala/mancala_drawing.h"
#include "platform/drawing/font.h"
#include "world/player_view.h"

namespace {

constexpr int places = static_cast<int>(ball_offset_table.size());
constexpr int quiet_x = 512, quiet_y = 20;  // above the board: no count is drawn
constexpr const char* ball_picture = "images/mancala/ball.png";
constexpr const char* overlay_picture = "images/mancala/top.png";
constexpr int overlay_x = board_top_x, overlay_y = board_top_y;
constexpr int ball_half = 15;    // the ball picture is drawn centred
constexpr float near_edge = 11;  // the ball is opaque out to about 13 pixels
const rgb tint = {90, 210, 255};

class ball_places : public board_test, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        board_test::SetUp();
        give_player_icon("Quarm");
        world.games[1].state = 1;
        app.screen = "game";
        point_at(quiet_x, quiet_y);
        run_pass();
        ASSERT_TRUE(mancala.background) << "the first pass sets the board up";
    }

    // One ball at place k of every dish, in one colour; the other balls lie off the screen.
    static void one_ball_per_dish_at(int k)
    {
        const ball_offset o = ball_offset_at(k);
        for (int i = 1; i <= ball_count; ++i) {
            mancala_type& b = mancala.balls[i];
            b = mancala_type{};
            b.r = tint.r;
            b.g = tint.g;
            b.b = tint.b;
            b.dish = i <= dish_count ? i - 1 : dish_count;
            b.x = i <= dish_count ? static_cast<float>(mancala.dish_x[b.dish] + o.dx) : -200.0f;
            b.y = i <= dish_count ? static_cast<float>(mancala.dish_y[b.dish] + o.dy) : -200.0f;
        }
        reset_move_state();
    }

    // The stores' counts are written over their middles, with a shadow 2 pixels right and down.
    static bool under_store_count(int d, int x, int y)
    {
        if (d != 0 && d != 7)
            return false;
        platform::set_font(app.font_tahoma40);
        const int w = platform::text_width("1"), h = platform::text_height("1");
        const int left = mancala.dish_x[d] - w / 2, top = mancala.dish_y[d] - 2 - h / 2;
        return x >= left && x <= left + w + 2 && y >= top && y <= top + h + 2;
    }

    // The ball picture's pixel at (dx, dy) from its centre, tinted as the game tints it.
    static rgb tinted_ball(int dx, int dy)
    {
        const rgb p = content_pixel(ball_picture, ball_half + dx, ball_half + dy).c;
        return {p.r * tint.r / 255, p.g * tint.g / 255, p.b * tint.b / 255};
    }
};

TEST_P(ball_places, a_ball_at_this_place_shows_whole_in_every_dish)
{
    const int k = GetParam();
    one_ball_per_dish_at(k);
    draw_mancala();
    const ball_offset o = ball_offset_at(k);
    for (int d = 0; d < dish_count; ++d) {
        const int cx = mancala.dish_x[d] + o.dx, cy = mancala.dish_y[d] + o.dy;
        for (int step = -1; step < 8; ++step) {
            // The centre, then eight points near the edge.
            const float a = static_cast<float>(step) * 3.14159265f / 4, r = step < 0 ? 0 : near_edge;
            const int dx = static_cast<int>(std::lround(r * std::cos(a)));
            const int dy = static_cast<int>(std::lround(r * std::sin(a)));
            if (under_store_count(d, cx + dx, cy + dy)) {
                // The count hides the ball there, not the board: the overlay itself must be clear.
                EXPECT_EQ(content_pixel(overlay_picture, cx + dx - overlay_x, cy + dy - overlay_y).a, 0.0f)
                    << "dish " << d << ": the board covers (" << dx << ", " << dy << ") of the ball";
                continue;
            }
            EXPECT_RGB_NEAR(screen_pixel(cx + dx, cy + dy), tinted_ball(dx, dy),
                            "dish " + std::to_string(d) + ": the ball at (" + std::to_string(dx) + ", " +
                                std::to_string(dy) + ")");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(every_place, ball_places, ::testing::Range(1, places + 1),
                         [](const ::testing::TestParamInfo<int>& p) { return "place_" + std::to_string(p.param); });

}  // namespace
