#include "hex_mosaic.h"

#include <cmath>

#include "materials.h"
#include "paint_kit.h"
#include "raster/noise.h"

namespace {

const float sqrt3 = 1.7320508f;
const float pi = 3.14159265f;
const float tessera = 0.075f;    // size of one mosaic stone
const float hex_joint = 0.055f;  // the slate band round each hexagon
const float inlay_edge = 4.35f;  // where the fan of pale stones gives way to flagstones
const float kerb = 5.82f;        // inner edge of the kerb ring

struct hex_centre_type {
    float u, v;
};

// Rows of four (far), three (between them) and four (near).
const hex_centre_type hex_centres[11] = {{-1.5f * sqrt3 * plaza_hex_radius, 1.5f * plaza_hex_radius},
                                         {-0.5f * sqrt3 * plaza_hex_radius, 1.5f * plaza_hex_radius},
                                         {0.5f * sqrt3 * plaza_hex_radius, 1.5f * plaza_hex_radius},
                                         {1.5f * sqrt3 * plaza_hex_radius, 1.5f * plaza_hex_radius},
                                         {-sqrt3 * plaza_hex_radius, 0},
                                         {0, 0},
                                         {sqrt3 * plaza_hex_radius, 0},
                                         {-1.5f * sqrt3 * plaza_hex_radius, -1.5f * plaza_hex_radius},
                                         {-0.5f * sqrt3 * plaza_hex_radius, -1.5f * plaza_hex_radius},
                                         {0.5f * sqrt3 * plaza_hex_radius, -1.5f * plaza_hex_radius},
                                         {1.5f * sqrt3 * plaza_hex_radius, -1.5f * plaza_hex_radius}};

// Palettes: background, ring, figure, highlight.
struct palette_type {
    color ground, ring, figure, light;
};
const palette_type palettes[4] = {
    {rgb(34, 84, 136), rgb(44, 160, 168), rgb(170, 218, 206), rgb(244, 238, 222)},    // sea
    {rgb(170, 80, 52), rgb(222, 160, 62), rgb(246, 222, 170), rgb(255, 244, 214)},    // sun
    {rgb(36, 86, 56), rgb(104, 150, 70), rgb(214, 204, 150), rgb(246, 232, 180)},     // wood
    {rgb(76, 62, 118), rgb(204, 126, 138), rgb(244, 186, 144), rgb(255, 232, 200)}};  // dusk

// Pointy-topped hexagon of corner radius a: negative inside.
float sd_hex(float u, float v, float a)
{
    const float inner = a * sqrt3 / 2;
    const float au = std::abs(u), av = std::abs(v);
    return std::max(au - inner, 0.5f * au + 0.866f * av - inner);
}

float hash2(int i, int j, uint32_t seed) { return grain(i * 7 + 3, j * 13 + 1, seed); }

// Distance from a point to the joints of a square grid of cells, and the cell it lies in.
float grid_joint(float u, float v, float cell, int& ci, int& cj)
{
    const float fu = u / cell, fv = v / cell;
    ci = static_cast<int>(std::floor(fu));
    cj = static_cast<int>(std::floor(fv));
    const float du = fu - ci, dv = fv - cj;
    return std::min(std::min(du, 1 - du), std::min(dv, 1 - dv)) * cell;
}

// Coverage of a joint line `width` wide at distance d, widened to the pixel's footprint.
float joint_cover(float d, float width, float fp)
{
    const float soft = std::max(fp, 0.002f);
    const float line = 1.0f - smoothstep(width - soft * 0.5f, width + soft * 0.5f, d);
    // When the joints are finer than the pixel, show their average darkening instead.
    const float fine = smoothstep(0.3f * tessera, 1.2f * tessera, fp);
    return mixf(line, width * 2.2f / tessera, fine);
}

// The motif of hexagon k at polar position (rho 0..1 of the inner radius, theta).
color motif(int k, float rho, float theta)
{
    const palette_type& p = palettes[(k * 3 + k / 4) % 4];
    if (k == 5) {
        // The middle: a twelve-rayed sun star.
        const float rays = 0.5f + 0.5f * std::cos(theta * 12.0f);
        if (rho < 0.16f)
            return palettes[1].light;
        if (rho < 0.3f + 0.55f * std::pow(rays, 3.0f))
            return rho < 0.45f ? palettes[1].ring : palettes[1].figure;
        return rho > 0.86f ? palettes[0].ring : palettes[0].ground;
    }
    switch (k % 4) {
    case 0: {  // rosette of six petals
        const float petal = 0.62f * (0.45f + 0.55f * std::abs(std::cos(theta * 3.0f)));
        if (rho < 0.14f)
            return p.light;
        if (rho < petal)
            return rho < petal - 0.12f ? p.figure : p.ring;
        return rho > 0.84f ? p.ring : p.ground;
    }
    case 1: {  // rings like ripples
        const float band = std::fmod(rho * 4.2f, 1.0f);
        if (rho < 0.18f)
            return p.light;
        return band < 0.45f ? p.ring : (band < 0.6f ? p.figure : p.ground);
    }
    case 2: {  // six-pointed star: two triangles crossed
        const float x = rho * std::cos(theta), y = rho * std::sin(theta);
        float t1 = -1e9f, t2 = -1e9f;
        for (int i = 0; i < 3; ++i) {
            const float a1 = pi / 2 + static_cast<float>(i) * 2 * pi / 3, a2 = a1 + pi;
            t1 = std::max(t1, x * std::cos(a1) + y * std::sin(a1));
            t2 = std::max(t2, x * std::cos(a2) + y * std::sin(a2));
        }
        const float star = std::min(t1, t2);
        if (rho < 0.2f)
            return p.light;
        if (star < 0.36f)
            return star < 0.27f ? p.figure : p.light;
        return rho > 0.84f ? p.ring : p.ground;
    }
    default: {  // three curling arms
        const float arm = std::fmod(theta * 3.0f / (2 * pi) + rho * 1.3f + 3.0f, 1.0f);
        if (rho < 0.15f)
            return p.light;
        if (rho > 0.86f)
            return p.ring;
        return arm < 0.42f ? p.figure : p.ground;
    }
    }
}

// Weathering shared by every part of the floor: dust, moss in the joints, a few cracks.
color weathered(color c, float u, float v, float joint)
{
    const float dust = fbm(u * 0.6f + 5.0f, v * 0.6f, 601u, 4);
    c = mix(c, rgb(176, 160, 134), smoothstep(0.5f, 0.8f, dust) * 0.35f);
    const float moss = smoothstep(0.55f, 0.72f, fbm(u * 0.9f, v * 0.9f + 3.0f, 602u, 4));
    const color joint_col = mix(rgb(92, 86, 78), rgb(78, 100, 50), moss);
    c = mix(c, joint_col, clamp01(joint));
    const float crack = smoothstep(0.9f, 0.97f, ridged(u * 0.9f + 1.0f, v * 0.9f, 603u, 4));
    c = mix(c, rgb(60, 56, 54), crack * 0.6f);
    return c;
}

}  // namespace

