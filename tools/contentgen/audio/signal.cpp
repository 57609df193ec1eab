/*
 * Provides the basic operations on sampled sound: making, mixing, fading, measuring and levelling
 * it. Mastering runs them as a chain: constant offset removed, start faded in, loudness and peak
 * measured, one gain chosen, then a soft limiter applied to each sample. Measuring has to follow
 * the first two steps, since both alter the signal.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

double db_gain(double db) { return std::pow(10.0, db / 20.0); }

Stereo make_stereo(int length) { return Stereo{Mono(length, 0.0f), Mono(length, 0.0f)}; }

Mono fold_to_mono(const Stereo& s)
{
    Mono out(s.l.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0.5f * (s.l[i] + s.r[i]);
    return out;
}

void resize(Stereo& s, int length)
{
    s.l.resize(length, 0.0f);
    s.r.resize(length, 0.0f);
}

void mix_into(Mono& dst, const Mono& src, int at, float gain)
{
    // A negative start is moved to 0, so the sound begins late rather than losing its head.
    if (at < 0)
        at = 0;
    // The target grows to hold the whole sound; callers that need a fixed length must cut it
    // afterwards.
    if (dst.size() < at + src.size())
        dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[at + i] += gain * src[i];
}

void mix_into(Stereo& dst, const Mono& src, int at, float gain, float pan)
{
    // Constant-power panning: the angle runs from 0 to a quarter turn. The factor of root 2 makes
    // the centre 1.0 on both sides, and a hard pan gives 1.41 on one and 0 on the other.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * pi / 4.0;
    mix_into(dst.l, src, at, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)));
    mix_into(dst.r, src, at, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)));
}

void mix_into(Stereo& dst, const Stereo& src, int at, float gain)
{
    mix_into(dst.l, src.l, at, gain);
    mix_into(dst.r, src.r, at, gain);
}

void fade_in(Mono& s, double seconds)
{
    // Fades longer than the sound shrink to fit. For an empty one n is 0 and the loop, with its
    // division, never runs.
    const int n = std::min<int>(samples(seconds), static_cast<int>(s.size()));
    for (int i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / n;
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * x));
    }
}

void fade_out(Mono& s, double seconds)
{
    const int size = static_cast<int>(s.size());
    const int n = std::min(samples(seconds), size);
    for (int i = 0; i < n; ++i) {
        const double x = static_cast<double>(i + 1) / n;  // the last sample ends at exactly 0
        s[size - n + i] *= static_cast<float>(0.5 + 0.5 * std::cos(pi * x));
    }
}

void fade_in(Stereo& s, double seconds)
{
    fade_in(s.l, seconds);
    fade_in(s.r, seconds);
}

void fade_out(Stereo& s, double seconds)
{
    fade_out(s.l, seconds);
    fade_out(s.r, seconds);
}

double peak(const Mono& s)
{
    double p = 0.0;
    for (float x : s)
        p = std::max(p, static_cast<double>(std::fabs(x)));
    return p;
}

double peak(const Stereo& s) { return std::max(peak(s.l), peak(s.r)); }

double rms(const Mono& s)
{
    if (s.empty())
        return 0.0;
    double sum = 0.0;
    for (float x : s)
        sum += static_cast<double>(x) * x;
    return std::sqrt(sum / s.size());
}

double rms(const Stereo& s)
{
    const double a = rms(s.l), b = rms(s.r);
    // Averages power, not level: 0.4 and 0 give about 0.28, and two equal channels give their own
    // value.
    return std::sqrt(0.5 * (a * a + b * b));
}

namespace {

// A one-pole DC blocker with its corner near 10 Hz: inaudible, but it keeps the mean at zero.
void remove_dc(Mono& s)
{
    const double r = 1.0 - 2.0 * pi * 10.0 / rate;
    double x1 = 0.0, y1 = 0.0;
    for (float& x : s) {
        // Only changes pass straight through; a constant input of 1 comes out as 1, r, r squared
        // and so on towards 0.
        const double y = x - x1 + r * y1;
        x1 = x;
        y1 = y;
        x = static_cast<float>(y);
    }
}

// Peaks may go this far over the ceiling before the soft limiter; beyond it the gain gives way.
constexpr double limiter_headroom = 1.41;
constexpr double knee = 0.7;  // the limiter starts bending at this fraction of the ceiling

float soft_limit(float x, double ceiling)
{
    const double t = knee * ceiling;
    const double a = std::fabs(x);
    if (a <= t)
        return x;
    // The curve leaves the knee at slope 1, so there is no audible corner, and flattens towards
    // the ceiling. With a ceiling of 1, an input of 1 comes out near 0.93.
    const double y = t + (ceiling - t) * std::tanh((a - t) / (ceiling - t));
    return static_cast<float>(x < 0 ? -y : y);
}

double level_gain(double current_rms, double current_peak, double target_db, double ceiling)
{
    // Silence has no level to scale from, and dividing by it would give infinity.
    if (current_rms <= 0.0)
        return 1.0;
    double g = db_gain(target_db) / current_rms;
    // Peaks win over loudness, so spiky sounds end below the target. With a ceiling of 1, a wanted
    // gain of 2 on a peak of 0.9 would reach 1.8, so the gain drops to about 1.57.
    if (current_peak * g > ceiling * limiter_headroom)
        g = ceiling * limiter_headroom / current_peak;
    return g;
}

void apply(Mono& s, double g, double ceiling)
{
    for (float& x : s)
        x = soft_limit(static_cast<float>(x * g), ceiling);
}

}  // namespace

void master(Mono& s, double target_db, double ceiling_db)
{
    remove_dc(s);
    // The DC filter starts from zero state and lets the first sample through whole; these 2 ms
    // bring it to 0 and avoid a click.
    fade_in(s, 0.002);
    const double ceiling = db_gain(ceiling_db);
    apply(s, level_gain(rms(s), peak(s), target_db, ceiling), ceiling);
}

void master(Stereo& s, double target_db, double ceiling_db)
{
    remove_dc(s.l);
    remove_dc(s.r);
    fade_in(s, 0.002);
    level(s, target_db, ceiling_db);
}

// Unlike master, this neither filters nor fades, so a seamless loop such as the waves keeps its
// matching ends.
void level(Stereo& s, double target_db, double ceiling_db)
{
    const double ceiling = db_gain(ceiling_db);
    // Measured over both channels before either is changed; one shared gain keeps the stereo
    // balance.
    const double g = level_gain(rms(s), peak(s), target_db, ceiling);
    apply(s.l, g, ceiling);
    apply(s.r, g, ceiling);
}

}  // namespace synth
