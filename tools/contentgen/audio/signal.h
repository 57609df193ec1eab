#pragma once
// Sample buffers, the generator's own random numbers, and the mixer's final stage.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int rate = 44100;
constexpr double pi = 3.14159265358979323846;

using Mono = std::vector<float>;
struct Stereo {
    Mono l, r;
};

// xorshift64*: small, fast and the same on every machine, unlike std:: distributions.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
    {
        if (state == 0)
            state = 1;
    }
    uint32_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    double uniform() { return next() * (1.0 / 4294967296.0); }  // [0, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }          // [-1, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int pick(int n) { return static_cast<int>(uniform() * n); }  // 0 .. n-1
};

inline int samples(double seconds) { return static_cast<int>(seconds * rate + 0.5); }
inline double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
double db_gain(double db);

Stereo make_stereo(int length);
// The two channels averaged into one.
Mono fold_to_mono(const Stereo& s);
// Adds src into dst from sample `at`, growing dst when needed.
void mix_into(Mono& dst, const Mono& src, int at, float gain = 1.0f);
// Adds a mono source panned with constant power: pan -1 is left, +1 right.
void mix_into(Stereo& dst, const Mono& src, int at, float gain = 1.0f, float pan = 0.0f);
void mix_into(Stereo& dst, const Stereo& src, int at, float gain = 1.0f);
void resize(Stereo& s, int length);

void fade_in(Mono& s, double seconds);
void fade_out(Mono& s, double seconds);
void fade_in(Stereo& s, double seconds);
void fade_out(Stereo& s, double seconds);

double peak(const Mono& s);
double peak(const Stereo& s);
double rms(const Mono& s);
double rms(const Stereo& s);

// The last stage before writing: removes DC, brings the RMS to target_db (dBFS) and softly limits
// the peaks to ceiling_db, so nothing clips and the files sit together at their intended levels.
void master(Mono& s, double target_db, double ceiling_db = -1.0);
void master(Stereo& s, double target_db, double ceiling_db = -1.0);
// The same without the DC filter and fades: memoryless, so a circular loop stays circular.
void level(Stereo& s, double target_db, double ceiling_db = -1.0);

}  // namespace synth
