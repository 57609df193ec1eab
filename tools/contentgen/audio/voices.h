#pragma once
// Instrument voices. Each renders one note, from its onset until it has died away, as a mono buffer.
#include <vector>

#include "signal.h"

namespace synth {

// Karplus-Strong plucked string.
struct String {
    double t60 = 1.5;         // seconds for the fundamental to fall by 60 dB
    double brightness = 0.5;  // 0 dull .. 1 bright: the loop filter and the pluck's colour
    double pick = 0.15;       // where along the string it is plucked, 0..0.5
    double length = 2.0;      // seconds rendered (the string is damped at the end)
};
Mono plucked_string(double hz, double velocity, const String& s, Rng& rng);

// Violin-family pizzicato: a short finger-plucked string through a wooden body.
Mono pizzicato(double hz, double velocity, Rng& rng);
// A nylon-string guitar note, damped after `ring` seconds.
Mono guitar(double hz, double velocity, double ring, Rng& rng);
// A round plucked bass.
Mono bass(double hz, double velocity, double ring, Rng& rng);
// A bowed cello note held for `held` seconds, with vibrato and a wooden body.
Mono cello(double hz, double held, double velocity, Rng& rng);

// Additive struck bars, tubes and tines: inharmonic partials, each with its own decay.
struct Partial {
    double ratio, amplitude, t60;
};
Mono struck(double hz, double velocity, const std::vector<Partial>& partials, double length, Rng& rng);
Mono celesta(double hz, double velocity, Rng& rng);
Mono music_box(double hz, double velocity, Rng& rng);
Mono glockenspiel(double hz, double velocity, Rng& rng);
Mono wind_chime(double hz, double velocity, Rng& rng);
Mono marimba(double hz, double velocity, Rng& rng);

// A breathy flute-like lead held for `held` seconds.
Mono flute(double hz, double held, double velocity, Rng& rng);
// A soft string-ensemble pad held for `held` seconds.
Mono pad(double hz, double held, double velocity, Rng& rng);

// Percussion.
Mono kick(double velocity, Rng& rng);
Mono snare(double velocity, Rng& rng);
Mono clap(double velocity, Rng& rng);
Mono shaker(double velocity, Rng& rng);
Mono tom(double hz, double velocity, Rng& rng);

}  // namespace synth
