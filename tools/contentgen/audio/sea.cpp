#include "sea.h"

#include <cmath>
#include <vector>

#include "calls.h"
#include "filters.h"
#include "levels.h"
#include "oscillators.h"
#include "reverb.h"
#include "writers.h"

using namespace synth;

namespace {

constexpr double loop_seconds = 10.0;
constexpr double crossfade_seconds = 1.5;
constexpr double warmup_seconds = 1.0;  // lets the filters settle before the loop's material starts
constexpr double waves_db = levels::waves;
constexpr double call_db = levels::gull;

// One wave arriving: it swells, breaks at `crest`, and its wash runs back for `wash` seconds.
struct Swell {
    double crest, strength, wash, pan;
};
const Swell swells[] = {{0.9, 1.0, 3.4, -0.25}, {4.4, 0.72, 2.6, 0.35}, {7.5, 0.88, 3.0, 0.05}};

// Signed distance from a to b around the loop, in (-loop/2, loop/2].
double around(double t, double crest)
{
    double d = std::fmod(t - crest, loop_seconds);
    if (d > loop_seconds / 2)
        d -= loop_seconds;
    if (d <= -loop_seconds / 2)
        d += loop_seconds;
    return d;
}

struct Surf {
    double rumble = 0, crash = 0, wash = 0, fizz = 0;
};

// The wave controls at loop time t for one side: periodic, so the loop's ends agree.
Surf surf_at(double t, double side)
{
    Surf s;
    for (const Swell& w : swells) {
        const double d = around(t, w.crest);
        const double g = w.strength * (1.0 + side * w.pan * 0.6);
        const double rise = d < 0 ? smooth(d, -1.8, 0.0) : std::exp(-d / 1.1);
        const double crash = d < 0 ? 0.12 * smooth(d, -0.6, 0.0)
                                   : (0.12 + 0.88 * smooth(d, 0.0, 0.45)) * std::exp(-d / 0.7);
        const double wash = d < 0 ? 0.0 : smooth(d, 0.0, 0.35) * std::exp(-d / (0.45 * w.wash));
        const double fizz = d < 0 ? 0.0 : smooth(d, 0.25, 0.9) * std::exp(-(d - 0.25) / (0.4 * w.wash));
        s.rumble += g * rise;
        s.crash += g * crash;
        s.wash += g * wash;
        s.fizz += g * fizz;
    }
    return s;
}

Stereo waves_loop()
{
    Rng rng(606);
    const int loop = samples(loop_seconds);
    const int fade = samples(crossfade_seconds);
    const int warm = samples(warmup_seconds);
    const int total = warm + loop + fade;
    Stereo raw = make_stereo(total);
    Pink shared;
    struct Side {
        Pink pink;
        Brown brown;
        Svf low, body, foam;
        OnePole grains;
    } sides[2];
    for (auto& s : sides)
        s.grains.set_hz(25.0);
    for (int i = 0; i < total; ++i) {
        const double t = static_cast<double>(i - warm) / rate;
        const double common = shared.next(rng);
        for (int c = 0; c < 2; ++c) {
            Side& s = sides[c];
            const Surf surf = surf_at(t, c == 0 ? -1.0 : 1.0);
            const double pink = 0.55 * s.pink.next(rng) + 0.45 * common;
            s.low.process(s.brown.next(rng) * 0.3, 300.0, 0.6);
            s.body.process(pink, 500.0 + 400.0 * surf.rumble + 2600.0 * surf.crash + 1100.0 * surf.wash, 0.65);
            s.foam.process(rng.bipolar(), 3800.0 + 1500.0 * surf.fizz, 0.7);
            // the foam crackles: its loudness flickers in small grains
            const double grain = std::fabs(s.grains.process(rng.bipolar())) * 9.0;
            const double sea_floor = 0.35;  // the distant sea never quite falls silent
            const double x = s.low.lp * (sea_floor + 0.7 * surf.rumble) +
                             s.body.lp * (0.2 + 0.5 * surf.rumble + 1.8 * surf.crash + 1.0 * surf.wash) +
                             s.foam.hp * 0.12 * surf.fizz * (0.3 + grain);
            (c == 0 ? raw.l : raw.r)[i] = static_cast<float>(x);
        }
    }
    // The loop's head is a crossfade from the material just past its end into its own start, so the
    // last sample flows into the first; the controls are periodic, only the noise differs.
    Stereo out = make_stereo(loop);
    for (int c = 0; c < 2; ++c) {
        const Mono& src = c == 0 ? raw.l : raw.r;
        Mono& dst = c == 0 ? out.l : out.r;
        for (int i = 0; i < loop; ++i) {
            if (i < fade) {
                const double a = 0.5 * pi * i / fade;
                dst[i] = static_cast<float>(src[warm + i] * std::sin(a) + src[warm + loop + i] * std::cos(a));
            } else {
                dst[i] = src[warm + i];
            }
        }
    }
    level(out, waves_db);
    return out;
}

// A gull's nasal voice: strong low harmonics with formants near 2.3 and 3.9 kHz.
double gull_spectrum(int k, double f)
{
    const double formant = std::exp(-std::pow((f - 2300.0) / 900.0, 2)) +
                           0.6 * std::exp(-std::pow((f - 3900.0) / 1100.0, 2));
    return (0.35 / k + formant) * (k == 1 ? 0.6 : 1.0) * std::exp(-f / 4500.0);
}

// One cry, "kee-ow": up quickly to the peak pitch, then down to the end pitch.
Call cry(double at, double length, double start_hz, double peak_hz, double end_hz, double rough, double top = 0.25)
{
    Call c;
    c.at = at;
    c.length = length;
    c.hz = [=](double u) {
        if (u < top)
            return start_hz + (peak_hz - start_hz) * smooth(u, 0.0, top);
        return peak_hz + (end_hz - peak_hz) * smooth(u, top, 1.0);
    };
    c.amp = [](double u) { return hump(u, 0.08, 0.35) * (1.0 - 0.3 * u); };
    c.spectrum = gull_spectrum;
    c.harmonics = 14;
    c.jitter = 0.006;
    c.roughness = rough;
    c.breath = 0.05;
    return c;
}

Mono finish_call(Mono s, double distance)
{
    apply(s, lowpass(9000.0 - 4500.0 * distance));
    Room room;
    room.size = 0.55 + 0.3 * distance;
    room.damp = 0.5;
    room.wet = 0.08 + 0.2 * distance;
    room.predelay = 0.02;
    Stereo st = reverb(s, room, 0.35);
    Mono out = fold_to_mono(st);
    fade_out(out, 0.25);
    master(out, call_db - 3.0 * distance);
    return out;
}

std::vector<Mono> gulls()
{
    Rng rng(707);
    std::vector<Mono> calls;
    {  // three falling "kyow" cries
        Mono s;
        add_call(s, cry(0.00, 0.34, 1150, 1520, 900, 0.25), rng);
        add_call(s, cry(0.46, 0.32, 1100, 1450, 860, 0.25), rng);
        add_call(s, cry(0.90, 0.36, 1020, 1380, 780, 0.3), rng);
        calls.push_back(finish_call(s, 0.1));
    }
    {  // the long call: a drawn-out cry, then a laughing run of short ones
        Mono s;
        add_call(s, cry(0.00, 0.55, 900, 1350, 1100, 0.35, 0.4), rng);
        for (int k = 0; k < 6; ++k) {
            const double drop = 40.0 * k;
            add_call(s, cry(0.68 + 0.16 * k, 0.11, 1150 - drop, 1300 - drop, 1000 - drop, 0.3, 0.3), rng);
        }
        calls.push_back(finish_call(s, 0.2));
    }
    {  // a single long mew
        Mono s;
        add_call(s, cry(0.00, 0.95, 820, 1280, 650, 0.15, 0.35), rng);
        calls.push_back(finish_call(s, 0.0));
    }
    {  // two high cries from far along the shore
        Mono s;
        add_call(s, cry(0.00, 0.28, 1500, 1900, 1300, 0.2), rng);
        add_call(s, cry(0.40, 0.30, 1450, 1850, 1250, 0.2), rng);
        calls.push_back(finish_call(s, 0.8));
    }
    {  // an alarmed "kek-kek-kek" and a last long cry
        Mono s;
        for (int k = 0; k < 5; ++k)
            add_call(s, cry(0.14 * k, 0.08, 1350, 1500, 1300, 0.4, 0.4), rng);
        add_call(s, cry(0.78, 0.5, 1100, 1550, 850, 0.35), rng);
        calls.push_back(finish_call(s, 0.3));
    }
    return calls;
}

}  // namespace

void generate_sea(const std::filesystem::path& out)
{
    const auto dir = out / "sound/sea";
    write_ogg(dir / "waves.ogg", waves_loop(), 0.35f);
    const std::vector<Mono> calls = gulls();
    write_wav(dir / "seagull1.wav", calls[0]);
    write_ogg(dir / "seagull2.ogg", calls[1]);
    write_wav(dir / "seagull3.wav", calls[2]);
    write_wav(dir / "seagull4.wav", calls[3]);
    write_ogg(dir / "seagull5.ogg", calls[4]);
}
