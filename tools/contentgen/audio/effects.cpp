#include "effects.h"

#include <cmath>

#include "filters.h"
#include "levels.h"
#include "oscillators.h"
#include "reverb.h"
#include "sequencer.h"
#include "voices.h"
#include "writers.h"

using namespace synth;

namespace {

constexpr double effect_db = levels::effect;

// A UI click: a crisp tick of noise over a short, bright knock.
Mono click()
{
    Rng rng(101);
    const int n = samples(0.06);
    Mono out(n);
    Biquad tick = bandpass(4200, 1.4);
    Phase hi, lo;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double noise = tick.process(static_cast<float>(rng.bipolar())) * perc(t, 0.0002, 0.010);
        const double body = 0.55 * sine(hi.advance(1850)) * perc(t, 0.0004, 0.022) +
                            0.30 * sine(lo.advance(920)) * perc(t, 0.0006, 0.04);
        out[i] = static_cast<float>(1.2 * noise + body);
    }
    fade_out(out, 0.01);
    master(out, effect_db - 1.0, -3.0);  // a click is all transient: more room for Vorbis
    return out;
}

// "Not available": a soft, rounded tone that sinks a little.
Mono beep()
{
    const int n = samples(0.2);
    Mono out(n);
    Phase ph;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 494.0 - 40.0 * smooth(t, 0.05, 0.19);
        const double p = ph.advance(f);
        const double tone = sine(p) + 0.18 * sine(2 * p) + 0.06 * sine(3 * p);
        out[i] = static_cast<float>(tone * adsr(t, 0.012, 0.12, 0.7, 0.07, 0.13));
    }
    fade_out(out, 0.01);
    master(out, effect_db - 2.0);  // a pure tone sounds louder than its RMS
    return out;
}

// Winning a round: a rising arpeggio into a chime chord, sparkles and a shimmer.
Stereo magic()
{
    Rng rng(202);
    const double length = 2.6;
    Stereo bus = make_stereo(samples(length));
    const int arpeggio[] = {72, 76, 79, 83, 86, 88, 91, 95};
    for (int k = 0; k < 8; ++k) {
        const double at = 0.02 + 0.065 * k;
        const double hz = midi_hz(arpeggio[k]);
        const float v = static_cast<float>(0.55 + 0.05 * k);
        const float pan = static_cast<float>(-0.6 + 1.2 * k / 7.0);
        mix_into(bus, k % 2 ? glockenspiel(hz, v, rng) : celesta(hz, v, rng), samples(at), 0.7f, pan);
    }
    for (int m : {84, 88, 91, 96})
        mix_into(bus, wind_chime(midi_hz(m), 0.6, rng), samples(0.58), 0.35f, static_cast<float>(rng.bipolar() * 0.5));
    for (int m : {60, 67, 76})
        mix_into(bus, pad(midi_hz(m), 1.1, 0.5, rng), samples(0.45), 0.5f, 0.0f);
    const int sparkle[] = {96, 98, 100, 103, 105, 108};
    for (int k = 0; k < 34; ++k) {
        const double u = rng.uniform();
        const double at = 0.45 + 1.6 * u * u;
        const double v = 0.35 * (1.0 - 0.6 * u);
        mix_into(bus, glockenspiel(midi_hz(sparkle[rng.pick(6)]), v, rng), samples(at), 0.5f,
                 static_cast<float>(rng.bipolar() * 0.9));
    }
    // The shimmer: air whose colour rises and brightens as it swells.
    Svf band_l, band_r;
    for (int i = 0; i < samples(length); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = 2500 + 6500 * smooth(t, 0.0, 1.2);
        const double env = smooth(t, 0.1, 0.7) * decay60(std::max(0.0, t - 0.7), 1.8) * 0.06;
        band_l.process(rng.bipolar(), hz, 4.0);
        band_r.process(rng.bipolar(), hz, 4.0);
        bus.l[i] += static_cast<float>(band_l.bp * env);
        bus.r[i] += static_cast<float>(band_r.bp * env);
    }
    Room room;
    room.size = 0.82;
    room.wet = 0.28;
    reverb(bus, room);
    resize(bus, samples(length));
    fade_out(bus, 0.6);
    master(bus, effect_db);
    return bus;
}

