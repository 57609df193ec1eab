#pragma once
// A Freeverb-style room: eight damped combs and four allpasses per side (Schroeder's design).
#include "signal.h"

namespace synth {

struct Room {
    double size = 0.7;        // comb feedback scale, 0..1: the length of the tail
    double damp = 0.4;        // high-frequency loss in the tail, 0..1
    double wet = 0.25;        // level of the reverberated signal
    double dry = 1.0;         // level of the direct signal
    double width = 1.0;       // stereo spread of the tail
    double predelay = 0.012;  // seconds before the tail starts
};

// Reverberates s in place and lengthens it by `tail` seconds so the room can ring out.
void reverb(Stereo& s, const Room& room, double tail = 0.0);
// A mono source placed in a room: returns the stereo result.
Stereo reverb(const Mono& s, const Room& room, double tail = 0.0);

}  // namespace synth
