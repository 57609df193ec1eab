#pragma once
// Filters: biquads (the RBJ cookbook), a state-variable filter for sweeps, one-pole smoothers.
#include "signal.h"

namespace synth {

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    float process(float x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return static_cast<float>(y);
    }
};

Biquad lowpass(double hz, double q = 0.7071);
Biquad highpass(double hz, double q = 0.7071);
Biquad bandpass(double hz, double q);  // 0 dB at the centre
Biquad peaking(double hz, double q, double db);

void apply(Mono& s, Biquad f);
void apply(Stereo& s, const Biquad& f);

// The topology-preserving state-variable filter: stable while its cutoff moves every sample.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double lp = 0, bp = 0, hp = 0;
    void process(double x, double hz, double q);
};

struct OnePole {
    double y = 0;
    double a = 0;  // the share of the old value kept each sample
    void set_hz(double hz);
    double process(double x)
    {
        y = x + a * (y - x);
        return y;
    }
};

}  // namespace synth
