/*
 * Checks loading, timing, channels and logging of sounds on a simulated platform, where a test
 * moves virtual time forward itself and so can ask about exact milliseconds. A test loads a Sound
 * from a file, starts it to get a Channel, and then passes that Channel to the calls that pause,
 * resume, stop or query it. The counts from audio_held show what the platform still keeps, and
 * audio_log shows which requests it received. Most tests share one effect of 500 ms made by the
 * fixture, so the times in them are worked out from that length.
 */
#include "platform/sound/audio.h"

#include <chrono>
#include <filesystem>
#include <set>

#include "platform/display/display.h"
#include "platform/fixtures.h"
#include "platform/system/clock.h"

namespace {

class sounds : public fixtures::simulated_platform {
protected:
    fixtures::temp_folder folder;
    std::string half_second;
    platform::Sound effect;

    void SetUp() override
    {
        // This override hides the base version, so the base has to be called by hand, and before
        // load_sound needs the platform.
        simulated_platform::SetUp();
        half_second = folder.file("half.wav");
        fixtures::write_wav(half_second, 500);
        effect = platform::load_sound(half_second);
        // A fatal failure here keeps the test body from running, so the tests can use effect
        // without checking it again.
        ASSERT_TRUE(effect);
    }
};

TEST_F(sounds, length_is_measured_from_the_file)
{
    EXPECT_EQ(platform::sound_length_ms(effect), 500);
    EXPECT_EQ(platform::sound_length_ms(platform::load_sound(half_second, platform::sound_stream)), 500);
    // A null Sound has length 0 rather than being an error.
    EXPECT_EQ(platform::sound_length_ms(nullptr), 0);
}

TEST_F(sounds, without_a_device_the_file_alone_tells_the_same_length_as_the_mixer)
{
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* kind : {"music", "sound"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(LHDEMO_GAME_DIR "/" + std::string(kind))) {
            if (!e.is_regular_file())
                continue;
            const std::string path = e.path().string();
            SCOPED_TRACE(path);
            const bool music = std::string(kind) == "music";
            // Music is opened as a stream and effects are decoded, so the file reader is compared
            // with both ways of loading.
            const int mixer = platform::sound_length_ms(platform::load_sound(path, music ? platform::sound_stream : 0));
            // Without this check, a file that neither side can read would pass, as 0 agrees with
            // 0.
            ASSERT_GT(mixer, 0);
            // One millisecond of difference is allowed, since the two lengths are found in
            // different ways and may round apart.
            EXPECT_NEAR(platform::sound_file_length_ms(path), mixer, 1);
            ++files;
        }
    // Keeps the test from passing on folders that are empty or nearly so, where the loop would
    // compare little or nothing.
    EXPECT_GT(files, 20);
    // Cut short or damaged: no length, never a wrong one read from bytes beyond the file.
    const std::string track = fixtures::read_bytes(LHDEMO_GAME_DIR "/music/pizz.ogg");
    // The cut at 30 bytes breaks off early in the track, the next case follows 60 real bytes with
    // filler, and the last has the Ogg page marker with only zeros behind it. The sizes differ, so
    // the byte count in the message tells which case failed.
    for (const std::string& bytes : {std::string(), track.substr(0, 30), track.substr(0, 60) + std::string(200, 'x'),
                                     std::string("OggS") + std::string(40, '\0')}) {
        fixtures::write_bytes(folder.file("damaged.ogg"), bytes);
        EXPECT_EQ(platform::sound_file_length_ms(folder.file("damaged.ogg")), 0) << bytes.size() << " bytes";
    }
}

TEST_F(sounds, missing_or_undecodable_files_give_no_sound)
{
    EXPECT_FALSE(platform::load_sound(folder.file("missing.ogg")));
    fixtures::write_bytes(folder.file("junk.ogg"), "this is not a sound file at all");
    EXPECT_FALSE(platform::load_sound(folder.file("junk.ogg")));
    // Channel 0 stands for no sound started, and asking about it is allowed: it is simply not
    // playing.
    EXPECT_EQ(platform::play_sound(nullptr), 0);
    EXPECT_FALSE(platform::channel_playing(0));
}

TEST_F(sounds, each_file_is_decoded_once_however_often_it_is_loaded_and_played)
{
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(platform::channel_playing(platform::play_sound(platform::load_sound(half_second))));
    // SetUp already loaded this file once, so the hundred loads above must all have found that
    // decoding.
    EXPECT_EQ(platform::audio_held().files, 1u);
    platform::Sound track = platform::load_sound(half_second, platform::sound_stream);
    EXPECT_EQ(platform::audio_held().files, 2u) << "a stream is opened apart from the decoded effect";
    // A file rewritten on disk is read again, in place of the old decoding.
    fixtures::write_wav(half_second, 800);
    // The write time is pushed two seconds on because both writes could otherwise fall within one
    // tick of a coarse file clock, and the change would not show.
    std::filesystem::last_write_time(half_second,
                                     std::filesystem::last_write_time(half_second) + std::chrono::seconds(2));
    EXPECT_EQ(platform::sound_length_ms(platform::load_sound(half_second)), 800);
    EXPECT_EQ(platform::sound_length_ms(effect), 500) << "a Sound already loaded keeps what it had";
    // Still one decoded effect and one stream: the new decoding took the old one's place in the
    // count, although effect goes on using the old one.
    EXPECT_EQ(platform::audio_held().files, 2u);
}

TEST_F(sounds, finished_and_stopped_starts_are_let_go)
{
    for (int i = 0; i < 3; ++i)
        platform::play_sound(effect);
    EXPECT_EQ(platform::audio_held().starts, 3u);
    platform::sim_advance_clock(500);
    platform::Channel last = platform::play_sound(effect);
    // The three earlier starts reached their 500 ms and are no longer held, so the count is 1 and
    // not 4.
    EXPECT_EQ(platform::audio_held().starts, 1u);
    platform::Channel looping = platform::play_sound(platform::load_sound(half_second, platform::sound_loop));
    // An hour is far beyond the 500 ms of the last start, so only the loop can be left.
    platform::sim_advance_clock(60 * 60 * 1000);
    EXPECT_FALSE(platform::channel_playing(last));
    EXPECT_EQ(platform::audio_held().starts, 1u) << "the loop plays on";
    platform::stop_channel(looping);
    EXPECT_EQ(platform::audio_held().starts, 0u);
}

TEST_F(sounds, a_sound_plays_for_its_length_by_the_virtual_clock)
{
    platform::Channel ch = platform::play_sound(effect);
    EXPECT_NE(ch, 0);
    EXPECT_TRUE(platform::channel_playing(ch));
    // The end is exact: at 499 ms the sound still plays, and at 500 ms it is over.
    platform::sim_advance_clock(499);
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::sim_advance_clock(1);
    EXPECT_FALSE(platform::channel_playing(ch));
}

TEST_F(sounds, a_pause_holds_the_sound_and_keeps_it_playing)
{
    platform::Channel ch = platform::play_sound(effect);
    platform::sim_advance_clock(200);
    platform::pause_channel(ch);
    // Paused time does not count towards the length. The sound has played 200 ms, so after
    // resuming it has 300 left: 299 more still leave it playing, and one more ends it.
    platform::sim_advance_clock(10000);
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::resume_channel(ch);
    platform::sim_advance_clock(299);
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::sim_advance_clock(1);
    EXPECT_FALSE(platform::channel_playing(ch));
}

TEST_F(sounds, stop_ends_it_and_a_loop_never_ends)
{
    platform::Channel once = platform::play_sound(effect);
    platform::stop_channel(once);
    EXPECT_FALSE(platform::channel_playing(once));
    platform::Channel loop = platform::play_sound(platform::load_sound(half_second, platform::sound_loop));
    // Ten minutes are 1200 rounds of the half-second file.
    platform::sim_advance_clock(10 * 60 * 1000);
    EXPECT_TRUE(platform::channel_playing(loop));
    platform::stop_channel(loop);
    EXPECT_FALSE(platform::channel_playing(loop));
}

TEST_F(sounds, a_prepared_sound_waits_paused_until_resumed)
{
    platform::Channel ch = platform::prepare_sound(effect);
    // A prepared sound counts as playing while it waits, so channel_playing cannot tell whether it
    // has been resumed yet.
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::sim_advance_clock(5000);
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::resume_channel(ch);
    // The 5000 ms of waiting used up nothing, so the whole 500 ms are played from here.
    platform::sim_advance_clock(500);
    EXPECT_FALSE(platform::channel_playing(ch));
}

TEST_F(sounds, overlapping_starts_get_channels_of_their_own)
{
    std::set<platform::Channel> channels;
    for (int i = 0; i < 40; ++i)
        channels.insert(platform::play_sound(effect));
    // A set drops duplicates, so 40 entries prove that no two starts shared a channel.
    EXPECT_EQ(channels.size(), 40u);
    for (platform::Channel ch : channels)
        EXPECT_TRUE(platform::channel_playing(ch));
    // Beyond the mixer's first 64 channels too.
    for (int i = 0; i < 40; ++i)
        channels.insert(platform::play_sound(effect));
    EXPECT_EQ(channels.size(), 80u);
    // No start failed, since a failed one would have returned 0.
    EXPECT_EQ(channels.count(0), 0u);
}

TEST_F(sounds, an_old_channel_does_not_reach_a_newer_sound)
{
    platform::Channel old = platform::play_sound(effect);
    // 600 ms is past the effect's length, so the old start is over before the new one begins.
    platform::sim_advance_clock(600);
    platform::Channel fresh = platform::play_sound(effect);
    // If a finished channel's number were handed out again, this stop would end the fresh sound,
    // which the next check would show.
    platform::stop_channel(old);
    platform::pause_channel(old);
    EXPECT_TRUE(platform::channel_playing(fresh));
    platform::sim_advance_clock(499);
    EXPECT_TRUE(platform::channel_playing(fresh)) << "not paused through the old channel";
}

TEST_F(sounds, one_music_track_at_a_time)
{
    // The track loops, so the first start cannot have ended by itself: only the second start can
    // have ended it.
    platform::Sound track = platform::load_sound(half_second, platform::sound_stream | platform::sound_loop);
    platform::Channel first = platform::play_sound(track);
    platform::Channel second = platform::play_sound(track);
    EXPECT_FALSE(platform::channel_playing(first));
    EXPECT_TRUE(platform::channel_playing(second));
    EXPECT_TRUE(platform::channel_playing(platform::play_sound(effect))) << "effects play beside music";
}

TEST_F(sounds, every_request_is_logged_with_frame_time_and_volume)
{
    // Starts the log afresh, so that the seven entries counted below are all from this test.
    platform::clear_audio_log();
    // One present and 40 ms give the frame 1 and the time 40 expected in each entry.
    platform::present();
    platform::sim_advance_clock(40);
    platform::Channel ch = platform::play_sound(effect);
    platform::set_channel_volume(ch, 0.25f);
    // A volume above 1 is cut to 1, and the log holds the cut value, not the 7 that was asked for.
    platform::set_channel_volume(ch, 7.0f);
    platform::pause_channel(ch);
    platform::resume_channel(ch);
    platform::stop_channel(ch);
    platform::Channel waiting = platform::prepare_sound(effect);

    const auto& log = platform::audio_log();
    // This has to be fatal: the loop runs over the log's size, and a longer log would index past
    // the seven entries of ops and volumes.
    ASSERT_EQ(log.size(), 7u);
    const char* ops[] = {"play", "volume", "volume", "pause", "resume", "stop", "prepare"};
    const float volumes[] = {1, 0.25f, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].op, ops[i]);
        EXPECT_EQ(log[i].path, half_second);
        EXPECT_EQ(log[i].frame, 1);
        EXPECT_EQ(log[i].ms, 40);
        EXPECT_FLOAT_EQ(log[i].volume, volumes[i]) << ops[i];
        // The first six entries belong to the played sound, the seventh to the prepared one.
        EXPECT_EQ(log[i].channel, i < 6 ? ch : waiting);
    }
    platform::clear_audio_log();
    EXPECT_TRUE(platform::audio_log().empty());
}

TEST_F(sounds, sounds_outlive_a_restart_of_the_platform)
{
    platform::stop_platform();
    platform::start_platform(platform::run_mode::simulation);
    // The effect was loaded before the restart and is played without loading it again.
    platform::Channel ch = platform::play_sound(effect);
    EXPECT_TRUE(platform::channel_playing(ch));
    platform::sim_advance_clock(500);
    EXPECT_FALSE(platform::channel_playing(ch));
}

}  // namespace
