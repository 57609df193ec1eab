/*
 * Composes and renders a 60-second piece in stereo. Chord symbols and melody strings become notes
 * timed in seconds; the chord list drives bass, strums, pads and arpeggios, while the drums follow
 * bar numbers alone. All parts are added to one bus, which then gets its room, is cut to length,
 * faded and levelled. One seeded generator runs through all the parts, so reordering the calls
 * changes the random detail of whatever comes later.
 */
#include "reward.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "instruments.h"
#include "levels.h"
#include "reverb.h"
#include "sequencer.h"
#include "voices.h"

using namespace synth;

namespace {

constexpr double beat = 0.5;  // 120 bpm
constexpr double bar = 4 * beat;
constexpr int bars = 30;
constexpr double length = bars * bar;

// The form, in bars: intro, A, B, A again with new colours, outro.
constexpr int intro = 0, part_a = 2, part_b = 10, part_a2 = 18, outro = 26, final_bar = 29;

struct Chord {
    double beat;  // from the start of the piece
    // 4 for a whole bar, 2 for half of a split one
    double beats;
    int pc;  // root pitch class, C = 0
    bool minor;
};

int pitch_class(const std::string& symbol)
{
    // Keeps the letter and a sharp or flat but drops the "m". The octave is there just because
    // note_number needs one, and the modulo removes it: "Em" becomes "E4", 64, which gives 4.
    return note_number(symbol.substr(0, symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1) + "4") %
           12;
}

// "G D Em C/D" from bar `first`: one chord a bar, "/" splits a bar in halves.
std::vector<Chord> chart(const std::string& text, int first)
{
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string token;
    int b = first;
    while (in >> token) {
        std::vector<std::string> halves;
        std::istringstream parts(token);
        std::string part;
        while (std::getline(parts, part, '/'))
            halves.push_back(part);
        // "C/D" in bar 8 puts C at beat 32 and D at beat 34, each 2 beats long.
        const double each = 4.0 / halves.size();
        for (size_t k = 0; k < halves.size(); ++k) {
            const std::string& h = halves[k];
            chords.push_back({b * 4.0 + k * each, each, pitch_class(h), h.back() == 'm'});
        }
        ++b;
    }
    return chords;
}

// The chord's triad in close position between low and low + 12.
std::vector<int> triad(const Chord& c, int low)
{
    std::vector<int> tones;
    for (int interval : {0, c.minor ? 3 : 4, 7}) {
        // Each tone is moved by octaves into the range on its own, so the root need not be lowest.
        // Em with low = 55 gives 64, 55 and 59, sorted to 55, 59, 64.
        int m = c.pc + interval;
        while (m < low)
            m += 12;
        while (m >= low + 12)
            m -= 12;
        tones.push_back(m);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

Note at(double beat_no, double beats, int midi, float velocity, float pan)
{
    Note n;
    // The arguments count beats; Note wants seconds.
    n.time = beat_no * beat;
    n.length = beats * beat;
    n.midi = midi;
    n.velocity = velocity;
    n.pan = pan;
    return n;
}

// Moves a melody by `steps` degrees of G major: a second voice a third or a sixth away.
std::vector<Note> diatonic(std::vector<Note> notes, int steps)
{
    const int above_g[7] = {0, 2, 4, 5, 7, 9, 11};  // G A B C D E F#, in semitones above G
    for (Note& n : notes) {
        const int m = static_cast<int>(n.midi);
        const int up = (m % 12 - 7 + 12) % 12;
        int g = m - up;  // the G at or below the note
        // A pitch outside G major matches no entry and is treated as the G below it.
        int degree = 0;
        for (int k = 0; k < 7; ++k)
            if (above_g[k] == up)
                degree = k;
        // Steps past either end of the scale carry into the next octave. A4 (69) moved by -2 has g
        // = 67 and degree 1, so d = -1 wraps to 6 with g = 55, giving 66, F#4.
        int d = degree + steps;
        for (; d < 0; d += 7)
            g -= 12;
        for (; d >= 7; d -= 7)
            g += 12;
        n.midi = g + above_g[d];
    }
    return notes;
}

// Two bars to a line, 32 beats in all, which fills the eight bars of either A section. Keep that
// sum when editing, or the tune drifts from the chords.
const std::string melody_a = "B4:1 D5:1 G5:1.5 F#5:0.5 E5:0.5 D5:0.5 C5:0.5 B4:0.5 A4:2 "
                             "G4:1 B4:1 E5:1.5 D5:0.5 C5:0.5 B4:0.5 A4:0.5 G4:0.5 E4:2 "
                             "B4:1 D5:1 G5:1 A5:1 B5:1.5 A5:0.5 F#5:1 D5:1 "
                             "E5:1 C5:1 F#5:1 A5:1 G5:3 r:1";
// Also 32 beats, for the eight bars of the bridge.
const std::string melody_b = "E5:0.5 G5:0.5 E5:0.5 C5:0.5 G4:2 F#5:0.5 A5:0.5 F#5:0.5 D5:0.5 A4:2 "
                             "B4:1 D5:1 F#5:1 B5:1 G5:1.5 F#5:0.5 E5:2 "
                             "C6:1 B5:0.5 A5:0.5 E5:1 C5:1 D5:1 F#5:1 A5:2 "
                             "B5:1 G5:1 E5:1 G5:1 A5:1 C6:1 B5:0.5 A5:0.5 F#5:1";
// 16 beats, for the four bars of the outro.
const std::string melody_outro = "B4:1 D5:1 G5:2 E5:1 G5:1 C6:2 A5:1 F#5:1 D5:1 A5:1 G5:4";

}  // namespace

Stereo reward_track()
{
    Rng rng(2001);
    Stereo bus = make_stereo(samples(length));

    // Sections must be appended in playing order, because the bass looks ahead to the next entry
    // for its leading note.
    std::vector<Chord> chords = chart("G D", intro);
    for (const auto& c : chart("G D Em C G D C/D G", part_a))
        chords.push_back(c);
    for (const auto& c : chart("C D Bm Em Am D G/Em Am/D", part_b))
        chords.push_back(c);
    for (const auto& c : chart("G D Em C G D C/D G", part_a2))
        chords.push_back(c);
    for (const auto& c : chart("G C D G", outro))
        chords.push_back(c);

    // Melody: marimba first, then a flute for the bridge, then flute over marimba in thirds.
    perform(bus, phrase(melody_a, part_a * 4, beat, 0.85f, 0.1f), marimba_voice(), rng, 0.9f);
    perform(bus, phrase(melody_b, part_b * 4, beat, 0.8f, 0.1f), flute_voice(), rng, 0.4f);
    // Kept so that flute and marimba play from the same written notes; perform loosens each on its
    // own.
    const std::vector<Note> again = phrase(melody_a, part_a2 * 4, beat, 0.8f, 0.15f);
    perform(bus, again, flute_voice(), rng, 0.4f);
    perform(bus, diatonic(again, -2), marimba_voice(), rng, 0.6f);
    // The same tune an octave up, quiet and to the right, as a shimmer on top.
    perform(bus, phrase(melody_a, part_a2 * 4, beat, 0.3f, 0.5f, 12), glockenspiel_voice(), rng, 0.25f);
    perform(bus, phrase(melody_outro, outro * 4, beat, 0.85f, 0.1f), marimba_voice(), rng, 0.9f);
    perform(bus, phrase(melody_outro, outro * 4, beat, 0.4f, 0.4f, 12), glockenspiel_voice(), rng, 0.3f);

    // Bass, chords and rhythm follow the chart.
    std::vector<Note> bass_notes, chops, pads, arpeggios;
    for (size_t k = 0; k < chords.size(); ++k) {
        const Chord& c = chords[k];
        const int bar_no = static_cast<int>(c.beat / 4);
        const int root = 36 + c.pc;  // C2 .. B2
        // Folds the fifth down when it would pass B2: over G (43) it is 38 rather than 50, while
        // over C (36) it is 43.
        const int fifth = root + 7 > 47 ? root - 5 : root + 7;
        const int next_root = k + 1 < chords.size() ? 36 + chords[k + 1].pc : root;
        const bool last = bar_no == final_bar;
        if (last) {
            bass_notes.push_back(at(c.beat, 4, root, 0.9f, 0.0f));
        } else if (bar_no >= part_b && bar_no < part_a2) {
            // the bridge walks: root, third, fifth, and a step into the next chord
            const int third = root + (c.minor ? 3 : 4);
            // The fourth note lies a semitone short of the next root on the side it comes from: C
            // (36) to D (38) plays 36, 40, 43, 37. A two-beat chord stops after root and third.
            const int steps[4] = {root, third, root + 7, next_root + (next_root > root ? -1 : 1)};
            for (int s = 0; s < static_cast<int>(c.beats); ++s)
                bass_notes.push_back(at(c.beat + s, 1, steps[s], s == 0 ? 0.85f : 0.7f, 0.0f));
        } else if (c.beats == 4) {
            bass_notes.push_back(at(c.beat, 1.5, root, 0.9f, 0.0f));
            bass_notes.push_back(at(c.beat + 1.5, 0.5, root, 0.6f, 0.0f));
            bass_notes.push_back(at(c.beat + 2, 1.5, fifth, 0.8f, 0.0f));
            bass_notes.push_back(at(c.beat + 3.5, 0.5, root + 12, 0.6f, 0.0f));
        } else {
            bass_notes.push_back(at(c.beat, 1.5, root, 0.9f, 0.0f));
            bass_notes.push_back(at(c.beat + 1.5, 0.5, fifth, 0.6f, 0.0f));
        }
        const std::vector<int> tones = triad(c, 55);
        const bool bright = bar_no < part_b || bar_no >= part_a2;
        // The closing bar just holds its chord; the continue keeps strums and patterns out of it.
        if (last) {
            for (int m : tones)
                chops.push_back(at(c.beat, 4, m, 0.7f, -0.3f));
            for (int m : triad(c, 67))
                pads.push_back(at(c.beat, 3, m, 0.4f, 0.0f));
            continue;
        }
        // Chord tones start 0.012 beats, or 6 ms, apart from low to high, like a hand crossing the
        // strings. This relies on triad returning them sorted.
        if (bright) {
            // the off-beat strum that makes it skip
            for (double b = 0.5; b < c.beats; b += 1.0)
                for (size_t t = 0; t < tones.size(); ++t)
                    chops.push_back(at(c.beat + b + 0.012 * t, 0.35, tones[t], 0.5f, -0.35f));
        }
        // Pads enter with the bridge and stay, so the return of the A section sounds fuller than
        // its first pass.
        if (!bright || bar_no >= part_a2) {
            for (int m : tones)
                pads.push_back(at(c.beat, c.beats, m + 12, 0.3f, 0.0f));
        }
        if (!bright) {
            const std::vector<int> up = triad(c, 67);
            // Eight half-beat steps fill a bar; a two-beat chord uses the first four.
            const int pattern[8] = {up[0], up[1], up[2], up[1] + 12, up[2], up[1], up[0] + 12, up[2]};
            for (int e = 0; e < static_cast<int>(c.beats * 2); ++e)
                arpeggios.push_back(at(c.beat + 0.5 * e, 0.5, pattern[e], 0.35f, -0.5f));
        }
    }
    perform(bus, bass_notes, bass_voice(), rng, 1.3f);
    // Half the default looseness, so random shifts blur the 6 ms strum less.
    perform(bus, chops, guitar_voice(0.3), rng, 0.45f, 0.003);
    perform(bus, pads, pad_voice(), rng, 0.35f);
    perform(bus, arpeggios, celesta_voice(), rng, 0.4f);

    // Drums: shaker throughout, kick and clap from the A section, fills at the turns.
    for (int b = 0; b < final_bar; ++b) {
        const double start = b * 4.0;
        const bool groove = b >= part_a;
        const bool bridge = b >= part_b && b < part_a2;
        // The last four bars before the outro double the shaker to sixteenths.
        const bool busy = b >= part_a2 + 4 && b < outro;
        const double shaker_step = busy ? 0.25 : 0.5;
        for (double s = 0; s < 4.0; s += shaker_step) {
            // Steps of 0.25 and 0.5 are exact in binary, so comparing with 0 is reliable here.
            const bool off = std::fmod(s, 1.0) != 0.0;
            mix_into(bus, shaker(off ? 0.5 : 0.3, rng), samples((start + s) * beat), 0.4f, 0.45f);
        }
        // The last bar of each section before the outro: bars 1, 9, 17 and 25.
        const bool fill = b == part_a - 1 || b == part_b - 1 || b == part_a2 - 1 || b == outro - 1;
        if (b == intro)
            mix_into(bus, kick(0.8, rng), samples(start * beat), 0.45f);
        if (groove) {
            mix_into(bus, kick(0.9, rng), samples(start * beat), 0.45f);
            mix_into(bus, kick(0.8, rng), samples((start + 2) * beat), 0.42f);
            if (bridge)
                mix_into(bus, kick(0.6, rng), samples((start + 2.5) * beat), 0.36f);
        }
        // Four falling toms over beats 2 to 3.5 that move from right to left, panned 0.4, 0.15,
        // -0.1 and -0.35.
        if (fill) {
            const int hz[4] = {220, 185, 150, 120};
            for (int k = 0; k < 4; ++k)
                mix_into(bus, tom(hz[k], 0.7, rng), samples((start + 2 + 0.5 * k) * beat), 0.4f,
                         static_cast<float>(0.4 - 0.25 * k));
        }
        // Backbeats on the second and fourth beat, left out in fill bars to leave room for the
        // toms.
        if (groove && !fill) {
            for (double s : {1.0, 3.0})
                mix_into(bus, bridge ? snare(0.5, rng) : clap(0.7, rng), samples((start + s) * beat), 0.7f, -0.1f);
        }
    }
    mix_into(bus, kick(1.0, rng), samples(final_bar * 4 * beat), 0.5f);
    perform(bus, phrase("G6:1", final_bar * 4, beat, 0.5f, 0.4f), glockenspiel_voice(), rng, 0.35f);

    Room room;
    room.size = 0.62;
    room.wet = 0.17;
    reverb(bus, room);
    // Late notes may have lengthened the bus. It has to be cut before the fade, which works on the
    // last samples of the buffer.
    resize(bus, samples(length));
    fade_out(bus, 1.6);
    master(bus, levels::music, levels::music_ceiling);
    return bus;
}
