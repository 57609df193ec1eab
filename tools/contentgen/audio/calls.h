#pragma once
// Voiced animal calls: a pitch contour with harmonics shaped by a spectral envelope.
#include <functional>

#include "signal.h"

namespace synth {

struct Call {
    double at = 0;  // onset, seconds
    double length = 0.3;
    std::function<double(double u)> hz;   // fundamental along the call, u from 0 to 1
    std::function<double(double u)> amp;  // loudness along the call
    // the weight of harmonic k (1 = fundamental) sounding at frequency f
    std::function<double(int k, double f)> spectrum = [](int k, double) { return k == 1 ? 1.0 : 0.0; };
    int harmonics = 1;
    double jitter = 0.004;   // random pitch wander, as a fraction of the pitch
    double roughness = 0.0;  // depth of the fast amplitude flutter that makes a call hoarse
    double breath = 0.0;     // level of the noise that rides on the call
};

void add_call(Mono& out, const Call& call, Rng& rng);

// A smooth hump: 0 at both ends, 1 in the middle; `attack` and `release` as fractions of the call.
double hump(double u, double attack, double release);

}  // namespace synth