plaza_point_type plaza_hexagon_centre(int n) { return {hex_centres[n - 1].u, hex_centres[n - 1].v}; }

color plaza_floor(float u, float v, float footprint, float& coverage)
{
    const float r = std::sqrt(u * u + v * v);
    coverage = 1.0f - smoothstep(plaza_radius - footprint * 0.5f, plaza_radius + footprint * 0.5f, r);
    if (coverage <= 0.0f)
        return {};

    // Which hexagon of the honeycomb, if any.
    int k = -1;
    float hd = 1e9f;
    for (int i = 0; i < 11; ++i) {
        const float d = sd_hex(u - hex_centres[i].u, v - hex_centres[i].v, plaza_hex_radius);
        if (d < hd) {
            hd = d;
            k = i;
        }
    }

    color c;
    float joint = 0;
    if (hd < 0) {
        const float lu = u - hex_centres[k].u, lv = v - hex_centres[k].v;
        int ci, cj;
        const float gd = grid_joint(lu + 0.013f * k, lv - 0.021f * k, tessera, ci, cj);
        // Each little stone takes the colour of the motif at its own centre.
        const float cu = (ci + 0.5f) * tessera - 0.013f * k, cv = (cj + 0.5f) * tessera + 0.021f * k;
        const float inner = plaza_hex_radius * sqrt3 / 2;
        const float rho = std::sqrt(cu * cu + cv * cv) / inner;
        const float theta = std::atan2(cv, cu);
        c = motif(k, rho, theta);
        c = scaled(c, 0.86f + 0.22f * hash2(ci + k * 50, cj, 604u));
        joint = joint_cover(gd, 0.008f, footprint) * 0.8f;
        // The slate band round the hexagon.
        const float band = smoothstep(-hex_joint - footprint * 0.5f, -hex_joint + footprint * 0.5f, hd);
        c = mix(c, rgb(58, 62, 74), band);
        c = mix(c, rgb(150, 140, 120), band * 0.18f * fbm(u * 3.0f, v * 3.0f, 605u, 3));
        joint *= 1.0f - band;
    } else if (r < inlay_edge) {
        // Pale limestone fanned in rings round the honeycomb.
        const float ring_w = tessera * 1.3f;
        const float ring = r / ring_w;
        const int ri = static_cast<int>(std::floor(ring));
        // A whole number of stones to each ring, so the rings close without an odd one.
        const float count = std::max(1.0f, std::round(2.0f * pi * (ri + 0.5f)));
        const float cell = (std::atan2(v, u) / (2.0f * pi) + 0.5f) * count + 0.5f * (ri & 1);
        const int ai = static_cast<int>(std::floor(cell)) % static_cast<int>(count);
        const float da = std::abs(cell - std::floor(cell) - 0.5f);
        const float dr = std::abs(ring - ri - 0.5f);
        const float gd = (0.5f - std::max(da, dr)) * ring_w;
        c = mix(rgb(214, 196, 160), rgb(236, 222, 190), hash2(ri, ai, 606u));
        if (hash2(ri, ai, 607u) < 0.05f)
            c = rgb(176, 120, 84);  // a terracotta stone here and there
        joint = joint_cover(gd, 0.008f, footprint) * 0.7f;
        // A slate line where the honeycomb meets the fan.
        const float band = 1.0f - smoothstep(0.03f - footprint * 0.5f, 0.03f + footprint * 0.5f, hd);
        c = mix(c, rgb(58, 62, 74), band);
        const float outer = smoothstep(inlay_edge - 0.09f - footprint * 0.5f, inlay_edge - 0.09f + footprint * 0.5f, r);
        c = mix(c, rgb(92, 90, 96), outer);
    } else {
        // Flagstones in two rings and a kerb of long blocks.
        const bool is_kerb = r >= kerb;
        const float r0 = is_kerb ? kerb : (r < 5.1f ? inlay_edge : 5.1f);
        const float r1 = is_kerb ? plaza_radius : (r < 5.1f ? 5.1f : kerb);
        const float block = is_kerb ? 1.2f : 0.75f;
        const float count = std::round(2.0f * pi * (r0 + r1) / 2 / block);
        const float arc = (std::atan2(v, u) / (2.0f * pi) + 0.5f) * count + (r < 5.1f ? 0.0f : 0.5f);
        const int bi = static_cast<int>(std::floor(arc)) % static_cast<int>(count);
        const float da = (0.5f - std::abs(arc - std::floor(arc) - 0.5f)) * (2.0f * pi * (r0 + r1) / 2 / count);
        const float dr = std::min(r - r0, r1 - r);
        const float gd = std::min(da, dr);
        const float tone = hash2(bi, static_cast<int>(r0 * 10), 608u);
        c = stone_color(u * 90.0f, v * 90.0f, 60.0f, 0.65f + 0.25f * tone, 609u + static_cast<uint32_t>(bi));
        if (is_kerb)
            c = lighter(c, 0.12f);
        joint = joint_cover(gd, 0.012f, footprint) * 0.75f;
    }
    c = weathered(c, u, v, joint);
    // The low sun warms the floor.
    return opaque(tinted(c, rgb(255, 244, 226)));
}
