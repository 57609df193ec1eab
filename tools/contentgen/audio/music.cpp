/*
 * Renders the music tracks into stereo buffers and writes them as Ogg files under out/music. The
 * five tracks built here share one path: a seeded Rng and an empty bus, voices added on top of one
 * another, one reverb over the whole mix, then finish for length, fade and level. Tunes are
 * strings that phrase turns into notes, the waltz accompaniment and the guitar piece are Note
 * lists computed from chord tables, and the glass crash is synthesised straight into the bus.
 * Reverb has to come before finish, so that the tail is trimmed, faded and counted in the loudness
 * too.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "filters.h"
#include "instruments.h"
#include "levels.h"
#include "oscillators.h"
#include "reverb.h"
#include "reward.h"
#include "voices.h"
#include "writers.h"

using namespace synth;

namespace {

// The RMS target that finish gives the tracks built here. The reward track arrives ready-made and
// does not pass through finish, so a change here does not reach it.
constexpr double music_db = levels::music;
constexpr float music_quality = 0.4f;

// Cuts the bus to its exact length and lets it die away over `fade` seconds.
void finish(Stereo& bus, double length, double fade, double ceiling_db = levels::music_ceiling)
{
    // The order matters: the fade must end on the final sample, so the cut comes first, and the
    // level is set last so that it is measured on the audio as it will be written.
    resize(bus, samples(length));
    fade_out(bus, fade);
    master(bus, music_db, ceiling_db);
}

// The title: light, curious pizzicato in E minor, 120 bpm, six bars ending on a plucked chord.
Stereo pizz()
{
    Rng rng(1001);
    // Six bars of four half-second beats make 12 s. The three parts below each add up to 22 beats,
    // or 11 s, which leaves the last second for the closing chord to ring. An edit to one part
    // must keep that sum or it drifts against the others.
    const double beat = 0.5, length = 12.0;
    Stereo bus = make_stereo(samples(length));
    const std::string melody = "B4:0.5 r:0.5 E5:0.5 r:0.5 G5:0.5 F#5:0.5 E5:0.5 r:0.5 "
                               "C5:0.5 r:0.5 E5:0.5 r:0.5 A5:0.5 G5:0.5 E5:0.5 r:0.5 "
                               "D#5:0.5 r:0.5 F#5:0.5 r:0.5 A5:0.5 F#5:0.5 D#5:0.5 B4:0.5 "
                               "E5:0.5 r:0.5 G5:0.5 B5:0.5 r:0.5 A5:0.5 G5:0.5 F#5:0.5 "
                               "E5:0.5 C5:0.5 E5:0.5 G5:0.5 F#5:0.5 D#5:0.5 B4:0.5 D#5:0.5 "
                               "E5:2";
    const std::string inner = "r:1 G3+B3:1 r:1 G3+B3:1 r:1 A3+C4:1 r:1 A3+C4:1 r:1 A3+D#4:1 r:1 A3+D#4:1 "
                              "r:1 G3+B3:1 r:1 G3+B3:1 r:1 G3+C4:1 r:1 F#3+A3:1 E3+G3+B3+E4:2";
    const std::string low = "E2:1 r:1 B2:1 r:1 A2:1 r:1 E2:1 r:1 B1:1 r:1 F#2:1 r:1 "
                            "E2:1 r:1 G2:1 r:1 C3:1 r:1 B2:1 r:1 E2:2";
    perform(bus, phrase(melody, 0, beat, 0.85f, 0.15f), pizzicato_voice(), rng, 1.0f);
    perform(bus, phrase(inner, 0, beat, 0.55f, -0.3f), pizzicato_voice(), rng, 0.8f);
    perform(bus, phrase(low, 0, beat, 0.9f, -0.1f), pizzicato_voice(), rng, 1.1f);
    // The bass line a second time, twelve semitones higher, quieter and on the other side of the
    // stereo field.
    perform(bus, phrase(low, 0, beat, 0.6f, 0.2f, 12), pizzicato_voice(), rng, 0.45f);
    Room room;
    room.size = 0.6;
    room.wet = 0.18;
    reverb(bus, room);
    finish(bus, length, 0.6);
    return bus;
}

struct Chord {
    int root;   // MIDI
    int third;  // 3 or 4 semitones
    // Semitones above the root, 0 for a plain triad. When it is set, accompany plays it in place
    // of the third.
    int seventh = 0;
};

// The waltz's accompaniment for a run of bars from `first_bar`: a broken chord on every beat and a
// half, a bass note and a soft pad under each bar. The very last bar of the piece rings on.
struct accompaniment_type {
    // Separate lists because each goes to a different instrument and gain. Accompany appends, so
    // one object can gather several sections before it is performed.
    std::vector<Note> broken, low, warmth;
};

// Writes one bar of three beats per chord, with times counted from the start of the piece, so
// sections may be added in any order. Pass `ends` as true just for the section that closes the
// piece: it thins and lengthens that section's last bar.
void accompany(accompaniment_type& a, const std::vector<Chord>& chords, int first_bar, double beat, bool ends)
{
    for (size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        const int bar = first_bar + static_cast<int>(i);
        const bool last = ends && i + 1 == chords.size();
        // Roots below 50 go up an octave to keep the broken chord clear of the bass. For {48, 4,
        // 10}, r is 60 and top is 70, giving 60 67 70 79 70 67. For {53, 4}, r stays 53 and top is
        // the third an octave up, 69, giving 53 60 69 72 69 60.
        const int r = c.root < 50 ? c.root + 12 : c.root;
        const int top = c.seventh ? r + c.seventh : r + 12 + c.third;
        const int pattern[6] = {r, r + 7, top, r + 7 + 12, top, r + 7};
        // Six half-beat steps fill the bar; the closing bar plays just the first, the root, and
        // leaves the rest open.
        const int steps = last ? 1 : 6;
        for (int k = 0; k < steps; ++k) {
            Note n;
            n.time = (bar * 3 + k * 0.5) * beat;
            n.length = 0.5 * beat;
            n.midi = pattern[k];
            n.velocity = k == 0 ? 0.55f : 0.4f;
            n.pan = -0.35f;
            a.broken.push_back(n);
        }
        Note b;
        b.time = bar * 3 * beat;
        // The closing length is in seconds, not beats: 3.5 s against the usual 3 * beat, which is
        // 2 s at the tempo of icons.
        b.length = last ? 3.5 : 3 * beat;
        b.midi = c.root - 12;
        b.velocity = 0.55f;
        b.pan = 0.0f;
        a.low.push_back(b);
        // The list holds its own copy of the bass note, so b can be reused: the pad keeps its
        // time, length and pan and sounds two octaves higher, one above the written root.
        b.midi += 24;
        b.velocity = 0.3f;
        a.warmth.push_back(b);
    }
}

// The icons screen: a gentle waltz in F major for music box, flute and celesta, long enough to
// choose in at leisure (it plays once). The tune, its turn on the flute, a wistful middle in D
// minor, the tune again with a glockenspiel, a hushed interlude, and the tune to close.
Stereo icons()
{
    Rng rng(1002);
    // At 2/3 s a beat a bar lasts 2 s. The sections fill 68 bars, or 136 s, and the remaining 4 s
    // let the last notes and the room die away.
    const double beat = 2.0 / 3.0, length = 140.0;
    constexpr int bars = 12;
    Stereo bus = make_stereo(samples(length));
    // Twelve bars of three beats, 36 in all, to match the twelve chords of tune_chords. The middle
    // section has the same length; the hush has eight bars and eight chords.
    const std::string tune = "A4:1 C5:1 F5:1 E5:2 D5:1 D5:1 F5:1 Bb5:1 A5:2 G5:1 "
                             "A4:1 C5:1 F5:1 G5:2 E5:1 F5:1 D5:1 Bb4:1 C5:3 "
                             "D5:1 F5:1 A5:1 Bb5:2 A5:1 G5:1 E5:1 C5:1 F5:3";
    const std::string middle = "D5:2 E5:1 F5:1 E5:1 D5:1 E5:2 C5:1 A4:3 "
                               "Bb4:1 D5:1 F5:1 G5:2 F5:1 E5:1 C#5:1 A4:1 E5:3 "
                               "F5:1 E5:1 D5:1 Bb5:2 A5:1 G5:1 E5:1 C5:1 F5:3";
    const std::string hush = "D5:3 C5:3 Bb4:3 C5:3 D5:3 F5:3 D5:3 E5:3";
    const std::vector<Chord> tune_chords = {{53, 4}, {50, 3}, {46, 4}, {48, 4}, {53, 4},     {45, 3},
                                            {46, 4}, {48, 4}, {50, 3}, {46, 4}, {48, 4, 10}, {53, 4}};
    const std::vector<Chord> middle_chords = {{50, 3}, {55, 3}, {48, 4}, {53, 4}, {46, 4},     {55, 3},
                                              {45, 4}, {45, 4}, {50, 3}, {55, 3}, {48, 4, 10}, {53, 4}};
    const std::vector<Chord> hush_chords = {{46, 4}, {53, 4}, {55, 3}, {48, 4}, {46, 4}, {53, 4}, {55, 3}, {48, 4, 10}};

    // Sections by their first bar.
    const int tune_1 = 0, flute_turn = bars, minor = 2 * bars, tune_2 = 3 * bars, interlude = 4 * bars,
              closing = interlude + 8;
    // Phrase takes its start in beats, hence the bar number times 3. The final 12 lifts the tune
    // an octave for the music box, while the flute plays it as written.
    perform(bus, phrase(tune, tune_1 * 3, beat, 0.8f, 0.1f, 12), music_box_voice(), rng, 1.0f);
    perform(bus, phrase(tune, flute_turn * 3, beat, 0.7f, 0.15f), flute_voice(), rng, 0.8f);
    perform(bus, phrase(middle, minor * 3, beat, 0.75f, 0.1f, 12), music_box_voice(), rng, 0.9f);
    perform(bus, phrase(middle, minor * 3, beat, 0.45f, 0.3f), flute_voice(), rng, 0.45f);
    perform(bus, phrase(tune, tune_2 * 3, beat, 0.8f, 0.1f, 12), music_box_voice(), rng, 1.0f);
    perform(bus, phrase(tune, tune_2 * 3, beat, 0.35f, 0.45f, 24), glockenspiel_voice(), rng, 0.25f);
    perform(bus, phrase(hush, interlude * 3, beat, 0.5f, 0.2f), flute_voice(), rng, 0.6f);
    perform(bus, phrase(tune, closing * 3, beat, 0.8f, 0.1f, 12), music_box_voice(), rng, 1.0f);

    accompaniment_type a;
    accompany(a, tune_chords, tune_1, beat, false);
    accompany(a, tune_chords, flute_turn, beat, false);
    accompany(a, middle_chords, minor, beat, false);
    accompany(a, tune_chords, tune_2, beat, false);
    // The interlude is kept apart so that it can be mixed differently: softer celesta and bass,
    // but a stronger pad.
    accompaniment_type quiet;
    accompany(quiet, hush_chords, interlude, beat, false);
    accompany(a, tune_chords, closing, beat, true);
    perform(bus, a.broken, celesta_voice(), rng, 0.5f);
    perform(bus, quiet.broken, celesta_voice(), rng, 0.3f);
    perform(bus, a.low, bass_voice(), rng, 0.8f);
    perform(bus, quiet.low, bass_voice(), rng, 0.5f);
    perform(bus, a.warmth, pad_voice(), rng, 0.35f);
    perform(bus, quiet.warmth, pad_voice(), rng, 0.45f);
    Room room;
    room.size = 0.78;
    room.wet = 0.26;
    reverb(bus, room);
    finish(bus, length, 1.8);
    return bus;
}

// The chosen creature takes off: a quick rising run, "ta-da", and a sparkle.
Stereo start1()
{
    Rng rng(1003);
    const double length = 4.0;
    Stereo bus = make_stereo(samples(length));
    const std::string run = "G4:1 A4:1 B4:1 C5:1 D5:1 E5:1 F#5:1 G5:1";
    // Eight notes of 0.06 s end at 0.48 s, just before the first chord at 0.52 s. The chords use a
    // beat of 1.0, so their starts and lengths read directly as seconds.
    const double step = 0.06;
    perform(bus, phrase(run, 0, step, 0.75f, -0.2f), pizzicato_voice(), rng, 0.9f, 0.002);
    perform(bus, phrase(run, 0, step, 0.5f, 0.3f, 12), glockenspiel_voice(), rng, 0.35f, 0.002);
    perform(bus, phrase("D4+F#4+A4+D5:1", 0.52, 1.0, 0.7f, -0.1f), pizzicato_voice(), rng, 0.8f);
    perform(bus, phrase("D5+F#5+A5:1", 0.52, 1.0, 0.5f, 0.2f), celesta_voice(), rng, 0.5f);
    perform(bus, phrase("G3+B3+D4+G4+B4:1", 0.8, 1.0, 0.85f, -0.1f), pizzicato_voice(), rng, 0.9f);
    perform(bus, phrase("G2:2", 0.8, 1.0, 0.9f, 0.0f), bass_voice(), rng, 0.9f);
    perform(bus, phrase("G5+B5+D6:1", 0.8, 1.0, 0.6f, 0.2f), celesta_voice(), rng, 0.6f);
    perform(bus, phrase("G6:1", 0.8, 1.0, 0.5f, 0.4f), glockenspiel_voice(), rng, 0.4f);
    perform(bus, phrase("B5:1 D6:1 G6:1 B6:1", 1.2, 0.12, 0.35f, 0.5f), celesta_voice(), rng, 0.4f);
    perform(bus, phrase("G4+B4+D5:2.5", 0.8, 1.0, 0.35f, 0.0f), pad_voice(), rng, 0.45f);
    // the whoosh of the flight under the run
    Svf air_l, air_r;
    for (int i = 0; i < samples(1.6); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The band sweeps from 600 up to 5600 Hz in 0.9 s, and the right side runs 10% higher on
        // its own noise, which makes the whoosh wide.
        const double hz = 600 + 5000 * smooth(t, 0.0, 0.9);
        // Swells for half a second, then falls 60 dB per second. The max holds the decay at its
        // start during the swell. At 1.6 s, where the loop stops, the sound is about 66 dB down,
        // so the cut is not heard.
        const double env = smooth(t, 0.0, 0.5) * decay60(std::max(0.0, t - 0.5), 1.0) * 0.05;
        air_l.process(rng.bipolar(), hz, 1.5);
        air_r.process(rng.bipolar(), hz * 1.1, 1.5);
        bus.l[i] += static_cast<float>(air_l.bp * env);
        bus.r[i] += static_cast<float>(air_r.bp * env);
    }
    Room room;
    room.size = 0.7;
    room.wet = 0.22;
    reverb(bus, room);
    finish(bus, length, 1.6);
    return bus;
}

// The jigsaw bursts: a crash of glass, shards showering down, a shimmering chord left hanging.
Stereo shatter()
{
    Rng rng(1004);
    const double length = 4.0;
    Stereo bus = make_stereo(samples(length));
    Phase thump;
    Biquad crash_l = highpass(1800), crash_r = highpass(1800);
    for (int i = 0; i < samples(1.2); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The thump drops from 115 Hz towards 55 Hz, passing about 77 Hz after 0.05 s. Phase
        // accumulates, so the glide has no jumps. Both sides get the same value, which centres it,
        // while the crash noise is drawn separately for left and right.
        const double low = sine(thump.advance(55 + 60 * std::exp(-t / 0.05))) * perc(t, 0.001, 0.35) * 0.6;
        const double env = perc(t, 0.001, 0.7) * 0.5;
        bus.l[i] += static_cast<float>(low + crash_l.process(static_cast<float>(rng.bipolar())) * env);
        bus.r[i] += static_cast<float>(low + crash_r.process(static_cast<float>(rng.bipolar())) * env);
    }
    for (int k = 0; k < 110; ++k) {
        const double u = rng.uniform();
        // Cubing u crowds the shards towards the crash: u = 0.5 lands at 0.2 s, so about half fall
        // in the first 0.2 s and the rest thin out up to 1.6 s. The same u makes late shards
        // quieter, down to 0.4 of their drawn strength.
        const double at = 1.6 * u * u * u;
        const double hz = rng.range(1800, 8500);
        const double t60 = rng.range(0.04, 0.35);
        const Mono shard = struck(hz, rng.range(0.3, 1.0) * (1.0 - 0.6 * u),
                                  {{1.0, 1.0, t60}, {2.32, 0.45, t60 * 0.6}, {4.25, 0.25, t60 * 0.4}}, t60 + 0.05, rng);
        mix_into(bus, shard, samples(at), 0.22f, static_cast<float>(rng.bipolar() * 0.95));
    }
    const int tinkle[] = {88, 91, 95, 100, 103};
    for (int k = 0; k < 22; ++k) {
        const double at = rng.range(0.7, 3.0);
        mix_into(bus, glockenspiel(midi_hz(tinkle[rng.pick(5)]), rng.range(0.15, 0.4), rng), samples(at), 0.3f,
                 static_cast<float>(rng.bipolar() * 0.8));
    }
    // the shimmer: an E major chord of slowly beating pairs of sines
    const double chord[] = {midi_hz(76), midi_hz(83), midi_hz(88), midi_hz(92), midi_hz(95)};
    for (double hz : chord) {
        Phase a, b, c;
        const double beat_hz = rng.range(2.0, 5.0);
        // Starts at 0.2 s because the envelope is zero until then.
        for (int i = samples(0.2); i < samples(length); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double env = smooth(t, 0.2, 1.1) * decay60(std::max(0.0, t - 1.1), 3.5) * 0.035;
            // The left gain swings between 0.5 and 1.0 while the right moves the opposite way,
            // between 1.25 and 0.75. Their sum stays at 1.75, so the shimmer wanders from side to
            // side rather than pulsing.
            const double trem = 0.75 + 0.25 * sine(c.advance(beat_hz));
            bus.l[i] += static_cast<float>(sine(a.advance(hz)) * env * trem);
            // The right sine is 0.25% sharp, about 1.6 Hz on the lowest note, so the pair drifts
            // slowly in and out of step.
            bus.r[i] += static_cast<float>(sine(b.advance(hz * 1.0025)) * env * (1.75 - trem));
        }
    }
    Room room;
    room.size = 0.86;
    room.wet = 0.3;
    reverb(bus, room);
    finish(bus, length, 1.0, -4.0);  // the crash is all transient
    return bus;
}

// The jigsaw solved: fingerpicked nylon guitar in D major, resolving to a strummed D chord.
Stereo guitar_piece()
{
    Rng rng(1005);
    // A bar lasts 2.5 s, so the four picked bars end at 10 s and the final chord has 4 s to ring.
    const double beat = 0.625, bar = 4 * beat, length = 14.0;
    Stereo bus = make_stereo(samples(length));
    // One bar's left-hand shape as MIDI pitches; the slots below spread them over eight
    // half-beats, with the tune on the fourth and seventh.
    struct Shape {
        int bass, bass2, u1, u2, u3, melody1, melody2;
    };
    const Shape shapes[] = {
        {50, 45, 57, 62, 66, 66, 69},  // D
        {47, 42, 54, 59, 62, 66, 62},  // Bm
        {43, 50, 59, 62, 67, 67, 71},  // G
        {45, 40, 55, 61, 64, 69, 73},  // A7
    };
    std::vector<Note> notes;
    for (int b = 0; b < 4; ++b) {
        const Shape& s = shapes[b];
        const int slots[8] = {s.bass, s.u1, s.u2, s.melody1, s.bass2, s.u2, s.melody2, s.u1};
        for (int k = 0; k < 8; ++k) {
            Note n;
            n.time = b * bar + k * 0.5 * beat;
            // A string rings for up to 1.4 s but stops 0.1 s into the next bar, so one harmony
            // does not blur into the next. The first note of a bar gets 1.4 s, the last 0.3125 +
            // 0.1 = 0.4125 s.
            n.length = std::min(1.4, (b + 1) * bar - n.time + 0.1);
            n.midi = slots[k];
            const bool tune = k == 3 || k == 6;
            n.velocity = k == 0 ? 0.7f : tune ? 0.9f : 0.45f;
            // Low notes lean left and high ones right, with MIDI 57 in the centre: 45 gives -0.3
            // and 69 gives 0.3.
            n.pan = static_cast<float>((slots[k] - 57) / 40.0);
            notes.push_back(n);
        }
    }
    const int last[] = {38, 50, 57, 62, 66, 69, 74};
    for (int k = 0; k < 7; ++k) {
        Note n;
        // The strum runs from low to high, 0.02 s a string, so the top note, which is also the
        // loudest, enters at 10.12 s.
        n.time = 4 * bar + 0.02 * k;
        n.length = 4.0;
        n.midi = last[k];
        n.velocity = k == 6 ? 0.85f : 0.65f;
        n.pan = static_cast<float>((last[k] - 57) / 40.0);
        notes.push_back(n);
    }
    // The default longest ring of 1.6 s is shorter than the 4 s notes of the final chord, hence
    // the 4.0.
    perform(bus, notes, guitar_voice(4.0), rng, 1.0f, 0.008);
    Room room;
    room.size = 0.55;
    room.wet = 0.2;
    reverb(bus, room);
    finish(bus, length, 1.2);
    return bus;
}

}  // namespace

void generate_music(const std::filesystem::path& out)
{
    const auto dir = out / "music";
    // The tracks built here share no state, as each makes its own Rng and bus, so adding or
    // reordering one leaves the sound of the others unchanged.
    write_ogg(dir / "pizz.ogg", pizz(), music_quality);
    write_ogg(dir / "icons.ogg", icons(), music_quality);
    write_ogg(dir / "start1.ogg", start1(), music_quality);
    write_ogg(dir / "shatter.ogg", shatter(), music_quality);
    write_ogg(dir / "guitar.ogg", guitar_piece(), music_quality);
    write_ogg(dir / "mo-ps-01.ogg", reward_track(), music_quality);
}
