// Memory over long play: every start of a sound shares the one decoding of its file, so an hour
// of birdsong leaves the game holding what it held once every sound had played.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/state.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "platform/system/memory_use.h"
#include "presentation/sound.h"
#include "support/game/game_fixture.h"

namespace {

constexpr int pass_ms = 20;
constexpr int minute_ms = 60 * 1000;
constexpr int bird_scene = 6;

// Every effect, track and call of the content, each started once as the game starts it.
void play_every_sound_once()
{
    for (void (*effect)() : {play_click, play_beep, play_magic, play_cello, play_chimes})
        effect();
    play_effect("number_box", "wav");
    for (const char* track : {"pizz", "icons", "start1", "shatter", "guitar", "mo-ps-01"})
        play_music(track);
    for (const char* folder : {"sound/birds", "sound/sea"})
        for (const auto& e : std::filesystem::directory_iterator(app.data_dir + folder)) {
            if (e.path().filename() == "waves.ogg")
                continue;
            const platform::Channel ch = platform::prepare_sound(platform::load_sound(e.path().string()));
            platform::set_channel_volume(ch, 0.5f);
            platform::resume_channel(ch);
        }
    app.scene_no = 33;
    update_ambient();  // the waves
}

// The ambient part of the scene screen's passes over `ms` of virtual time.
void stand_in_scene(int scene, int ms)
{
    app.scene_no = scene;
    for (int t = 0; t < ms; t += pass_ms) {
        update_ambient();
        platform::sim_advance_clock(pass_ms);
    }
}

int bird_calls_heard()
{
    int n = 0;
    for (const platform::audio_event& e : platform::audio_log())
        n += e.op == "prepare" && e.path.find("sound/birds/") != std::string::npos ? 1 : 0;
    return n;
}

class long_play : public game_test {};

TEST_F(long_play, an_hour_of_birds_holds_no_more_memory_than_every_sound_played_once)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed memory, so resident figures say nothing here";
#endif
    ASSERT_TRUE(platform::audio_device_open()) << "without a mixer nothing is decoded and nothing could grow";
    const platform::memory_use at_start = platform::process_memory();
    play_every_sound_once();
    const platform::memory_use every_sound = platform::process_memory();
    platform::clear_audio_log();
    stand_in_scene(bird_scene, 10 * minute_ms);
    const platform::memory_use first_minutes = platform::process_memory();
    stand_in_scene(bird_scene, 50 * minute_ms);
    const platform::memory_use hour = platform::process_memory();

    std::printf("resident / peak MB: start %ld / %ld, every sound once %ld / %ld, ten minutes of birds %ld / %ld, "
                "an hour %ld / %ld\n",
                at_start.resident_kb / 1024, at_start.peak_kb / 1024, every_sound.resident_kb / 1024,
                every_sound.peak_kb / 1024, first_minutes.resident_kb / 1024, first_minutes.peak_kb / 1024,
                hour.resident_kb / 1024, hour.peak_kb / 1024);
    // A slot opens every 20 to 30 seconds, and one in fifty stays silent.
    EXPECT_GT(bird_calls_heard(), 100);
    EXPECT_LT(hour.peak_kb, 200 * 1024);
    EXPECT_LE(hour.peak_kb - first_minutes.peak_kb, 20 * 1024);
    EXPECT_LE(hour.resident_kb - every_sound.resident_kb, 20 * 1024);
}

}  // namespace
