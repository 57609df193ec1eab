/*
 * Paints one figure from back to front onto the caller's canvas. Small functions give each part's
 * signed distance in design units, negative inside, and the paint calls place them through p, so
 * the same drawing serves any scale. Nothing is erased later: a part is hidden only by what is
 * painted after it, which makes the order of calls in draw_wizard part of the design. Cloth and
 * hair take their colour from functions of position, so parts sharing a material share its
 * pattern.
 */
#include "wizard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/noise.h"

namespace {

const color robe_blue = rgb(66, 54, 124);
const color hat_blue = rgb(56, 50, 118);
const color star_gold = rgb(236, 196, 96);
const color skin = rgb(236, 186, 156);
const color beard_silver = rgb(222, 220, 232);
const color staff_wood = rgb(122, 84, 58);
const color orb_glass = rgb(130, 214, 222);

constexpr float pi = 3.14159265f;

// Rounding grows the polygon by r on all sides, so the points lie inside the final edge. The hat's
// tip at v = 6 with r = 5 reaches v = 1, and a paint box must allow for that.
float rounded_polygon(float u, float v, const std::vector<vec2>& pts, float r) { return sd_polygon(u, v, pts) - r; }

float star5(float u, float v, float cu, float cv, float r)
{
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, alternately far and near, starting straight up because v grows downwards.
        const float a = -pi / 2 + i * pi / 5, rr = (i % 2 == 0) ? r : r * 0.45f;
        pts.push_back({cu + rr * std::cos(a), cv + rr * std::sin(a)});
    }
    return sd_polygon(u, v, pts) - r * 0.06f;
}

float robe(float u, float v)
{
    // Static, so the list is built once and not for every sample.
    static const std::vector<vec2> pts = {{130, 296}, {240, 296}, {300, 450}, {330, 540}, {338, 612},
                                          {185, 622}, {32, 612},  {40, 540},  {70, 450}};
    const float body = rounded_polygon(u, v, pts, 12);
    return smooth_union(body, sd_ellipse(u, v, 185, 322, 78, 44), 24);
}

float hat_cone(float u, float v)
{
    static const std::vector<vec2> pts = {{114, 190}, {150, 112}, {178, 54},  {212, 18}, {254, 6},
                                          {244, 22},  {224, 50},  {218, 104}, {238, 190}};
    return rounded_polygon(u, v, pts, 5);
}

float beard(float u, float v)
{
    // Ellipses narrowing towards the foot, each blended into the shape so far. The wave added at
    // the end moves the edge by up to 2.2 units and fades in between v = 270 and 320, leaving the
    // outline by the cheeks smooth.
    float d = sd_ellipse(u, v, 185, 302, 68, 46);
    d = smooth_union(d, sd_ellipse(u, v, 185, 382, 56, 82), 30);
    d = smooth_union(d, sd_ellipse(u, v, 185, 462, 32, 58), 30);
    d = smooth_union(d, sd_circle(u, v, 185, 512, 13), 20);
    // The two sideburns lie far apart, so a plain minimum joins them before both are blended into
    // the beard.
    d = smooth_union(d, std::min(sd_ellipse(u, v, 134, 268, 16, 30), sd_ellipse(u, v, 236, 268, 16, 30)), 16);
    // Locks of hair make the edge wavy.
    return d + 2.2f * std::sin(v * 0.11f + u * 0.04f) * smoothstep(270, 320, v);
}

float left_sleeve(float u, float v)
{
    return smooth_union(sd_segment(u, v, {142, 318}, {80, 398}, 32), sd_tilted_ellipse(u, v, 68, 414, 38, 24, -0.6f),
                        14);
}

float right_sleeve(float u, float v)
{
    // Raised, the open hand presenting the player's creature beside him on the menu.
    return smooth_union(sd_segment(u, v, {230, 324}, {292, 302}, 28), sd_tilted_ellipse(u, v, 300, 298, 20, 32, -0.5f),
                        10);
}

color robe_cloth(float u, float v)
{
    // Long folds falling from the shoulders.
    const float fold = fbm(u * 0.035f, v * 0.004f, 901, 3);
    // A fold of 0.5 gives k = 1, the plain robe_blue; lower values darken it and higher ones
    // lighten it.
    const float k = 0.82f + 0.36f * fold;
    return {robe_blue.r * k, robe_blue.g * k, robe_blue.b * k, 1};
}

color beard_hair(float u, float v)
{
    // The noise changes far faster across than down, which draws it out into strands; the small v
    // term makes them lean.
    const float strand = fbm(u * 0.09f + v * 0.01f, v * 0.012f, 903, 3);
    const float k = 0.8f + 0.3f * strand;
    return {clamp01(beard_silver.r * k), clamp01(beard_silver.g * k), clamp01(beard_silver.b * k), 1};
}

