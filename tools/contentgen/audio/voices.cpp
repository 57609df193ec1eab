/*
 * Renders single notes and drum hits into mono buffers, sample by sample. The plucked instruments
 * fill in a String, run it through plucked_string and shape the result with filters; the struck
 * ones hand a table of partials to struck; the held notes and drums run their own loops of
 * oscillators, noise and envelopes. The caller's Rng is the state that outlives a call, and each
 * voice advances it, so the order in which notes are rendered decides their noise, starting phases
 * and vibrato rates.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "oscillators.h"

namespace synth {

namespace {

void subtract_mean(Mono& s)
{
    if (s.empty())
        return;
    double sum = 0;
    for (float x : s)
        sum += x;
    const float mean = static_cast<float>(sum / s.size());
    for (float& x : s)
        x -= mean;
}

}  // namespace

// A noise burst circulates in a delay loop one period long, losing a little level and more treble
// on each pass, until it settles into a decaying tone. The line's whole samples, the filter's one
// and the allpass's fraction add up to the period, which lets the pitch fall between whole-sample
// lengths.
Mono plucked_string(double hz, double velocity, const String& s, Rng& rng)
{
    const int n = samples(s.length);
    const double period = static_cast<double>(rate) / hz;
    // The loop filter [a, 1-2a, a] delays by one sample; the allpass supplies the fraction.
    const double loop = period - 1.0;
    // Taking off 0.2 first keeps frac between 0.2 and 1.2, so allpass_c stays well inside -1..1
    // and the allpass stable. At 440 Hz loop is 99.23, whole 99, frac 0.23 and allpass_c about
    // 0.63.
    int whole = static_cast<int>(loop - 0.2);
    const double frac = loop - whole;
    const double allpass_c = (1.0 - frac) / (1.0 + frac);
    // Brightness 0 gives taps of 0.25, 0.5, 0.25 and brightness 1 gives 0.05, 0.9, 0.05. They sum
    // to 1, so at the lowest frequencies the loss comes from g alone.
    const double a = 0.25 - 0.2 * std::clamp(s.brightness, 0.0, 1.0);
    // The loop runs hz times a second, so t60 * hz passes must multiply to 0.001, or -60 dB. For
    // 1.5 s at 440 Hz that is 660 passes of about 0.9896 each.
    const double g = std::pow(10.0, -3.0 / (s.t60 * hz));

    // The pluck: one period of noise, coloured by velocity and brightness, combed by the pick point.
    const int p = std::max(2, static_cast<int>(period));
    Mono excite(p);
    OnePole colour;
    colour.set_hz(std::min(12000.0, hz * (2.0 + 14.0 * s.brightness * (0.5 + 0.5 * velocity))));
    for (int i = 0; i < p; ++i)
        excite[i] = static_cast<float>(colour.process(rng.bipolar()));
    const int pick = std::max(1, static_cast<int>(s.pick * p));
    // Runs from the end down so that excite[i - pick] is still raw noise; going up would subtract
    // samples already combed.
    for (int i = p - 1; i >= pick; --i)
        excite[i] -= excite[i - pick];
    // The loop passes a constant offset with gain g, close to 1, so a mean left in the burst would
    // circulate for about as long as the note.
    subtract_mean(excite);

    Mono out(n, 0.0f);
    // The line is longer than whole, so one wrap of r is enough.
    Mono line(whole + 3, 0.0f);
    int w = 0;
    double x1 = 0, x2 = 0, ap_x = 0, ap_y = 0;
    const int size = static_cast<int>(line.size());
    for (int i = 0; i < n; ++i) {
        // read the sample delayed by `whole`
        int r = w - whole;
        if (r < 0)
            r += size;
        const double x0 = line[r];
        const double filtered = g * (a * x0 + (1 - 2 * a) * x1 + a * x2);
        x2 = x1;
        x1 = x0;
        const double fractional = allpass_c * filtered + ap_x - allpass_c * ap_y;
        ap_x = filtered;
        ap_y = fractional;
        // The burst feeds the loop during the first period only; after that the string sounds by
        // itself.
        const double y = fractional + (i < p ? excite[i] * velocity : 0.0);
        line[w] = static_cast<float>(y);
        if (++w == size)
            w = 0;
        out[i] = static_cast<float>(y);
    }
    // The fade takes at most half the note, so a very short string keeps its attack.
    fade_out(out, std::min(0.05, s.length * 0.5));
    return out;
}

Mono pizzicato(double hz, double velocity, Rng& rng)
{
    String s;
    // 440 Hz gives 1.116 s; the clamp holds 1.5 s below about 91 Hz and 0.5 s from 1000 Hz up.
    s.t60 = std::clamp(1.6 - 0.0011 * hz, 0.5, 1.5);
    s.brightness = 0.35 + 0.2 * velocity;
    s.pick = 0.22;
    s.length = s.t60 * 0.9 + 0.1;
    Mono out = plucked_string(hz, velocity, s, rng);
    // The finger stops the string sooner than it would die away by itself.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(decay60(static_cast<double>(i) / rate, s.t60 * 0.8));
    apply(out, peaking(280, 1.4, 5));
    apply(out, peaking(520, 1.6, 3));
    apply(out, peaking(2900, 1.0, 3));
    apply(out, lowpass(7000));
    // This cutoff follows the note and stays under its fundamental, while the filters above keep
    // the same settings at each pitch.
    apply(out, highpass(hz * 0.7));
    return out;
}

Mono guitar(double hz, double velocity, double ring, Rng& rng)
{
    String s;
    s.t60 = std::clamp(4.5 - 0.006 * hz, 1.2, 4.0);
    s.brightness = 0.42 + 0.25 * velocity;
    s.pick = 0.13;
    // The extra 0.08 s holds the fade that plucked_string puts at the end, so the fade does not
    // eat into ring.
    s.length = ring + 0.08;
    Mono out = plucked_string(hz, velocity, s, rng);
    apply(out, peaking(105, 2.0, 5));
    apply(out, peaking(210, 1.5, 3));
    apply(out, peaking(2400, 1.2, 2));
    apply(out, lowpass(5200));
    return out;
}

Mono bass(double hz, double velocity, double ring, Rng& rng)
{
    String s;
    s.t60 = 2.2;
    s.brightness = 0.18 + 0.15 * velocity;
    s.pick = 0.2;
    s.length = ring + 0.06;
    Mono out = plucked_string(hz, velocity, s, rng);
    // a touch of sine underneath gives the low end weight on small speakers' harmonics
    Phase ph;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] += static_cast<float>(0.25 * velocity * sine(ph.advance(hz)) * perc(t, 0.004, 1.2));
    }
    apply(out, lowpass(1400));
    // plucked_string has already faded the string, but the sine was added afterwards and would
    // otherwise stop dead.
    fade_out(out, 0.05);
    return out;
}

Mono cello(double hz, double held, double velocity, Rng& rng)
{
    const double release = 0.35;
    const int n = samples(held + release);
    Mono out(n);
    Phase ph, vib;
    Pink bow;
    OnePole drift;
    drift.set_hz(3.0);
    const double vib_rate = 5.2 + rng.range(-0.3, 0.3);
    Svf tone;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Vibrato grows in between 0.25 s and 0.7 s, up to 0.35 percent or about 6 cents either
        // way.
        const double depth = 0.0035 * smooth(t, 0.25, 0.7);
        const double f = hz * (1.0 + depth * sine(vib.advance(vib_rate)) + 0.002 * drift.process(rng.bipolar()));
        const double env = adsr(t, 0.14, 0.4, 0.85, release, held);
        // bow pressure swells a little during the stroke
        const double pressure = 0.8 + 0.2 * std::sin(pi * std::min(1.0, t / std::max(held, 0.1)));
        const double x = saw(ph.advance(f), f) + 0.08 * bow.next(rng);
        // Pressure climbs from 0.8 to 1 at mid-stroke and is back at 0.8 for the release, moving
        // both brightness and level. At 220 Hz, velocity 1 and full pressure the cutoff is 2640
        // Hz.
        tone.process(x, std::min(5000.0, hz * (6.0 + 6.0 * velocity * pressure)), 0.6);
        out[i] = static_cast<float>(tone.lp * env * velocity * pressure);
    }
    apply(out, peaking(220, 1.2, 6));
    apply(out, peaking(580, 1.5, 3));
    apply(out, peaking(1400, 1.2, 2));
    apply(out, peaking(3200, 1.0, -6));
    apply(out, highpass(hz * 0.6));
    fade_out(out, 0.02);
    return out;
}

// Sums one decaying sine per partial, then lays a noise tick over the start. A phase is drawn only
// for partials that are kept, so a skipped one also changes the noise that follows.
Mono struck(double hz, double velocity, const std::vector<Partial>& partials, double length, Rng& rng)
{
    const int n = samples(length);
    Mono out(n, 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // A partial above half the sample rate would fold back as a false lower tone, so those
        // over 19845 Hz are dropped. The 17.55 partial of music_box goes this way at 1200 Hz,
        // where it would be 21060 Hz.
        if (f > rate * 0.45)
            continue;
        // brighter strikes wake the upper partials more
        const double amp = p.amplitude * (p.ratio > 1.5 ? 0.5 + 0.5 * velocity : 1.0) * velocity;
        const double phase0 = rng.uniform();
        const double w = 2.0 * pi * f / rate;
        // 6.907755 is ln 1000, so t60 * rate multiplications by k bring e down by 60 dB.
        const double k = std::exp(-6.907755 / (p.t60 * rate));
        // a recursive oscillator: cheap and exact enough for a few seconds
        double c = std::cos(w), s0 = std::sin(2.0 * pi * phase0), s1 = std::sin(2.0 * pi * phase0 - w);
        double e = amp;
        for (int i = 0; i < n; ++i) {
            out[i] += static_cast<float>(s0 * e);
            // Uses sin(x + w) = 2 cos(w) sin(x) - sin(x - w): each sample comes from the two
            // before it, which is why s1 starts one step behind s0.
            const double s2 = 2.0 * c * s0 - s1;
            s1 = s0;
            s0 = s2;
            e *= k;
        }
    }
    // the strike itself: a tick of filtered noise
    Biquad tick = bandpass(std::min(hz * 3.0, 9000.0), 1.2);
    const int ticks = std::min(n, samples(0.006));
    for (int i = 0; i < ticks; ++i) {
        const double env = 1.0 - static_cast<double>(i) / ticks;
        out[i] += static_cast<float>(tick.process(static_cast<float>(rng.bipolar())) * 0.3 * velocity * env);
    }
    // Random phases let the partials start away from zero; this short ramp hides the step at the
    // first sample.
    fade_in(out, 0.0015);
    fade_out(out, std::min(0.05, length * 0.3));
    return out;
}

Mono celesta(double hz, double velocity, Rng& rng)
{
    // The partial at 1.0015 beats slowly with the fundamental, at 1.5 Hz for a 1000 Hz note.
    // Rendering 0.8 of t leaves the fundamental 48 dB down, and the fade in struck takes the rest.
    const double t = std::clamp(2.8 - 0.0012 * hz, 0.8, 2.5);
    return struck(
        hz, velocity,
        {{1.0, 1.0, t}, {1.0015, 0.3, t * 0.9}, {3.0, 0.10, t * 0.25}, {4.07, 0.12, t * 0.18}, {9.8, 0.03, 0.06}},
        t * 0.8, rng);
}

Mono music_box(double hz, double velocity, Rng& rng)
{
    // At 1000 Hz t is 2.0 s, and the close pair at 6.27 and 6.29 beats at 20 Hz.
    const double t = std::clamp(3.0 - 0.0010 * hz, 1.0, 2.6);
    return struck(
        hz, velocity,
        {{1.0, 1.0, t}, {2.0, 0.10, t * 0.3}, {6.27, 0.22, t * 0.12}, {6.29, 0.1, t * 0.1}, {17.55, 0.05, 0.04}},
        t * 0.75, rng);
}

Mono glockenspiel(double hz, double velocity, Rng& rng)
{
    // The decays are the same at each pitch; 2.0 s of a 2.4 s t60 takes the fundamental down 50
    // dB.
    return struck(hz, velocity, {{1.0, 1.0, 2.4}, {2.76, 0.35, 0.9}, {5.40, 0.22, 0.35}, {8.93, 0.1, 0.15}}, 2.0, rng);
}

Mono wind_chime(double hz, double velocity, Rng& rng)
{
    // The pair at 1.0 and 1.0025 beats at 2.5 Hz for a 1000 Hz note, and their similar t60 values
    // keep the shimmer going to the end.
    return struck(hz, velocity,
                  {{1.0, 1.0, 2.6}, {1.0025, 0.5, 2.4}, {2.756, 0.55, 1.6}, {5.404, 0.32, 0.8}, {8.933, 0.16, 0.45}},
                  2.2, rng);
}

Mono marimba(double hz, double velocity, Rng& rng)
{
    const double t = std::clamp(1.4 - 0.0008 * hz, 0.3, 1.2);
    Mono out = struck(hz, velocity, {{1.0, 1.0, t}, {3.93, 0.22, t * 0.25}, {9.2, 0.05, 0.05}}, t, rng);
    // the soft mallet's thump
    Phase ph;
    // The buffer's size also bounds the loop, since this adds to what struck returned. The sine
    // sits an octave below the note.
    for (int i = 0; i < std::min<int>(out.size(), samples(0.03)); ++i) {
        const double u = static_cast<double>(i) / rate;
        out[i] += static_cast<float>(0.2 * velocity * sine(ph.advance(hz * 0.5)) * perc(u, 0.001, 0.03));
    }
    return out;
}

Mono flute(double hz, double held, double velocity, Rng& rng)
{
    const double release = 0.15;
    const int n = samples(held + release);
    Mono out(n);
    Phase ph, vib;
    Pink breath;
    Biquad air = bandpass(hz * 2.0, 2.0);
    const double vib_rate = 4.8 + rng.range(-0.2, 0.2);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = hz * (1.0 + 0.004 * smooth(t, 0.15, 0.5) * sine(vib.advance(vib_rate)));
        const double p = ph.advance(f);
        // The harmonics are read from the one phase, so they stay locked together through the
        // vibrato.
        const double tone = sine(p) + 0.22 * sine(2 * p) + 0.07 * sine(3 * p);
        const double env = adsr(t, 0.05, 0.25, 0.8, release, held);
        const double chiff = perc(t, 0.005, 0.08);
        // The chiff raises the breath noise briefly at the onset; afterwards its gain rests near
        // 0.35.
        const double noise = air.process(static_cast<float>(breath.next(rng))) * (0.35 + 1.5 * chiff);
        out[i] = static_cast<float>((tone * env + noise * env) * velocity);
    }
    fade_out(out, 0.02);
    return out;
}

Mono pad(double hz, double held, double velocity, Rng& rng)
{
    const double release = 0.8;
    const int n = samples(held + release);
    Mono out(n);
    Phase ph[3];
    // About 7 cents up and down: at 220 Hz the outer saws run 0.9 Hz above and 0.84 Hz below,
    // which makes a slow chorus.
    const double detune[3] = {1.0, 1.0041, 0.9962};
    // With equal phases the three saws would start as one tall wave.
    for (auto& p : ph)
        p.p = rng.uniform();
    Svf low;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double x = 0;
        for (int k = 0; k < 3; ++k)
            x += saw(ph[k].advance(hz * detune[k]), hz * detune[k]);
        const double env = adsr(t, 0.35, 0.8, 0.8, release, held);
        // The filter opens with the envelope: at 220 Hz the cutoff goes from 396 Hz at silence to
        // 660 Hz at full level.
        low.process(x, std::min(2400.0, hz * 3.0) * (0.6 + 0.4 * env), 0.7);
        out[i] = static_cast<float>(low.lp * env * velocity * 0.33);
    }
    fade_out(out, 0.02);
    return out;
}

Mono kick(double velocity, Rng& rng)
{
    const int n = samples(0.42);
    Mono out(n);
    Phase ph;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch drops from 143 Hz to about 83 Hz after 28 ms and then settles towards 48 Hz.
        const double f = 48.0 + 95.0 * std::exp(-t / 0.028);
        const double click = i < samples(0.003) ? 0.25 * rng.bipolar() : 0.0;
        out[i] = static_cast<float>((sine(ph.advance(f)) * perc(t, 0.001, 0.35) + click) * velocity);
    }
    fade_out(out, 0.03);
    return out;
}

Mono snare(double velocity, Rng& rng)
{
    const int n = samples(0.3);
    Mono out(n);
    Phase a, b;
    Biquad hp = highpass(1500), lp = lowpass(9000);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double body = (0.6 * sine(a.advance(185)) + 0.3 * sine(b.advance(330))) * perc(t, 0.001, 0.12);
        // The rattle is given 0.22 s against the body's 0.12 s, so the hit dies away as noise.
        const double rattle = lp.process(hp.process(static_cast<float>(rng.bipolar()))) * perc(t, 0.001, 0.22);
        out[i] = static_cast<float>((body + 0.8 * rattle) * velocity);
    }
    fade_out(out, 0.02);
    return out;
}

Mono clap(double velocity, Rng& rng)
{
    const int n = samples(0.28);
    Mono out(n);
    Biquad band = bandpass(1250, 1.3);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double env = 0;
        // Each burst counts only for its own 11 ms, so the envelope can drop before the next
        // attack and the bursts stay distinct. At 12 ms the second burst is 1 ms old.
        for (double onset : {0.0, 0.011, 0.022})
            env = std::max(env, t >= onset && t < onset + 0.011 ? perc(t - onset, 0.0005, 0.03) : 0.0);
        // The long tail starts together with the third burst and outlasts it.
        env = std::max(env, perc(t - 0.022, 0.0005, 0.2));
        out[i] = static_cast<float>(band.process(static_cast<float>(rng.bipolar())) * env * velocity * 2.0);
    }
    fade_out(out, 0.02);
    return out;
}

Mono shaker(double velocity, Rng& rng)
{
    const int n = samples(0.11);
    Mono out(n);
    Biquad hp = highpass(5500), lp = lowpass(12000);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The 12 ms attack, against 1 ms or less in the other drums here, makes a swish instead of
        // a hit.
        const double env = perc(t, 0.012, 0.07);
        out[i] = static_cast<float>(lp.process(hp.process(static_cast<float>(rng.bipolar()))) * env * velocity);
    }
    fade_out(out, 0.01);
    return out;
}

Mono tom(double hz, double velocity, Rng& rng)
{
    const int n = samples(0.5);
    Mono out(n);
    Phase ph;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The glide is a ratio, where kick uses fixed frequencies, so it keeps its shape at each
        // hz: 100 Hz starts at 135 Hz and is near 113 Hz after 40 ms.
        const double f = hz * (1.0 + 0.35 * std::exp(-t / 0.04));
        const double hit = i < samples(0.004) ? 0.2 * rng.bipolar() : 0.0;
        out[i] = static_cast<float>((sine(ph.advance(f)) * perc(t, 0.001, 0.4) + hit) * velocity);
    }
    fade_out(out, 0.03);
    return out;
}

}  // namespace synth
