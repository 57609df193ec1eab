#pragma once
// Oscillators, noise colours and envelopes: the raw material of every voice.
#include "signal.h"

namespace synth {

// A phase in cycles, 0 <= p < 1, advanced by one sample at a time.
struct Phase {
    double p = 0.0;
    double advance(double hz)
    {
        const double now = p;
        p += hz / rate;
        p -= static_cast<int>(p);
        return now;
    }
};

double sine(double phase);  // phase in cycles
// A band-limited sawtooth (polyBLEP), so high notes do not alias into whistles.
double saw(double phase, double hz);

// Pink noise (Paul Kellet's filter): the natural colour of wind, surf and breath.
struct Pink {
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    double next(Rng& rng);
};

// Brown (integrated, leaky) noise: the low rumble of distant water.
struct Brown {
    double y = 0;
    double next(Rng& rng);
};

// Attack, decay to sustain, release after the gate closes; t and the times in seconds.
double adsr(double t, double attack, double decay, double sustain, double release, double gate);
// A percussive envelope: a short raised-cosine attack and an exponential decay reaching -60 dB at t60.
double perc(double t, double attack, double t60);
// exp decay reaching -60 dB after t60 seconds
double decay60(double t, double t60);
// smoothstep between 0 and 1 over [a, b]
double smooth(double x, double a, double b);

}  // namespace synth
