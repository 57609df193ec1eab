/*
 * Checks the game's sounds through the log of requests that the audio layer keeps, with a
 * simulated clock and seeded random draws. A test sets the options, scene and clock, calls a play
 * function or runs ambient passes, then reads the log as text lines or one channel at a time. The
 * global sound state tells it which channel to follow, so a channel must be noted before a later
 * start replaces it. Tests that loop over cases reset the game state in each round and then set
 * app.data_dir again.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/state.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"
#include "platform/system/system.h"
#include "presentation/sound.h"
#include "support/game/game_fixture.h"

namespace {

using platform::audio_event;

// The audio layer's requests as "op path" lines, paths relative to the content folder.
std::vector<std::string> requests(size_t from = 0)
{
    // Passing an earlier log size as from gives only the requests made since. The prefix is cut
    // using the current app.data_dir, so this must be called before that folder is changed; with
    // data_dir "/x/", a play of "/x/sound/beep.wav" becomes "play sound/beep.wav".
    std::vector<std::string> lines;
    const auto& log = platform::audio_log();
    for (size_t i = from; i < log.size(); ++i) {
        std::string path = log[i].path;
        if (path.starts_with(app.data_dir))
            path = path.substr(app.data_dir.size());
        lines.push_back(log[i].op + (path.empty() ? "" : " " + path));
    }
    return lines;
}

// Keeps log order but counts only this channel's requests, so index 0 is the first thing asked of
// the channel. The events are copies and stay usable while the log grows.
std::vector<audio_event> events_on(platform::Channel ch)
{
    std::vector<audio_event> found;
    for (const audio_event& e : platform::audio_log())
        if (e.channel == ch)
            found.push_back(e);
    return found;
}

// The file is written relative to the content folder, the same form that requests gives, so the
// two can be compared directly.
struct fixed_effect_case {
    void (*play)();
    const char* file;
};

const fixed_effect_case fixed_effects[] = {
    {play_click, "sound/click.ogg"}, {play_beep, "sound/beep.wav"},     {play_magic, "sound/magic.ogg"},
    {play_cello, "sound/cello.ogg"}, {play_chimes, "sound/chimes.ogg"},
};

class sound_test : public game_test {
protected:
    // An ambient pass as the main loop runs it on the scene screen, 20 ms after the last.
    void ambient_pass(int scene)
    {
        // The clock moves after the update, so the first pass runs at the time the test has set
        // and later ones come 20 ms apart. That is more than the ten ms a fade step needs, which
        // gives one step for each pass.
        app.scene_no = scene;
        update_ambient();
        platform::sim_advance_clock(20);
    }
    // The waves channel's volume requests, in order.
    std::vector<float> waves_volumes() const
    {
        // Includes the volume 0 request made when the loop starts, so the list is one longer than
        // the number of fade steps.
        std::vector<float> volumes;
        for (const audio_event& e : events_on(sound.waves_channel))
            if (e.op == "volume")
                volumes.push_back(e.volume);
        return volumes;
    }
    int count_op(platform::Channel ch, const std::string& op) const
    {
        int n = 0;
        for (const audio_event& e : events_on(ch))
            n += e.op == op ? 1 : 0;
        return n;
    }
};

// A folder with just the named files copied from the content pack.
std::string pack_with(const std::string& dir, const std::vector<std::string>& files)
{
    // The folder and file name are joined as they stand, so dir must end with a separator. A file
    // that is already there makes copy_file throw.
    for (const std::string& f : files) {
        std::filesystem::create_directories(std::filesystem::path(dir + f).parent_path());
        std::filesystem::copy_file(content_dir() + f, dir + f);
    }
    return dir;
}

}  // namespace

TEST_F(sound_test, fixed_effects_overlap_and_are_read_from_disk_only_once)
{
    for (const fixed_effect_case& c : fixed_effects) {
        SCOPED_TRACE(c.file);
        reset_game_state();
        // The folder holds only this one effect, so the second start below cannot be served from
        // any other copy on disk.
        app.data_dir = pack_with(make_temp_dir("lhdemo-sound"), {c.file});
        platform::clear_audio_log();
        c.play();
        // The file may go away: the effect was kept.
        std::filesystem::remove(app.data_dir + c.file);
        c.play();
        EXPECT_EQ(requests(), (std::vector<std::string>{std::string("play ") + c.file, std::string("play ") + c.file}));
        const auto& log = platform::audio_log();
        ASSERT_EQ(log.size(), 2u);
        // Two channels and no stop request between the plays are what overlapping means here. The
        // clock has not moved, so the first start cannot have ended by itself.
        EXPECT_NE(log[0].channel, log[1].channel);
        EXPECT_TRUE(platform::channel_playing(log[0].channel)) << "the second start cut the first off";
        EXPECT_TRUE(platform::channel_playing(log[1].channel));
        std::filesystem::remove_all(app.data_dir);
    }
}

TEST_F(sound_test, a_missing_fixed_effect_ends_the_program_naming_its_file)
{
    for (const fixed_effect_case& c : fixed_effects) {
        SCOPED_TRACE(c.file);
        // The save folder stands in for a content folder without sounds, and the message must name
        // the full path tried.
        app.data_dir = save_dir;
        ::testing::internal::CaptureStderr();
        // Stays -1 if the effect returns normally, so a missing file that goes unnoticed fails the
        // status check.
        int status = -1;
        try {
            c.play();
        } catch (const platform::program_exit& e) {
            status = e.status;
        }
        // The capture has to be closed in each round, as GoogleTest allows only one capture of
        // stderr at a time.
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, exit_fatal);
        EXPECT_NE(said.find("Can't find " + save_dir + c.file), std::string::npos) << said;
        // Started afresh after each caught exit, so the next case does not run on what the exit
        // left behind.
        platform::start_platform(platform::run_mode::simulation);
    }
}

TEST_F(sound_test, with_sound_off_nothing_is_opened_or_played)
{
    // No files at all: with sound on any of these would be fatal or audible.
    app.data_dir = save_dir;
    app.sound_option = 0;
    for (const fixed_effect_case& c : fixed_effects)
        c.play();
    play_effect("number_box", "wav");
    stop_effect();
    // Forty seconds is past the point where a wildlife slot would open, so silence in the passes
    // below comes from the option and not from the timing.
    platform::sim_advance_clock(40000);
    for (int scene : {32, 33, 5, 6})
        ambient_pass(scene);
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(platform::audio_log().empty()) << requests().front();
    EXPECT_EQ(sound.waves_channel, 0);
}

TEST_F(sound_test, a_named_effect_cuts_off_the_one_before_and_is_read_anew)
{
    play_effect("number_box", "wav");
    const platform::Channel first = sound.effect_channel;
    const platform::Sound first_sound = sound.effect_sound;
    ASSERT_NE(first, 0);
    // A short wait leaves the effect still running, so the stop that follows cuts off a sound that
    // was really playing.
    platform::sim_advance_clock(100);
    ASSERT_TRUE(platform::channel_playing(first));
    play_effect("number_box", "wav");
    EXPECT_EQ(requests(), (std::vector<std::string>{"play sound/number_box.wav", "stop sound/number_box.wav",
                                                    "play sound/number_box.wav"}));
    EXPECT_EQ(platform::audio_log()[1].channel, first);
    EXPECT_FALSE(platform::channel_playing(first));
    EXPECT_TRUE(platform::channel_playing(sound.effect_channel));
    // A different sound object shows that the file was loaded again, unlike the fixed effects,
    // which are kept after their first use.
    EXPECT_NE(sound.effect_sound, first_sound);
}

TEST_F(sound_test, a_missing_named_effect_is_silent_but_still_cuts_off)
{
    play_effect("number_box", "wav");
    const platform::Channel first = sound.effect_channel;
    play_effect("no_such_sound", "wav");
    // The old effect is stopped even though nothing replaces it, and the missing file leaves no
    // play request.
    EXPECT_EQ(requests(), (std::vector<std::string>{"play sound/number_box.wav", "stop sound/number_box.wav"}));
    EXPECT_FALSE(platform::channel_playing(first));
    EXPECT_EQ(sound.effect_sound, nullptr);
    // A stop with nothing playing asks nothing of the audio layer.
    stop_effect();
    EXPECT_EQ(platform::audio_log().size(), 2u);
}

TEST_F(sound_test, one_track_at_a_time_streamed_and_played_once)
{
    play_music("start1");
    const platform::Channel first = sound.music_channel;
    play_music("icons");
    // The stop must come before the new play, so two tracks are not heard together.
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"play music/start1.ogg", "stop music/start1.ogg", "play music/icons.ogg"}));
    EXPECT_FALSE(platform::channel_playing(first));
    EXPECT_TRUE(platform::channel_playing(sound.music_channel));
    // Played once: the four-second track is over after five.
    play_music("start1");
    platform::sim_advance_clock(5000);
    EXPECT_FALSE(platform::channel_playing(sound.music_channel));
}

TEST_F(sound_test, switching_music_off_lets_the_track_play_on_and_starts_no_other)
{
    play_music("start1");
    const platform::Channel track = sound.music_channel;
    app.music_option = 0;
    play_music("icons");
    // One second lies well within the four-second track, so it can be silent only if something
    // stopped it.
    platform::sim_advance_clock(1000);
    EXPECT_TRUE(platform::channel_playing(track));
    // With the option off, play_music must neither start the new track nor stop the old one.
    EXPECT_EQ(requests(), (std::vector<std::string>{"play music/start1.ogg"}));
    // Switching it on again starts nothing by itself.
    app.music_option = 1;
    EXPECT_EQ(platform::audio_log().size(), 1u);
    // A stop does not ask the option.
    app.music_option = 0;
    stop_music();
    EXPECT_FALSE(platform::channel_playing(track));
    EXPECT_EQ(requests().back(), "stop music/start1.ogg");
}

TEST_F(sound_test, scene_lists_need_the_spaces_on_both_sides)
{
    struct membership {
        int scene;
        bool sea, birds;
    };
    // Scene 3 must not match the digit inside 32 to 35. Scenes 93 and -5 try the same with a
    // character in front of a digit that the lists contain.
    const membership cases[] = {
        {3, false, false},  {32, true, false},  {33, true, false}, {34, true, false},  {35, true, false},
        {36, false, false}, {2, false, false},  {5, false, true},  {6, false, true},   {7, false, true},
        {4, false, false},  {93, false, false}, {0, false, false}, {-5, false, false},
    };
    for (const membership& c : cases) {
        EXPECT_EQ(in_scene_list(sound.sea_scenes, c.scene), c.sea) << c.scene;
        EXPECT_EQ(in_scene_list(sound.bird_scenes, c.scene), c.birds) << c.scene;
    }
}

TEST_F(sound_test, the_waves_fade_in_over_the_beach_and_out_inland_without_stopping)
{
    // Lets more than ten ms pass before the first update, so that one pass both starts the loop
    // and makes the first fade step.
    platform::sim_advance_clock(1000);
    ambient_pass(32);
    const platform::Channel waves = sound.waves_channel;
    ASSERT_NE(waves, 0);
    // Started silently: prepared paused at volume 0 before it is let go.
    const std::vector<audio_event> first = events_on(waves);
    // One pass gives prepare, volume 0, resume and volume 0.001. Setting the volume before the
    // resume keeps the loop from being heard at another level.
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first[0].op, "prepare");
    EXPECT_TRUE(first[0].path.ends_with("sound/sea/waves.ogg"));
    EXPECT_EQ(first[1].op, "volume");
    EXPECT_EQ(first[1].volume, 0.0f);
    EXPECT_EQ(first[2].op, "resume");
    EXPECT_EQ(first[3].op, "volume");
    EXPECT_NEAR(first[3].volume, 0.001f, 1e-6);

    for (int i = 0; i < 9; ++i)
        ambient_pass(32);
    for (int scene : {33, 34, 35})
        for (int i = 0; i < 10; ++i)
            ambient_pass(scene);
    EXPECT_EQ(sound.waves_channel, waves) << "walking on restarted the loop";
    EXPECT_EQ(count_op(waves, "prepare"), 1);
    std::vector<float> volumes = waves_volumes();
    // The first pass, nine more and thirty on the other beaches make 40 steps. With the starting 0
    // that is 41 volumes, where entry k is k thousandths and the last is 0.040.
    ASSERT_EQ(volumes.size(), 41u);
    for (size_t k = 1; k < volumes.size(); ++k)
        EXPECT_NEAR(volumes[k], 0.001f * static_cast<float>(k), 1e-5) << "pass " << k;

    for (int i = 0; i < 30; ++i)
        ambient_pass(36);
    volumes = waves_volumes();
    ASSERT_EQ(volumes.size(), 41u + 30u);
    // Entry 41 is the first step down, 0.039, and entry 70 is 0.010.
    for (size_t k = 41; k < volumes.size(); ++k)
        EXPECT_NEAR(volumes[k], 0.040f - 0.001f * static_cast<float>(k - 40), 1e-5) << "pass " << k;
    // Down to silence, and no further: the loop keeps running.
    for (int i = 0; i < 20; ++i)
        ambient_pass(36);
    // Compared exactly, because the fade has to end on zero itself. About ten steps remain from
    // 0.010, so twenty passes are enough.
    EXPECT_EQ(sound.waves_volume, 0.0f);
    const size_t silent = waves_volumes().size();
    for (int i = 0; i < 5; ++i)
        ambient_pass(36);
    // Once silent, further inland passes must send no volume requests, while the loop itself goes
    // on playing.
    EXPECT_EQ(waves_volumes().size(), silent);
    EXPECT_EQ(count_op(waves, "stop"), 0);
    EXPECT_TRUE(platform::channel_playing(waves));
    // Back on the beach it rises from where it stands, on the same channel.
    ambient_pass(35);
    EXPECT_EQ(sound.waves_channel, waves);
    EXPECT_NEAR(waves_volumes().back(), 0.001f, 1e-6);
}

TEST_F(sound_test, the_fade_steps_only_after_more_than_ten_ms_or_a_clock_gone_back)
{
    struct timing {
        int since_last_step;
        bool steps;
    };
    // Ten ms is still too soon and eleven is enough. A negative value puts the last step in the
    // future, as after a clock gone back, and must step at once rather than wait for the clock to
    // catch up.
    const timing cases[] = {{0, false}, {1, false}, {10, false}, {11, true}, {500, true}, {-1, true}, {-4000, true}};
    for (const timing& c : cases) {
        reset_game_state();
        app.data_dir = content_dir();
        platform::sim_advance_clock(5000);
        app.scene_no = 32;
        // Gives the ramp a running channel to work on. The volume and step time are then
        // overwritten, so whatever this call did to them does not affect the case.
        update_waves();
        sound.waves_volume = 0.5f;
        sound.waves_step_time = platform::millisecs() - c.since_last_step;
        ramp_waves();
        EXPECT_NEAR(sound.waves_volume, c.steps ? 0.501f : 0.5f, 1e-6) << c.since_last_step;
        // A step moves the stored time to now, while a refused step must leave it alone. Otherwise
        // frequent calls would keep pushing the next step away.
        EXPECT_EQ(sound.waves_step_time, c.steps ? platform::millisecs() : platform::millisecs() - c.since_last_step)
            << c.since_last_step;
    }
}

TEST_F(sound_test, sound_off_pauses_the_waves_and_only_a_sea_scene_resumes_them)
{
    for (int i = 0; i < 5; ++i)
        ambient_pass(33);
    const platform::Channel waves = sound.waves_channel;
    const float volume = sound.waves_volume;
    app.sound_option = 0;
    update_ambient();
    EXPECT_EQ(requests().back(), "pause sound/sea/waves.ogg");
    // Off, the ambient passes do nothing more than keep the waves paused.
    const size_t paused_at = platform::audio_log().size();
    for (int i = 0; i < 5; ++i)
        ambient_pass(33);
    // Repeated pause requests are allowed while sound is off, but any other request fails.
    for (const std::string& r : requests(paused_at))
        EXPECT_EQ(r, "pause sound/sea/waves.ogg");
    // The volume is frozen while sound is off, so the waves later go on from the level they had.
    EXPECT_EQ(sound.waves_volume, volume);

    app.sound_option = 1;
    const size_t on_at = platform::audio_log().size();
    for (int i = 0; i < 5; ++i)
        ambient_pass(36);
    // Inland only the resume is ruled out, and other requests may appear in the log.
    for (const std::string& r : requests(on_at))
        EXPECT_NE(r, "resume sound/sea/waves.ogg");
    EXPECT_EQ(count_op(waves, "stop"), 0);

    const size_t sea_at = platform::audio_log().size();
    ambient_pass(34);
    const std::vector<std::string> back = requests(sea_at);
    ASSERT_FALSE(back.empty());
    // The resume must be the first request of the sea pass, and the same channel shows that the
    // loop was not prepared again.
    EXPECT_EQ(back.front(), "resume sound/sea/waves.ogg");
    EXPECT_EQ(sound.waves_channel, waves);
}

TEST_F(sound_test, the_first_scene_pass_after_thirty_seconds_opens_a_slot)
{
    platform::sim_set_seed(7);
    // One ms past thirty seconds, by which time a slot must be open whatever the random spread.
    platform::sim_advance_clock(30001);
    app.scene_no = 33;
    play_wildlife();
    EXPECT_EQ(sound.wildlife_time, 30001);
    const std::vector<std::string> r = requests();
    // The three requests of one call are prepare, volume and resume.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].starts_with("prepare sound/sea/seagull")) << r[0];
    // Then no slot for twenty seconds, whatever the draws.
    for (int i = 0; i < 1000; ++i) {
        platform::sim_advance_clock(20);
        play_wildlife();
    }
    EXPECT_EQ(requests().size(), 3u);
    EXPECT_EQ(sound.wildlife_time, 30001);
}

TEST_F(sound_test, a_slot_is_used_up_also_where_no_creature_calls)
{
    platform::sim_advance_clock(40000);
    // Scene 4 is in neither the sea nor the bird list, yet the slot's time still moves on, so
    // walking into a bird scene straight afterwards does not trigger a call.
    app.scene_no = 4;
    play_wildlife();
    EXPECT_EQ(sound.wildlife_time, 40000);
    EXPECT_TRUE(platform::audio_log().empty());
    // A clock gone back opens a slot at once.
    sound.wildlife_time = 50000;
    app.scene_no = 5;
    play_wildlife();
    EXPECT_EQ(sound.wildlife_time, 40000);
}

TEST_F(sound_test, calls_follow_the_draws_and_come_in_paused_at_a_drawn_volume)
{
    // The draws of one slot, predicted with the same seed: the spread, the call, its volume.
    struct prediction {
        std::string file;
        float volume = 0;
    };
    // Has to make the same draws, in the same order and over the same ranges, as play_wildlife.
    // One draw more or fewer would shift all that follow, so a change there must be mirrored here.
    auto predict = [](int scene) {
        prediction p;
        // The spread is drawn first and its value dropped, because at 40000 ms the slot is open
        // whatever it is.
        platform::rand_int(1, 10000);
        if (scene >= 32) {
            const int b = platform::rand_int(1, 5);
            p.file = "sound/sea/seagull" + std::to_string(b) + (b == 2 || b == 5 ? ".ogg" : ".wav");
        } else {
            // Nine of the ten values name a bird file. A ten draws again, and only a one gives the
            // dingo, so it comes in about one slot in fifty; the other four values mean silence,
            // with no volume drawn.
            const int b = platform::rand_int(1, 10);
            if (b < 10)
                p.file = "sound/birds/" + std::to_string(b) + ".wav";
            else if (platform::rand_int(1, 5) == 1)
                p.file = "sound/birds/dingo.ogg";
        }
        if (!p.file.empty())
            p.volume = platform::rand_float(0, 1);
        return p;
    };
    std::vector<std::string> heard;
    // Scene 6 gets 300 slots, so about six dingo calls can be expected, enough for the check on
    // rare files at the end.
    for (uint32_t seed = 1; seed <= 300; ++seed)
        for (int scene : {35, 6}) {
            platform::sim_set_seed(seed);
            const prediction p = predict(scene);
            reset_game_state();
            app.data_dir = content_dir();
            platform::clear_audio_log();
            // Seeded a second time because predict has used up draws, and after the reset so that
            // play_wildlife begins at the same point in the sequence.
            platform::sim_set_seed(seed);
            platform::sim_advance_clock(40000);
            app.scene_no = scene;
            play_wildlife();
            const auto& log = platform::audio_log();
            if (p.file.empty()) {
                // A slot predicted silent must not even prepare a sound.
                EXPECT_TRUE(log.empty()) << seed;
                continue;
            }
            ASSERT_EQ(log.size(), 3u) << seed;
            EXPECT_EQ(requests(),
                      (std::vector<std::string>{"prepare " + p.file, "volume " + p.file, "resume " + p.file}))
                << seed;
            // Exact equality holds because the same seed and the same draws produce the same
            // float.
            EXPECT_EQ(log[1].volume, p.volume) << seed;
            EXPECT_EQ(log[0].channel, log[2].channel);
            heard.push_back(p.file);
        }
    // The seeds reach every kind of call, the dingo too.
    for (const char* f : {"sound/sea/seagull1.wav", "sound/sea/seagull2.ogg", "sound/sea/seagull5.ogg",
                          "sound/birds/1.wav", "sound/birds/9.wav", "sound/birds/dingo.ogg"})
        EXPECT_NE(std::find(heard.begin(), heard.end(), f), heard.end()) << f;
}
