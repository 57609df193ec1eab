/*
 * Supplies the waveforms, coloured noise and envelopes that the voices are built from. The
 * oscillator functions take a phase in cycles and keep no state, so the caller advances it, while
 * the noise types carry their filter memory between calls. The envelopes are pure functions of
 * time in seconds.
 */
#include "oscillators.h"

#include <cmath>

namespace synth {

double sine(double phase) { return std::sin(2.0 * pi * phase); }

namespace {

// Rounds the saw's jump over one sample on either side of the wrap. At phase 0 it returns -1,
// which lifts the raw -1 to 0, the middle of the jump.
double poly_blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double saw(double phase, double hz)
{
    const double dt = hz / rate;
    return 2.0 * phase - 1.0 - poly_blep(phase, dt);
}

double Pink::next(Rng& rng)
{
    const double white = rng.bipolar();
    b0 = 0.99886 * b0 + white * 0.0555179;
    b1 = 0.99332 * b1 + white * 0.0750759;
    b2 = 0.96900 * b2 + white * 0.1538520;
    b3 = 0.86650 * b3 + white * 0.3104856;
    b4 = 0.55000 * b4 + white * 0.5329522;
    b5 = -0.7616 * b5 - white * 0.0168980;
    const double out = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
    // Stored after the sum, so this term reaches the output one sample late.
    b6 = white * 0.115926;
    return out * 0.11;
}

double Brown::next(Rng& rng)
{
    y = 0.995 * y + 0.06 * rng.bipolar();
    return y;
}

// The constant is the natural logarithm of 1000, so at t60 the level is 0.001, or -60 dB.
double decay60(double t, double t60) { return t < 0 ? 0.0 : std::exp(-6.907755 * t / t60); }

double perc(double t, double attack, double t60)
{
    if (t < 0)
        return 0.0;
    if (t < attack)
        return 0.5 - 0.5 * std::cos(pi * t / attack);
    return decay60(t - attack, t60);
}

// The decay is a time constant, whereas the release is the time to fall 60 dB. Release starts from
// the level held at the gate, so a gate that closes during the attack causes no jump.
double adsr(double t, double attack, double decay, double sustain, double release, double gate)
{
    auto held = [&](double u) {
        if (u < 0)
            return 0.0;
        if (u < attack)
            return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t < gate)
        return held(t);
    return held(gate) * std::exp(-(t - gate) * 6.907755 / release);
}

double smooth(double x, double a, double b)
{
    // These two tests also cover a equal to b, which gives a plain step and never divides by zero.
    if (x <= a)
        return 0.0;
    if (x >= b)
        return 1.0;
    const double u = (x - a) / (b - a);
    return u * u * (3.0 - 2.0 * u);
}

}  // namespace synth
