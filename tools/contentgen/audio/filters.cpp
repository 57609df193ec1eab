/*
 * Turns frequencies in hertz into filter coefficients and runs filters over buffers. The biquad
 * designs share one angle helper and one normalising step, after which their coefficients stay
 * fixed. The state-variable filter recomputes its coefficients at every sample, so its frequency
 * may move while two integrator states carry on.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

struct Coefficients {
    double w, cw, sw;
};

Coefficients at(double hz)
{
    // The clamp keeps the angle short of half the sample rate, where its sine, and with it alpha,
    // would reach zero.
    const double w = 2.0 * pi * std::clamp(hz, 1.0, rate * 0.49) / rate;
    return {w, std::cos(w), std::sin(w)};
}

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    // Biquad::process has no a0 term, so the other five coefficients are divided by it here.
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

}  // namespace

Biquad lowpass(double hz, double q)
{
    const auto c = at(hz);
    const double alpha = c.sw / (2.0 * q);
    return normalised((1 - c.cw) / 2, 1 - c.cw, (1 - c.cw) / 2, 1 + alpha, -2 * c.cw, 1 - alpha);
}

Biquad highpass(double hz, double q)
{
    const auto c = at(hz);
    const double alpha = c.sw / (2.0 * q);
    return normalised((1 + c.cw) / 2, -(1 + c.cw), (1 + c.cw) / 2, 1 + alpha, -2 * c.cw, 1 - alpha);
}

Biquad bandpass(double hz, double q)
{
    const auto c = at(hz);
    const double alpha = c.sw / (2.0 * q);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c.cw, 1 - alpha);
}

Biquad peaking(double hz, double q, double db)
{
    const auto c = at(hz);
    const double alpha = c.sw / (2.0 * q);
    // The factor multiplies above and divides below, so the gain at the centre is its square: 6 dB
    // gives about 1.41 here and a gain of about 2.
    const double a = std::pow(10.0, db / 40.0);
    return normalised(1 + alpha * a, -2 * c.cw, 1 - alpha * a, 1 + alpha / a, -2 * c.cw, 1 - alpha / a);
}

void apply(Mono& s, Biquad f)
{
    for (float& x : s)
        x = f.process(x);
}

void apply(Stereo& s, const Biquad& f)
{
    // The filter is passed by value, so each channel runs on its own copy and the left history
    // never reaches the right.
    apply(s.l, f);
    apply(s.r, f);
}

void Svf::process(double x, double hz, double q)
{
    const double g = std::tan(pi * std::clamp(hz, 5.0, rate * 0.45) / rate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lp = v2;
    bp = v1;
    hp = x - k * v1 - v2;
}

void OnePole::set_hz(double hz) { a = std::exp(-2.0 * pi * hz / rate); }

}  // namespace synth