void draw_star(canvas& c, const place_type& p, float u, float v, float r)
{
    body_type s = body_of(star_gold, 910);
    // The rounding follows the star's size, so small and large stars get the same profile.
    s.round = r * 0.5f;
    s.gloss = 0.4f;
    s.texture = 0;
    s.ink = 0.9f;
    s.ink_dark = 0.6f;
    paint_body(
        c, p, [=](float a, float b) { return star5(a, b, u, v, r); }, s, around(u, v, r + 1));
}

}  // namespace

void draw_wizard(canvas& c, const place_type& p, const wizard_look_type& look)
{
    // The shoes come first so that the robe's hem covers their tops.
    for (float fu : {150.0f, 222.0f}) {
        body_type shoe = body_of(rgb(92, 58, 60), 920);
        shoe.round = 10;
        shoe.gloss = 0.3f;
        paint_body(
            c, p, [fu](float u, float v) { return sd_ellipse(u, v, fu, 626, 30, 12); }, shoe, around(fu, 626, 32));
    }
    body_type cloth = body_of(robe_blue, 921);
    cloth.base = robe_cloth;
    cloth.round = 60;
    cloth.gloss = 0.08f;
    cloth.texture = 0.04f;
    // The box must enclose the shape: the robe's widest points, 32 and 338, plus its rounding of
    // 12 give 20 and 350.
    paint_body(c, p, robe, cloth, {20, 270, 350, 632});
    const vec2 robe_stars[] = {{78, 560}, {286, 520}, {110, 500}, {262, 590}, {300, 460}, {70, 600}};
    // Paired by index with robe_stars; both need as many entries as the loop below counts.
    const float robe_star_sizes[] = {12, 10, 8, 11, 7, 7};
    for (int i = 0; i < 6; ++i)
        draw_star(c, p, robe_stars[i].x, robe_stars[i].y, robe_star_sizes[i]);

    // The copy keeps robe_cloth, which depends only on position, so the folds run on from robe to
    // sleeve. Only the rounding is smaller, for a thinner shape.
    body_type sleeve = cloth;
    sleeve.round = 26;
    body_type hand = body_of(skin, 922);
    hand.round = 14;
    // Staff, then sleeve, then hand: the shaft passes u = 46.5 at v = 424, so the hand's disc at
    // (48, 424) closes over it.
    if (look.staff_and_arms) {
        body_type wood = body_of(staff_wood, 923);
        wood.round = 6;
        wood.texture = 0.15f;
        wood.grain = 0.15f;
        wood.gloss = 0.2f;
        paint_body(c, p,
                   [](float u, float v) {
                       const float shaft = sd_segment(u, v, {50, 138}, {44, 630}, 6.5f);
                       // The absolute value turns the circle into a ring from radius 24.5 to 35.5,
                       // just wide enough inside for the orb of radius 20. The maximum below cuts
                       // it off under v = 136, leaving an open crook.
                       const float curl = std::abs(sd_circle(u, v, 52, 118, 30)) - 5.5f;
                       return std::min(shaft, std::max(curl, v - 136));
                   },
                   wood, {14, 82, 90, 640});
        body_type orb = body_of(orb_glass, 924);
        orb.round = 20;
        orb.gloss = 0.9f;
        orb.shine = 40;
        orb.texture = 0;
        orb.ink = 1.2f;
        paint_body(
            c, p, [](float u, float v) { return sd_circle(u, v, 52, 114, 20); }, orb, around(52, 114, 22));
        paint_body(c, p, left_sleeve, sleeve, {20, 282, 190, 450});
        paint_body(
            c, p, [](float u, float v) { return sd_circle(u, v, 48, 424, 15); }, hand, around(48, 424, 16));
        paint_body(c, p, right_sleeve, sleeve, {196, 260, 330, 360});
        paint_body(c, p,
                   [](float u, float v) {
                       return smooth_union(sd_tilted_ellipse(u, v, 324, 282, 19, 10, -0.35f),
                                           sd_circle(u, v, 314, 271, 6), 4);
                   },
                   hand, {296, 256, 350, 300});
    }

    body_type face = body_of(skin, 925);
    face.round = 52;
    face.gloss = 0.2f;
    face.texture = 0.03f;
    // Ears before the head, which covers their inner parts; 9 units stand out on each side, from
    // 116 to 125 on the left.
    for (float eu : {127.0f, 243.0f})
        paint_body(
            c, p, [eu](float u, float v) { return sd_ellipse(u, v, eu, 240, 11, 15); }, face, around(eu, 240, 16));
    paint_body(
        c, p, [](float u, float v) { return sd_circle(u, v, 185, 236, 60); }, face, around(185, 236, 61));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 148, 262, 13, 8); }, rgb(236, 120, 110, 0.5f), 8,
        around(148, 262, 16));
    paint_soft(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 222, 262, 13, 8); }, rgb(236, 120, 110, 0.5f), 8,
        around(222, 262, 16));

    // Used for both the beard and the moustache, so the two match.
    body_type hair = body_of(beard_silver, 926);
    hair.base = beard_hair;
    hair.round = 40;
    hair.gloss = 0.12f;
    hair.texture = 0.03f;
    hair.ink_dark = 0.55f;
    paint_body(c, p, beard, hair, {96, 226, 274, 540});
    for (int i = 0; i < 7; ++i) {
        // Seven strands fanning out from the middle one, which is straight. Their ends are drawn
        // in towards u = 185 as the beard narrows: the first starts at 146 with a bend of -15 and
        // ends at 185 - 17.55 - 15 = 152.45.
        const float u0 = 146 + i * 13.0f, bend = (i - 3) * 5.0f;
        paint_stroke(c, p, {{u0, 300}, {u0 + bend * 0.6f, 380}, {185 + (u0 - 185) * 0.45f + bend, 470}}, 1.8f,
                     rgb(150, 148, 172, 0.55f));
    }
    // After the beard, which would hide it, and before the moustache, which may overlap its upper
    // edge.
    paint_flat(c, p, [](float u, float v) { return sd_smile(u, v, 185, 278, 12, 0.9f, 2.2f); }, rgb(110, 60, 70),
               {168, 280, 202, 296});
    paint_body(c, p,
               [](float u, float v) {
                   // Two halves mirrored about the face's middle line, u = 185: each centre is 21
                   // units away and the tilts are opposite.
                   return smooth_union(sd_tilted_ellipse(u, v, 164, 278, 27, 11, 0.4f),
                                       sd_tilted_ellipse(u, v, 206, 278, 27, 11, -0.4f), 6);
               },
               hair, {136, 258, 234, 296});
    // The nose follows the moustache so that it sits over the place where the halves meet.
    body_type nose = body_of(rgb(238, 160, 140), 927);
    nose.round = 11;
    nose.gloss = 0.35f;
    paint_body(
        c, p, [](float u, float v) { return sd_ellipse(u, v, 185, 258, 13, 11); }, nose, around(185, 258, 14));

    for (float eu : {161.0f, 209.0f}) {
        eye_type e;
        e.u = eu;
        e.v = 228;
        e.rx = 20;
        e.ry = 22;
        e.iris = rgb(84, 124, 176);
        // The same for both eyes, not mirrored, so they look the same way.
        e.look_u = 0.12f;
        e.look_v = 0.2f;
        e.lid = 0.16f;
        e.lid_col = skin;
        paint_eye(c, p, e);
    }
    paint_stroke(c, p, {{138, 206}, {158, 198}, {178, 204}}, 7, beard_silver);
    paint_stroke(c, p, {{192, 204}, {212, 198}, {232, 206}}, 7, beard_silver);

    body_type felt = body_of(hat_blue, 928);
    felt.round = 30;
    felt.gloss = 0.1f;
    felt.texture = 0.05f;
    paint_body(c, p, hat_cone, felt, {104, 0, 262, 196});
    // The band is the overlap of the hat and a strip from v = 168 to 184. Adding 1.5 shrinks the
    // hat's shape first, so the band stops short of its edge and follows the cone if that is
    // changed.
    paint_flat(c, p, [](float u, float v) { return std::max(hat_cone(u, v) + 1.5f, std::abs(v - 176) - 8); },
               rgb(200, 160, 84), {104, 160, 262, 196});
    draw_star(c, p, 168, 140, 14);
    draw_star(c, p, 206, 86, 10);
    draw_star(c, p, 226, 34, 7);
    const shape_fn moon = [](float u, float v) {
        // A disc with a second one cut out of it. The cutter sits up and to the right, which
        // leaves a crescent open on that side and about 10 units thick at the lower left.
        return std::max(sd_circle(u, v, 196, 134, 13), -sd_circle(u, v, 203, 130, 11));
    };
    paint_flat(c, p, moon, star_gold, around(196, 134, 14));
    // The brim comes last: it covers the cone's foot and, reaching down to v = 214, the tops of
    // the eyes, which begin at 206.
    body_type brim = felt;
    brim.round = 16;
    paint_body(c, p, [](float u, float v) { return sd_ellipse(u, v, 185, 192, 116, 22); }, brim, {64, 164, 306, 218});
}
