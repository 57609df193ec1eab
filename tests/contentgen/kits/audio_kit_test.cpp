// The generator's sound kit on short signals: the oscillators' pitch, the filters' response, the
// levels of the mixer's last stage and the two writers, read back by their own decoders.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/filters.h"
#include "audio/oscillators.h"
#include "audio/signal.h"
#include "audio/writers.h"
#include "files/written.h"

namespace {

namespace fs = std::filesystem;
using namespace synth;

// One phase runs through the whole signal, so the wave has no jumps. The result peaks near the
// amplitude and has an RMS near amplitude / sqrt(2), which the tests below rely on.
Mono tone(double hz, double seconds, double amplitude = 0.5)
{
    Mono s(static_cast<size_t>(samples(seconds)));
    Phase p;
    for (float& v : s)
        v = static_cast<float>(amplitude * sine(p.advance(hz)));
    return s;
}

// Counts steps from below zero to zero or above, one for each period of a plain tone. A sample of
// exactly zero counts once: -0.1, 0, 0.1 gives 1. A signal that starts at zero has no step there,
// so the callers allow a small difference.
int upward_crossings(const Mono& s)
{
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(oscillator_kit, a_sine_keeps_its_pitch_and_level)
{
    const Mono s = tone(440, 1.0);
    EXPECT_NEAR(upward_crossings(s), 440, 1);
    EXPECT_NEAR(peak(s), 0.5, 1e-3);
    EXPECT_NEAR(rms(s), 0.5 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(midi_hz(69), 440.0, 1e-9);
    EXPECT_NEAR(midi_hz(81), 880.0, 1e-9);
}

TEST(filter_kit, a_low_pass_keeps_low_tones_and_cuts_high_ones)
{
    Mono low = tone(200, 0.5), high = tone(8000, 0.5);
    apply(low, lowpass(1000));
    apply(high, lowpass(1000));
    // A sine of amplitude 0.5 has an RMS of about 0.354, so the low tone must stay above 0.318 and
    // the high one, three octaves over the cutoff, must fall below 0.018.
    EXPECT_GT(rms(low), 0.9 * 0.5 / std::sqrt(2.0));
    EXPECT_LT(rms(high), 0.05 * 0.5 / std::sqrt(2.0));
}

TEST(level_kit, mastering_brings_the_level_to_its_target_under_the_ceiling)
{
    Mono s = tone(330, 1.0, 0.9);
    master(s, -20.0, -1.0);
    // A sine of amplitude 0.9 starts near -3.9 dB RMS, so reaching -20 dB, an RMS of 0.1, means
    // turning it down by about 16 dB.
    EXPECT_NEAR(20 * std::log10(rms(s)), -20.0, 0.5);
    EXPECT_LE(peak(s), db_gain(-1.0) + 1e-6);
}

fs::path scratch_dir()
{
    std::string pattern = (fs::temp_directory_path() / "lhdemo-audio-kit-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable string
    // and is returned only afterwards.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

TEST(writer_kit, a_wav_holds_the_samples_at_16_bits_and_44100_hz)
{
    const fs::path dir = scratch_dir();
    const Mono s = tone(1000, 0.1);
    written_files record;
    write_wav(dir / "tone.wav", s);
    ASSERT_EQ(record.files().size(), 1u);

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV((dir / "tone.wav").string().c_str(), &spec, &buffer, &bytes), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, rate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Mono at two bytes a sample: 0.1 s is 4410 samples, or 8820 bytes. This has to stop the test
    // on a mismatch, because the loop below reads s.size() samples from the buffer.
    ASSERT_EQ(bytes, s.size() * 2);
    const auto* pcm = reinterpret_cast<const int16_t*>(buffer);
    double worst = 0;
    for (size_t i = 0; i < s.size(); ++i)
        worst = std::max(worst, std::abs(pcm[i] / 32768.0 - s[i]));
    // Two 16-bit steps leave room for rounding and for a writer that scales by 32767 where this
    // divides by 32768.
    EXPECT_LT(worst, 2.0 / 32768);
    SDL_FreeWAV(buffer);
    fs::remove_all(dir);
}

TEST(writer_kit, an_ogg_decodes_to_the_same_length_and_pitch)
{
    const fs::path dir = scratch_dir();
    Stereo s;
    s.l = tone(440, 0.5);
    s.r = tone(440, 0.5);
    write_ogg(dir / "tone.ogg", s);

    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen((dir / "tone.ogg").string().c_str(), &vf), 0);
    const vorbis_info* info = ov_info(&vf, -1);
    EXPECT_EQ(info->rate, rate);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(ov_pcm_total(&vf, -1), static_cast<ogg_int64_t>(s.l.size()));
    Mono left;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // The count is per channel, zero at the end and negative on an error. The samples belong
        // to the decoder and last only until the next call, so they are copied at once.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        left.insert(left.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    // Vorbis is lossy, so pitch and level are compared and not single samples: half a second at
    // 440 Hz rises through zero about 220 times.
    EXPECT_NEAR(upward_crossings(left), 220, 2);
    EXPECT_NEAR(rms(left), rms(s.l), 0.02);
    fs::remove_all(dir);
}

}  // namespace
