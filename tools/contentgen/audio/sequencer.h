#pragma once
// A tiny sequencer: notes written as text, played by a voice onto a stereo bus.
#include <functional>
#include <string>
#include <vector>

#include "signal.h"

namespace synth {

struct Note {
    double time = 0;    // seconds from the start of the piece
    double length = 0;  // seconds the note is held
    double midi = 60;   // pitch, 60 = middle C
    float velocity = 0.8f;
    float pan = 0.0f;
};

// Parses a line like "C4:1 E4:0.5 r:0.5 G3+B3+D4:2" (pitch or chord : beats, "r" a rest) starting
// at start_beat, with beat_seconds per beat. Returns the notes with their times in seconds.
std::vector<Note> phrase(const std::string& text, double start_beat, double beat_seconds, float velocity = 0.8f,
                         float pan = 0.0f, int transpose = 0);
// Parses one pitch name such as "F#3" or "Bb4" to its MIDI number.
int note_number(const std::string& name);

using Voice = std::function<Mono(const Note&, Rng&)>;

// Plays every note with the voice, with a little human looseness in timing and touch.
void perform(Stereo& bus, const std::vector<Note>& notes, const Voice& voice, Rng& rng, float gain = 1.0f,
             double looseness = 0.006);

}  // namespace synth
