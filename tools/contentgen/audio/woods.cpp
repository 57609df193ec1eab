/*
 * Builds bird songs and a dingo howl out of Call descriptions and writes them as sound files. Each
 * song adds its calls to a dry mono buffer with add_call; in_the_wood then filters it, adds reverb
 * and sets its level by distance, while dingo does the same with its own settings. generate_woods
 * numbers the bird files by their place in the vector, so the order of the blocks in birds decides
 * which file holds which bird.
 */
#include "woods.h"

#include <cmath>
#include <string>
#include <vector>

#include "calls.h"
#include "filters.h"
#include "levels.h"
#include "oscillators.h"
#include "reverb.h"
#include "writers.h"

using namespace synth;

namespace {

constexpr double bird_db = levels::bird;
constexpr double dingo_db = levels::dingo;

// A whistled note gliding from f0 to f1; `bend` > 1 holds the start pitch longer.
Call note(double at, double length, double f0, double f1, double bend = 1.0, double second = 0.08)
{
    // The functions stored below capture by value, because they are called after this function's
    // parameters are gone.
    Call c;
    c.at = at;
    c.length = length;
    // u runs from 0 to 1 over the note. From 2450 to 2650 Hz with bend 2, the pitch at half time
    // is only 2500 Hz; a bend under 1 moves early instead.
    c.hz = [=](double u) { return f0 + (f1 - f0) * std::pow(u, bend); };
    c.amp = [](double u) { return hump(u, 0.2, 0.4); };
    c.spectrum = [second](int k, double) { return k == 1 ? 1.0 : k == 2 ? second : 0.02; };
    c.harmonics = 3;
    c.jitter = 0.002;
    return c;
}

// A note with a fast warble riding on it (the pitch shakes at `rate_hz`).
Call warbled(double at, double length, double f0, double f1, double depth, double rate_hz)
{
    Call c = note(at, length, f0, f1);
    // Replaces the glide that note set up. u * length turns the fraction back into seconds, so
    // rate_hz holds whatever the length: 70 Hz over 0.07 s is about five shakes.
    c.hz = [=](double u) { return (f0 + (f1 - f0) * u) * (1.0 + depth * std::sin(2 * pi * rate_hz * u * length)); };
    return c;
}

// Distance dulls, wets and quietens the call. At 0.6 the lowpass is at 8000 Hz, the wet share
// 0.228 and the level 1.8 dB under bird_db. The signal is taken by value because the filters work
// in place.
Mono in_the_wood(Mono s, double distance)
{
    apply(s, lowpass(11000.0 - 5000.0 * distance));
    apply(s, highpass(300));
    Room room;
    room.size = 0.65;
    room.damp = 0.55;
    room.wet = 0.12 + 0.18 * distance;
    room.predelay = 0.025;
    Stereo st = reverb(s, room, 0.35);
    Mono out = fold_to_mono(st);
    fade_out(out, 0.3);
    // Comes last, so that the level is set on the sound with its reverb and fade included.
    master(out, bird_db - 3.0 * distance);
    return out;
}

std::vector<Mono> birds()
{
    // One generator serves the nine blocks in turn, so an extra draw in an early bird changes the
    // ones after it.
    Rng rng(808);
    std::vector<Mono> calls;
    {  // 1: a warbler's tumbling song
        Mono s;
        double t = 0;
        for (int k = 0; k < 15; ++k) {
            const double len = rng.range(0.05, 0.09);
            const double f0 = rng.range(2800, 4800), f1 = f0 * rng.range(0.8, 1.25);
            add_call(s, k % 3 == 1 ? warbled(t, len, f0, f1, 0.06, 70) : note(t, len, f0, f1), rng);
            // Stepping by the note's own length plus a gap keeps the notes from overlapping.
            t += len + rng.range(0.015, 0.04);
        }
        calls.push_back(in_the_wood(s, 0.2));
    }
    {  // 2: sparrow chirps in pairs
        Mono s;
        // Each chirp lasts 55 ms, which leaves 35 ms inside a pair; the last one stands alone.
        const double starts[] = {0.0, 0.09, 0.38, 0.47, 0.78};
        for (double at : starts)
            add_call(s, note(at, 0.055, 5200, 3300, 0.7, 0.15), rng);
        calls.push_back(in_the_wood(s, 0.1));
    }
    {  // 3: a cuckoo, twice, from across the wood
        Mono s;
        for (double at : {0.0, 0.85}) {
            // The second note ends 0.64 s after the first begins, clear of the repeat at 0.85 s.
            Call a = note(at, 0.2, 720, 700, 1.0, 0.12), b = note(at + 0.3, 0.34, 590, 570, 1.0, 0.12);
            a.breath = b.breath = 0.02;
            add_call(s, a, rng);
            add_call(s, b, rng);
        }
        calls.push_back(in_the_wood(s, 0.6));
    }
    {  // 4: a trill, swelling and fading
        Mono s;
        const int count = 28;
        for (int k = 0; k < count; ++k) {
            Call c = note(0.045 * k, 0.032, 4300 - 8.0 * k, 3600 - 8.0 * k);
            // The half step keeps the ends audible: the swell is about 0.06 at the first and last
            // notes and nearly 1 in the middle.
            const double swell = std::sin(pi * (k + 0.5) / count);
            // swell is copied into the function, as it changes with each k.
            c.amp = [swell](double u) { return swell * hump(u, 0.15, 0.5); };
            add_call(s, c, rng);
        }
        calls.push_back(in_the_wood(s, 0.3));
    }
    {  // 5: a blackbird's fluted phrase ending in a twitter
        Mono s;
        add_call(s, note(0.00, 0.20, 1800, 2150, 0.6), rng);
        add_call(s, note(0.26, 0.13, 2400, 2380), rng);
        add_call(s, note(0.44, 0.24, 2150, 1600, 1.5), rng);
        add_call(s, note(0.76, 0.12, 2000, 2650, 0.5), rng);
        add_call(s, note(0.94, 0.22, 2500, 2200), rng);
        // The twitter starts at 1.25 s, after the last whistle has ended at 1.16 s.
        for (int k = 0; k < 6; ++k)
            add_call(s, note(1.25 + 0.06 * k, 0.04, rng.range(4200, 6000), rng.range(3800, 5600)), rng);
        calls.push_back(in_the_wood(s, 0.25));
    }
    {  // 6: a chaffinch's cascade, quickening down the scale into a flourish
        Mono s;
        double t = 0, gap = 0.13;
        for (int k = 0; k < 10; ++k) {
            const double f = 5200 - 210.0 * k;
            add_call(s, note(t, 0.05, f * 1.05, f * 0.92), rng);
            t += gap;
            // The gap shrinks from 0.13 s by a tenth each time and reaches the 0.06 s floor after
            // eight notes. The floor stays above the 0.05 s note length, so the notes never run
            // together.
            gap = std::max(0.06, gap * 0.9);
        }
        add_call(s, note(t + 0.02, 0.18, 4600, 2500, 1.4, 0.12), rng);
        calls.push_back(in_the_wood(s, 0.2));
    }
    {  // 7: "fee-bee", two pure whistles
        Mono s;
        add_call(s, note(0.0, 0.36, 3950, 3900), rng);
        Call bee = note(0.45, 0.42, 3350, 3300);
        // Overrides the glide given to note: the pitch dips from 3350 to 3230 Hz at the middle and
        // comes back.
        bee.hz = [](double u) { return 3350 - 120 * std::sin(pi * u); };
        add_call(s, bee, rng);
        calls.push_back(in_the_wood(s, 0.3));
    }
    {  // 8: a wood pigeon's soft hoots, "coo-COO-coo, coo-coo"
        Mono s;
        const double at[] = {0.0, 0.36, 0.9, 1.38, 1.7};
        const double len[] = {0.27, 0.43, 0.3, 0.25, 0.3};
        const double hz[] = {470, 520, 455, 480, 450};
        for (int k = 0; k < 5; ++k) {
            // The three tables are read in step, one entry per hoot. The bend of 0.4 makes most of
            // the small rise come early: the first hoot starts at 451 Hz and is near 466 Hz
            // halfway.
            Call c = note(at[k], len[k], hz[k] * 0.96, hz[k], 0.4, 0.18);
            c.amp = [](double u) { return hump(u, 0.3, 0.5); };
            c.breath = 0.06;
            add_call(s, c, rng);
        }
        calls.push_back(in_the_wood(s, 0.4));
    }
    {  // 9: a whipbird: a long whistle, the whip-crack, and its mate's answer
        Mono s;
        add_call(s, note(0.0, 0.75, 2450, 2650, 2.0), rng);
        // The crack sweeps 1600 to 8500 Hz in 70 ms, just after the whistle stops. The distance of
        // 0.35 puts the lowpass at 9250 Hz, above the top of the sweep.
        Call whip = note(0.78, 0.07, 1600, 8500, 1.5, 0.05);
        whip.amp = [](double u) { return hump(u, 0.1, 0.2); };
        add_call(s, whip, rng);
        add_call(s, note(1.05, 0.1, 3500, 2100), rng);
        add_call(s, note(1.2, 0.11, 3400, 2000), rng);
        calls.push_back(in_the_wood(s, 0.35));
    }
    return calls;
}

// A dingo far off: a rising, held, falling howl on an "oo-ow" vowel, softened by distance.
Mono dingo()
{
    // A generator of its own, so changes to the birds leave the howl as it is.
    Rng rng(909);
    Mono s;
    Call c;
    c.length = 2.4;
    // The 2.4 here must match c.length. The pieces meet without a jump: the pitch is 560 Hz at 0.6
    // s and 600 Hz at 1.7 s, and the 5 Hz vibrato crosses zero at both joins.
    c.hz = [](double u) {
        const double t = u * 2.4;
        if (t < 0.6)
            return 390 + 170 * smooth(t, 0.0, 0.6);
        if (t < 1.7)
            return 560 + 40 * smooth(t, 0.6, 1.6) + 8 * std::sin(2 * pi * 5.0 * t);
        return 600 - 200 * smooth(t, 1.7, 2.4) + 6 * std::sin(2 * pi * 5.0 * t);
    };
    c.amp = [](double u) { return hump(u, 0.15, 0.35); };
    // Harmonics fall off as 1/k and are lifted near 450 and 950 Hz, with 0.3 as a floor between.
    // For a 450 Hz pitch the first harmonic gets about 1.33 and the second about 0.41.
    c.spectrum = [](int k, double f) {
        // the vowel opens a little as the howl climbs
        const double f1 = 450, f2 = 950;
        return (1.0 / k) *
               (0.3 + std::exp(-std::pow((f - f1) / 250.0, 2)) + 0.5 * std::exp(-std::pow((f - f2) / 300.0, 2)));
    };
    c.harmonics = 10;
    c.jitter = 0.004;
    c.breath = 0.04;
    add_call(s, c, rng);
    apply(s, lowpass(2200));
    Room room;
    room.size = 0.88;
    room.damp = 0.5;
    room.wet = 0.4;
    room.predelay = 0.05;
    Stereo st = reverb(s, room, 0.5);
    Mono out = fold_to_mono(st);
    fade_out(out, 0.4);
    master(out, dingo_db);
    return out;
}

}  // namespace

void generate_woods(const std::filesystem::path& out)
{
    const auto dir = out / "sound/birds";
    const std::vector<Mono> calls = birds();
    for (size_t k = 0; k < calls.size(); ++k)
        write_wav(dir / (std::to_string(k + 1) + ".wav"), calls[k]);
    write_ogg(dir / "dingo.ogg", dingo());
}
