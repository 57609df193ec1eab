/*
 * Wraps each synth voice in a lambda that turns a note's MIDI number into hertz and hands on its
 * velocity, and its length where the voice takes one, while the random generator stays with the
 * caller.
 */
#include "instruments.h"

#include <algorithm>

#include "voices.h"

namespace synth {

Voice pizzicato_voice()
{
    return [](const Note& n, Rng& rng) { return pizzicato(midi_hz(n.midi), n.velocity, rng); };
}

Voice guitar_voice(double longest_ring)
{
    return [longest_ring](const Note& n, Rng& rng) {
        // With a cap of 1.6 s, a 1 s note asks for 1.15 s of ring and a 3 s note for 1.6 s.
        return guitar(midi_hz(n.midi), n.velocity, std::min(longest_ring, n.length + 0.15), rng);
    };
}

Voice bass_voice()
{
    return [](const Note& n, Rng& rng) { return bass(midi_hz(n.midi), n.velocity, n.length * 0.92, rng); };
}

Voice celesta_voice()
{
    return [](const Note& n, Rng& rng) { return celesta(midi_hz(n.midi), n.velocity, rng); };
}

Voice music_box_voice()
{
    return [](const Note& n, Rng& rng) { return music_box(midi_hz(n.midi), n.velocity, rng); };
}

Voice glockenspiel_voice()
{
    return [](const Note& n, Rng& rng) { return glockenspiel(midi_hz(n.midi), n.velocity, rng); };
}

Voice marimba_voice()
{
    return [](const Note& n, Rng& rng) { return marimba(midi_hz(n.midi), n.velocity, rng); };
}

Voice flute_voice()
{
    return [](const Note& n, Rng& rng) { return flute(midi_hz(n.midi), n.length * 0.95, n.velocity, rng); };
}

Voice pad_voice()
{
    return [](const Note& n, Rng& rng) { return pad(midi_hz(n.midi), n.length, n.velocity, rng); };
}

}  // namespace synth