// Losing a round: a low cello line sinking to the tonic of D minor.
Stereo cello_phrase()
{
    Rng rng(303);
    const double length = 2.7;
    Stereo bus = make_stereo(samples(length));
    // notes as (start, held seconds, pitch): legato, each bow change slightly overlapping
    struct Bow {
        double at, held;
        const char* pitch;
        double velocity;
    };
    const Bow line[] = {{0.0, 0.48, "A3", 0.85},
                        {0.46, 0.26, "G3", 0.7},
                        {0.7, 0.5, "F3", 0.8},
                        {1.18, 0.28, "E3", 0.7},
                        {1.44, 0.95, "D3", 0.8}};
    for (const Bow& b : line)
        mix_into(bus, cello(midi_hz(note_number(b.pitch)), b.held, b.velocity, rng), samples(b.at), 1.0f, -0.1f);
    Room room;
    room.size = 0.6;
    room.wet = 0.2;
    reverb(bus, room);
    resize(bus, samples(length));
    fade_out(bus, 0.3);
    master(bus, effect_db - 1.0);
    return bus;
}

// A locked piece clicked again: a few wind-chime tinkles.
Stereo chimes()
{
    Rng rng(404);
    const double length = 1.5;
    Stereo bus = make_stereo(samples(length));
    const int pitches[] = {88, 91, 93, 96, 98};
    const double times[] = {0.0, 0.11, 0.29, 0.43, 0.68};
    for (int k = 0; k < 5; ++k) {
        const int m = pitches[(k * 3 + rng.pick(2)) % 5];
        mix_into(bus, wind_chime(midi_hz(m), rng.range(0.5, 0.9), rng), samples(times[k]), 0.6f,
                 static_cast<float>(rng.bipolar() * 0.7));
    }
    Room room;
    room.size = 0.7;
    room.wet = 0.22;
    reverb(bus, room);
    resize(bus, samples(length));
    fade_out(bus, 0.5);
    master(bus, effect_db - 1.0);
    return bus;
}

// A small wooden lid: a light tap, the hollow clunk as it settles, a tiny rebound.
Mono number_box()
{
    Rng rng(505);
    const double length = 0.55;
    Mono out(samples(length), 0.0f);
    auto knock = [&rng](double hz, double velocity) {
        Mono k = struck(
            hz, velocity,
            {{1.0, 1.0, 0.20}, {2.31, 0.6, 0.10}, {3.62, 0.42, 0.07}, {5.86, 0.3, 0.045}, {10.0, 0.18, 0.025}}, 0.3,
            rng);
        // the impact: a short, dark burst of noise
        Biquad thud = lowpass(2600);
        for (int i = 0; i < samples(0.007); ++i)
            k[i] += static_cast<float>(thud.process(static_cast<float>(rng.bipolar())) * velocity * 0.9 *
                                       (1.0 - i / (rate * 0.007)));
        return k;
    };
    mix_into(out, knock(228, 0.35), 0);
    mix_into(out, knock(210, 1.0), samples(0.075));
    mix_into(out, knock(214, 0.22), samples(0.165));
    apply(out, lowpass(6500));
    Room room;
    room.size = 0.25;
    room.damp = 0.6;
    room.wet = 0.12;
    room.predelay = 0.004;
    Stereo st = reverb(out, room);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0.5f * (st.l[i] + st.r[i]);
    out.resize(samples(length));
    fade_out(out, 0.12);
    master(out, effect_db);
    return out;
}

}  // namespace

void generate_effects(const std::filesystem::path& out)
{
    const auto dir = out / "sound";
    write_ogg(dir / "click.ogg", click());
    write_wav(dir / "beep.wav", beep());
    write_ogg(dir / "magic.ogg", magic());
    write_ogg(dir / "cello.ogg", cello_phrase());
    write_ogg(dir / "chimes.ogg", chimes());
    write_wav(dir / "number_box.wav", number_box());
}
