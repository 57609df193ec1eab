// The 22 ball colours read from the stripes of the rainbow picture.
#include <set>
#include <tuple>

#include "games/mancala/palette.h"
#include "support/game/game_fixture.h"
#include "world/player_view.h"

namespace {

using palette_test = game_test;

TEST_F(palette_test, entry_j_is_the_colour_of_stripe_j)
{
    const auto palette = build_rainbow_palette();
    std::set<std::tuple<int, int, int>> seen;
    for (int j = 1; j <= 22; ++j) {
        // The stripes are 10 pixels wide: the middle of stripe j has the colour of its left edge.
        const rgb stripe = content_pixel("images/rainbow.bmp", (j - 1) * 10 + 5, 10).c;
        EXPECT_EQ(palette[j].r, stripe.r) << "entry " << j;
        EXPECT_EQ(palette[j].g, stripe.g) << "entry " << j;
        EXPECT_EQ(palette[j].b, stripe.b) << "entry " << j;
        seen.insert({palette[j].r, palette[j].g, palette[j].b});
    }
    EXPECT_EQ(seen.size(), 22u) << "22 different colours";
}

TEST_F(palette_test, a_missing_picture_leaves_every_entry_black)
{
    app.data_dir = save_dir;
    for (const palette_color& c : build_rainbow_palette()) {
        EXPECT_EQ(c.r + c.g + c.b, 0);
    }
}

}  // namespace
