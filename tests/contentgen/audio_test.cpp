// Checks the generated sounds and music the way the game meets them: through SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "test_names.h"

namespace {

const std::filesystem::path game_dir = LHDEMO_GAME_DIR;

enum class Kind { effect, waves, call, music };

struct Expected {
    const char* path;
    double shortest, longest;  // seconds
    Kind kind;
};

// Every sound file of the game with the length it is meant to have (the icons track lasts while a
// player takes two minutes to choose).
const Expected sounds[] = {
    {"sound/click.ogg", 0.04, 0.10, Kind::effect},    {"sound/beep.wav", 0.15, 0.25, Kind::effect},
    {"sound/magic.ogg", 2.0, 3.0, Kind::effect},      {"sound/cello.ogg", 2.0, 3.0, Kind::effect},
    {"sound/chimes.ogg", 1.2, 1.8, Kind::effect},     {"sound/number_box.wav", 0.4, 0.7, Kind::effect},
    {"sound/sea/waves.ogg", 8.0, 12.0, Kind::waves},  {"sound/sea/seagull1.wav", 0.8, 2.0, Kind::call},
    {"sound/sea/seagull2.ogg", 0.8, 2.0, Kind::call}, {"sound/sea/seagull3.wav", 0.8, 2.0, Kind::call},
    {"sound/sea/seagull4.wav", 0.8, 2.0, Kind::call}, {"sound/sea/seagull5.ogg", 0.8, 2.0, Kind::call},
    {"sound/birds/1.wav", 0.5, 2.5, Kind::call},      {"sound/birds/2.wav", 0.5, 2.5, Kind::call},
    {"sound/birds/3.wav", 0.5, 2.5, Kind::call},      {"sound/birds/4.wav", 0.5, 2.5, Kind::call},
    {"sound/birds/5.wav", 0.5, 2.5, Kind::call},      {"sound/birds/6.wav", 0.5, 2.5, Kind::call},
    {"sound/birds/7.wav", 0.5, 2.5, Kind::call},      {"sound/birds/8.wav", 0.5, 2.5, Kind::call},
    {"sound/birds/9.wav", 0.5, 2.5, Kind::call},      {"sound/birds/dingo.ogg", 2.0, 3.0, Kind::call},
    {"music/pizz.ogg", 11.5, 12.5, Kind::music},      {"music/icons.ogg", 120.0, 150.0, Kind::music},
    {"music/start1.ogg", 3.5, 4.5, Kind::music},      {"music/shatter.ogg", 3.5, 4.5, Kind::music},
    {"music/guitar.ogg", 13.0, 15.0, Kind::music},    {"music/mo-ps-01.ogg", 57.0, 63.0, Kind::music},
};

// The loudness band of each kind, in dBFS RMS over the whole file: effects on top, music and the
// waves beneath them, calls in between (the game plays them at a random volume below 1).
struct Band {
    double quietest, loudest;
};
Band band(Kind kind)
{
    switch (kind) {
    case Kind::effect: return {-24.0, -12.0};
    case Kind::waves: return {-30.0, -20.0};
    case Kind::call: return {-30.0, -14.0};
    case Kind::music: return {-26.0, -16.0};
    }
    return {};
}

// The mixer's output format, as SDL_mixer opened it.
struct Device {
    int rate = 0;
    int channels = 0;
};
Device device;

void PrintTo(const Expected& e, std::ostream* os) { *os << e.path; }

// Opens SDL_mixer once, on the dummy driver, as the game's simulation mode does.
class Mixer : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&device.rate, &format, &device.channels), 1);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

class Audio : public Mixer, public ::testing::WithParamInterface<Expected> {};
class Music : public Audio {};
class Decaying : public Audio {};

std::vector<Expected> music_only()
{
    std::vector<Expected> music;
    for (const Expected& e : sounds)
        if (e.kind == Kind::music)
            music.push_back(e);
    return music;
}

// Everything but the waves loop, which runs on into its own start.
std::vector<Expected> all_but_the_loop()
{
    std::vector<Expected> decaying;
    for (const Expected& e : sounds)
        if (e.kind != Kind::waves)
            decaying.push_back(e);
    return decaying;
}

// A sound decoded by SDL_mixer into the device's interleaved 16-bit samples.
struct Decoded {
    std::vector<int16_t> samples;
    int channels = 0;
    double seconds() const { return static_cast<double>(samples.size()) / channels / device.rate; }
};

bool decode(const std::filesystem::path& file, Decoded& out)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        return false;
    const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
    out.samples.assign(data, data + chunk->alen / 2);
    out.channels = device.channels;
    Mix_FreeChunk(chunk);
    return true;
}

double dbfs(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9) / 32768.0); }

double rms(const std::vector<int16_t>& s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / std::max<size_t>(1, to - from));
}

std::string test_name(const ::testing::TestParamInfo<Expected>& info) { return test_name_of(info.param.path); }

