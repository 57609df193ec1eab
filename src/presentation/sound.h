#pragma once
#include <string>

#include "platform/handles.h"

// Sound effects, one music track at a time, and the ambient sea and bird sounds.

// Lives for the whole run: sounds are loaded on first use and kept (or replaced by the next of
// their kind); the waves channel, once made, is only paused or faded, never stopped.
struct sound_state {
    platform::Sound effect_sound;
    platform::Channel effect_channel = 0;
    platform::Sound click_sound, beep_sound, magic_sound, cello_sound, chimes_sound;
    platform::Sound music_sound;
    platform::Channel music_channel = 0;
    std::string sea_scenes = " 32 33 34 35 ";
    std::string bird_scenes = " 5 6 7 ";
    platform::Sound waves_sound;
    platform::Channel waves_channel = 0;
    float waves_volume = 0;
    float waves_target = 0;
    int waves_step_time = 0;
    int wildlife_time = 0;
};

extern sound_state sound;

// Fixed effects: nothing with sound off; a missing file is fatal ("Can't find sound/…").
void play_click();
void play_beep();
void play_magic();
void play_cello();
void play_chimes();
// A named effect "sound/" + name + "." + ext that cuts off the previous one; a missing file is silent.
void play_effect(const std::string& name, const std::string& ext);
void stop_effect();
// "music/" + name + ".ogg", played once, only with music on; stops the previous track.
void play_music(const std::string& name);
void stop_music();
// The sea and bird sounds of the current scene, once per pass on the scene screen.
void update_ambient();
void update_waves();
void ramp_waves();
void play_wildlife();
// " n " occurs in the list.
bool in_scene_list(const std::string& list, int n);
