/*
 * Plays effects, music and the ambient sounds, keeping the loaded sounds and their channels in the
 * shared sound record. The fixed effects are cached for good, while named effects and music have
 * one slot each, stopped and then refilled by the next. For the ambience, update_ambient first
 * lets update_waves choose a target volume, then ramp_waves moves the volume towards it, and
 * play_wildlife adds occasional calls.
 */
#include "presentation/sound.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/state.h"
#include "platform/sound/audio.h"
#include "platform/system/clock.h"

sound_state sound;

namespace {

// Milliseconds that must pass between two steps of the waves fade.
constexpr int waves_step_ms = 10;
// From silence to full volume takes about 1000 steps, each at least 11 ms after the last, so a
// whole fade lasts some 11 seconds or more.
constexpr float waves_fade_step = 0.001f;

// The gull and bird calls come at most once in 20 to 30 seconds.
constexpr int wildlife_pause_ms = 20000;
constexpr int wildlife_spread_ms = 10000;

// A fixed effect: loaded on first use and kept; the game cannot run on without it.
void play_fixed(platform::Sound& cached, const char* file)
{
    // Tested before loading, so with sound off a missing file goes unnoticed.
    if (app.sound_option == 0)
        return;
    if (!cached) {
        const std::string path = app.data_dir + file;
        cached = platform::load_sound(path);
        if (!cached)
            fatal_error("Can't find " + path);
    }
    platform::play_sound(cached);
}

// One gull or bird call, loaded as it plays, at a volume of its own.
void play_call(const std::string& file)
{
    const platform::Sound call = platform::load_sound(app.data_dir + file);
    if (!call)
        return;
    // The channel is prepared first and resumed last, so the call is never heard at another volume
    // than its own.
    const platform::Channel ch = platform::prepare_sound(call);
    platform::set_channel_volume(ch, platform::rand_float(0.0f, 1.0f));
    platform::resume_channel(ch);
}

}  // namespace

void play_click() { play_fixed(sound.click_sound, "sound/click.ogg"); }
void play_beep() { play_fixed(sound.beep_sound, "sound/beep.wav"); }
void play_magic() { play_fixed(sound.magic_sound, "sound/magic.ogg"); }
void play_cello() { play_fixed(sound.cello_sound, "sound/cello.ogg"); }
void play_chimes() { play_fixed(sound.chimes_sound, "sound/chimes.ogg"); }

void play_effect(const std::string& name, const std::string& ext)
{
    if (app.sound_option == 0)
        return;
    stop_effect();
    sound.effect_sound = platform::load_sound(app.data_dir + "sound/" + name + "." + ext);
    if (sound.effect_sound)
        sound.effect_channel = platform::play_sound(sound.effect_sound);
}

void stop_effect()
{
    if (app.sound_option == 1 && sound.effect_channel != 0 && platform::channel_playing(sound.effect_channel))
        platform::stop_channel(sound.effect_channel);
}

void play_music(const std::string& name)
{
    if (app.music_option == 0)
        return;
    stop_music();
    sound.music_sound = platform::load_sound(app.data_dir + "music/" + name + ".ogg", platform::sound_stream);
    if (sound.music_sound)
        sound.music_channel = platform::play_sound(sound.music_sound);
}

// Unlike play_music this does not look at music_option, so a track can still be stopped after
// music has been switched off.
void stop_music()
{
    if (sound.music_channel != 0 && platform::channel_playing(sound.music_channel))
        platform::stop_channel(sound.music_channel);
}

void update_ambient()
{
    if (app.sound_option == 1) {
        update_waves();
        ramp_waves();
        play_wildlife();
    } else if (sound.waves_channel != 0) {
        // Pausing keeps the channel and its volume, so the waves can go on from there once sound
        // is back on.
        platform::pause_channel(sound.waves_channel);
    }
}

void update_waves()
{
    // Away from the sea the channel is left running, and ramp_waves fades it out.
    if (!in_scene_list(sound.sea_scenes, app.scene_no)) {
        sound.waves_target = 0;
        return;
    }
    if (!sound.waves_sound)
        sound.waves_sound = platform::load_sound(app.data_dir + "sound/sea/waves.ogg", platform::sound_loop);
    // The channel is made once and starts silent, with waves_volume set to match, so the first
    // visit fades in.
    if (sound.waves_channel == 0 && sound.waves_sound) {
        sound.waves_channel = platform::prepare_sound(sound.waves_sound);
        platform::set_channel_volume(sound.waves_channel, 0.0f);
        sound.waves_volume = 0;
    }
    // Repeated on each pass by the sea, because update_ambient may have paused the channel while
    // sound was off.
    if (sound.waves_channel != 0)
        platform::resume_channel(sound.waves_channel);
    sound.waves_target = 1;
}

void ramp_waves()
{
    const int now = platform::millisecs();
    const int since = now - sound.waves_step_time;
    if (since >= 0 && since <= waves_step_ms)
        return;
    // The volume stops exactly at its target, so the sum of small steps never overshoots it.
    if (sound.waves_target > 0 && sound.waves_volume < sound.waves_target) {
        sound.waves_volume = std::min(sound.waves_volume + waves_fade_step, sound.waves_target);
        if (sound.waves_channel != 0)
            platform::set_channel_volume(sound.waves_channel, sound.waves_volume);
    } else if (sound.waves_target <= 0 && sound.waves_volume > sound.waves_target) {
        sound.waves_volume = std::max(sound.waves_volume - waves_fade_step, sound.waves_target);
        if (sound.waves_channel != 0)
            platform::set_channel_volume(sound.waves_channel, sound.waves_volume);
    }
    // Restarted even when the volume is already at its target. A long gap between passes still
    // gives just one step, not a jump.
    sound.waves_step_time = now;
}

void play_wildlife()
{
    const int now = platform::millisecs();
    const int since = now - sound.wildlife_time;
    // Drawn anew on every pass, so the wait tends towards the short end: 21 seconds after the last
    // turn, about one pass in ten already gets through.
    const int spread = platform::rand_int(1, wildlife_spread_ms);
    if (since >= 0 && since <= wildlife_pause_ms + spread)
        return;
    if (in_scene_list(sound.sea_scenes, app.scene_no)) {
        const int b = platform::rand_int(1, 5);
        const char* ext = (b == 2 || b == 5) ? ".ogg" : ".wav";
        play_call("sound/sea/seagull" + std::to_string(b) + ext);
    }
    if (in_scene_list(sound.bird_scenes, app.scene_no)) {
        const int b = platform::rand_int(1, 10);
        // Nine turns in ten play a numbered bird. The tenth plays the dingo one time in five, 1
        // turn in 50 overall, and otherwise stays silent.
        if (b < 10)
            play_call("sound/birds/" + std::to_string(b) + ".wav");
        else if (platform::rand_int(1, 5) == 1)
            play_call("sound/birds/dingo.ogg");
    }
    // Also restarted when nothing was played, so a scene entered just after a silent turn waits
    // its 20 seconds or more.
    sound.wildlife_time = now;
}

bool in_scene_list(const std::string& list, int n)
{
    // The spaces on both sides keep a number from matching part of another: " 3 " is not in " 32
    // 33 ". The list must therefore begin and end with a space.
    std::string needle = " ";
    needle += std::to_string(n);
    needle += ' ';
    return list.find(needle) != std::string::npos;
}
