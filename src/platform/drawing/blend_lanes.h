// The blend of blend.cpp on vectors of 16-bit lanes, a channel a lane (B, G, R, A, B, G, R, A,
// …), written once for every vector width: the file including it defines the vector type V and
// its operations (mullo, mulhi, shr7, shr8, add, sub, min16, equal, pick, alpha_everywhere) first, inside an
// unnamed namespace, so that each width compiles with its own instructions.
#pragma once

// Set by the including file when its vector operations need a target of their own.
#ifndef LANES_TARGET
#define LANES_TARGET
#endif

struct lanes {
    V mod;  // the tint and the fade, per lane
    V all_255;
    V divisor;  // × 0x8081 >> 23 divides a 16-bit product by 255
    V alpha_lanes;
    V zero;
};

// x × y / 255 in every lane, as SDL rounds it.
LANES_TARGET inline V times(V x, V y, const lanes& v)
{
    return shr7(mulhi(mullo(x, y), v.divisor));
}

template <blend_way way>
LANES_TARGET inline V pixels(V s, V d, const lanes& v)
{
    if constexpr (way == blend_way::plain_blend) {
        // SDL's own rounding for these: source × alpha and destination × (255 − alpha), each
        // shifted down by 8; the alpha lane's source by 255. See-through pixels leave the
        // destination, opaque ones replace it.
        const V sa = alpha_everywhere(s);
        const V mixed = add(shr8(mullo(s, pick(v.alpha_lanes, v.all_255, sa))), shr8(mullo(d, sub(v.all_255, sa))));
        return pick(equal(sa, v.all_255), s, pick(equal(sa, v.zero), d, mixed));
    } else {
        s = times(s, v.mod, v);
        const V sa = alpha_everywhere(s);
        if constexpr (way == blend_way::blend || way == blend_way::add) {
            // The colour by its alpha; the alpha lane by 255, which keeps it.
            s = times(s, pick(v.alpha_lanes, v.all_255, sa), v);
        }
        if constexpr (way == blend_way::blend) {
            return add(times(sub(v.all_255, sa), d, v), s);
        } else if constexpr (way == blend_way::add) {
            return pick(v.alpha_lanes, d, min16(add(d, s), v.all_255));
        } else {
            // The destination's alpha is kept: its lane multiplied by 255.
            return times(pick(v.alpha_lanes, v.all_255, s), d, v);
        }
    }
}