TEST_P(Audio, DecodesWithItsIntendedLengthAudibleAndUnclipped)
{
    const Expected& e = GetParam();
    const auto file = game_dir / e.path;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    Decoded d;
    ASSERT_TRUE(decode(file, d)) << file << ": " << Mix_GetError();
    EXPECT_GE(d.seconds(), e.shortest) << e.path;
    EXPECT_LE(d.seconds(), e.longest) << e.path;

    int peak = 0;
    for (int16_t x : d.samples)
        peak = std::max(peak, std::abs(static_cast<int>(x)));
    EXPECT_LT(peak, 32767) << e.path << " reaches full scale: it clips";
    const double level = dbfs(rms(d.samples, 0, d.samples.size()));
    const Band b = band(e.kind);
    EXPECT_GE(level, b.quietest) << e.path << " is too quiet (dBFS RMS)";
    EXPECT_LE(level, b.loudest) << e.path << " is too loud (dBFS RMS)";
}

// Nothing is cut off mid-sound: every file but the waves loop dies away to near silence, so the
// title screen, which lasts as long as its music, ends on a natural decay and not on a click.
TEST_P(Decaying, EndsByDyingAway)
{
    const Expected& e = GetParam();
    Decoded d;
    ASSERT_TRUE(decode(game_dir / e.path, d)) << e.path;
    const size_t span = static_cast<size_t>(device.rate / 50) * d.channels;  // the last 20 ms
    ASSERT_GT(d.samples.size(), span);
    EXPECT_LT(dbfs(rms(d.samples, d.samples.size() - span, d.samples.size())), -50.0) << e.path;
}

// The game plays music through Mix_LoadMUS, and the title screen waits for the track to end.
TEST_P(Music, LoadsAsMusicWithItsLength)
{
    const Expected& e = GetParam();
    Mix_Music* music = Mix_LoadMUS((game_dir / e.path).c_str());
    ASSERT_NE(music, nullptr) << e.path << ": " << Mix_GetError();
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    EXPECT_GE(seconds, e.shortest) << e.path;
    EXPECT_LE(seconds, e.longest) << e.path;
}

// Reads the channel count and sample rate from a file's own header (Ogg Vorbis or RIFF WAV).
struct Header {
    int channels = 0;
    long rate = 0;
};
Header read_header(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&b](size_t at) {
        return static_cast<long>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                 static_cast<unsigned long>(b[at + 3]) << 24);
    };
    Header h;
    if (b.size() > 64 && std::equal(b.begin(), b.begin() + 4, "OggS")) {
        const size_t packet = 27 + b[26];  // after the page header and its segment table
        if (b[packet] == 1 && std::equal(b.begin() + packet + 1, b.begin() + packet + 7, "vorbis")) {
            h.channels = b[packet + 11];
            h.rate = u32(packet + 12);
        }
    } else if (b.size() > 44 && std::equal(b.begin(), b.begin() + 4, "RIFF")) {
        h.channels = b[22] | b[23] << 8;
        h.rate = u32(24);
    }
    return h;
}

TEST_P(Audio, IsWrittenAt44100HzStereoWhenMusic)
{
    const Expected& e = GetParam();
    const Header h = read_header(game_dir / e.path);
    EXPECT_EQ(h.rate, 44100) << e.path;
    if (e.kind == Kind::music)
        EXPECT_EQ(h.channels, 2) << e.path << ": music is stereo";
    else
        EXPECT_TRUE(h.channels == 1 || h.channels == 2) << e.path;
}

INSTANTIATE_TEST_SUITE_P(Content, Audio, ::testing::ValuesIn(sounds), test_name);
INSTANTIATE_TEST_SUITE_P(Content, Music, ::testing::ValuesIn(music_only()), test_name);
INSTANTIATE_TEST_SUITE_P(Content, Decaying, ::testing::ValuesIn(all_but_the_loop()), test_name);

// The waves loop repeats for as long as the player stays by the sea: the jump from its last sample
// back to its first must be no bigger than the signal's own steps, and the level must carry on.
TEST_F(Mixer, WavesLoopJoinsWithoutAClick)
{
    Decoded d;
    ASSERT_TRUE(decode(game_dir / "sound/sea/waves.ogg", d)) << Mix_GetError();
    const int c = d.channels;
    const size_t frames = d.samples.size() / c;
    ASSERT_GT(frames, static_cast<size_t>(device.rate));
    for (int ch = 0; ch < c; ++ch) {
        auto at = [&](size_t frame) { return static_cast<int>(d.samples[frame * c + ch]); };
        int largest = 0;
        double sum = 0;
        for (size_t i = 1; i < frames; ++i) {
            const int step = std::abs(at(i) - at(i - 1));
            largest = std::max(largest, step);
            sum += static_cast<double>(step) * step;
        }
        const double typical = std::sqrt(sum / (frames - 1));
        const int seam = std::abs(at(0) - at(frames - 1));
        EXPECT_LE(seam, largest) << "channel " << ch;
        EXPECT_LE(seam, 5.0 * typical) << "channel " << ch << ": the seam steps far beyond the usual";
    }
    // 100 ms on either side of the seam are equally loud (within 3 dB)
    const size_t span = static_cast<size_t>(device.rate / 10) * c;
    const double head = dbfs(rms(d.samples, 0, span));
    const double tail = dbfs(rms(d.samples, d.samples.size() - span, d.samples.size()));
    EXPECT_NEAR(head, tail, 3.0) << "the loop's level jumps at the seam";
}

}  // namespace
