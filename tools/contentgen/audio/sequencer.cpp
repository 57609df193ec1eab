/*
 * Turns written music into timed notes and plays them onto a stereo bus. Text is split into
 * tokens, each pitch becomes a MIDI number, and a running beat count gives each note its start.
 * Playing then shifts each note a little, lets the voice render it and adds the result to the bus.
 */
#include "sequencer.h"

#include <sstream>
#include <stdexcept>

namespace synth {

int note_number(const std::string& name)
{
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::runtime_error("bad note name: " + name);
    int pc = letters[name[0] - 'A'];
    size_t i = 1;
    // The accidental moves the pitch without changing the written octave: "Bb4" is 70 and "Cb4" is
    // 59.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        pc += name[i] == '#' ? 1 : -1;
    // A missing octave number makes stoi throw.
    const int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + pc;
}

std::vector<Note> phrase(const std::string& text, double start_beat, double beat_seconds, float velocity, float pan,
                         int transpose)
{
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double beat = start_beat;
    while (in >> token) {
        const size_t colon = token.find(':');
        if (colon == std::string::npos)
            throw std::runtime_error("note without length: " + token);
        const double beats = std::stod(token.substr(colon + 1));
        const std::string pitches = token.substr(0, colon);
        if (pitches != "r") {
            std::istringstream chord(pitches);
            std::string name;
            // Chord tones share one start and length; the beat moves on once per token, after
            // them, and for rests too.
            while (std::getline(chord, name, '+')) {
                Note n;
                n.time = beat * beat_seconds;
                n.length = beats * beat_seconds;
                n.midi = note_number(name) + transpose;
                n.velocity = velocity;
                n.pan = pan;
                notes.push_back(n);
            }
        }
        beat += beats;
    }
    return notes;
}

void perform(Stereo& bus, const std::vector<Note>& notes, const Voice& voice, Rng& rng, float gain, double looseness)
{
    for (const Note& written : notes) {
        // Works on a copy, so the same score can be played again by another voice.
        Note n = written;
        // A note at the very start can't be pushed before time 0.
        n.time = std::max(0.0, n.time + looseness * rng.bipolar());
        n.velocity = static_cast<float>(n.velocity * (1.0 + 0.07 * rng.bipolar()));
        const Mono sound = voice(n, rng);
        mix_into(bus, sound, samples(n.time), gain, n.pan);
    }
}

}  // namespace synth
