/*
 * Renders a pitched call sample by sample and adds it to a mono buffer. One phase accumulator
 * follows the jittered pitch, and the harmonics are summed from that phase. Roughness scales the
 * sum before breath noise joins it, and the loudness curve scales both.
 */
#include "calls.h"

#include <cmath>

#include "filters.h"
#include "oscillators.h"

namespace synth {

double hump(double u, double attack, double release)
{
    if (u <= 0 || u >= 1)
        return 0.0;
    double a = 1.0;
    if (u < attack)
        a = 0.5 - 0.5 * std::cos(pi * u / attack);
    if (u > 1 - release)
        a *= 0.5 - 0.5 * std::cos(pi * (1 - u) / release);
    return a;
}

void add_call(Mono& out, const Call& call, Rng& rng)
{
    const int start = samples(call.at);
    const int n = samples(call.length);
    // The buffer only ever grows here, so a later call can overlap earlier ones without cutting
    // them off.
    if (static_cast<int>(out.size()) < start + n)
        out.resize(start + n, 0.0f);
    double phase = rng.uniform();
    OnePole wander, flutter;
    wander.set_hz(8.0);
    flutter.set_hz(90.0);
    Svf noise_band;
    for (int i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double f = call.hz(u) * (1.0 + call.jitter * 12.0 * wander.process(rng.bipolar()));
        phase += f / rate;
        // Dropping whole cycles keeps the phase small and leaves harmonic k unchanged, because k
        // times a whole cycle is still whole cycles.
        phase -= std::floor(phase);
        double x = 0;
        for (int k = 1; k <= call.harmonics; ++k) {
            const double fk = f * k;
            if (fk > rate * 0.45)
                break;
            const double w = call.spectrum(k, fk);
            if (w != 0.0)
                x += w * std::sin(2.0 * pi * k * phase);
        }
        if (call.roughness > 0)
            x *= 1.0 + call.roughness * (8.0 * flutter.process(rng.bipolar()));
        if (call.breath > 0) {
            noise_band.process(rng.bipolar(), f * 2.0, 2.0);
            x += call.breath * noise_band.bp * 3.0;
        }
        out[start + i] += static_cast<float>(x * call.amp(u));
    }
}

}  // namespace synth
