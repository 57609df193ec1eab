#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/handles.h"

// Sounds and channels. Every start of a sound gets a new channel, and enough mixer channels are
// allocated that overlapping sounds never fail silently. Long music is streamed. A file is decoded
// (or opened, for a stream) once and shared by every Sound loaded from it, so playing a sound again
// and again costs no memory.
// Without an audio device the game runs on silently: sounds still load (so a missing file is
// still noticed), channels report playing for as long as the sound would last.
// In simulation, playing is measured against the virtual clock and nothing is audible.
namespace platform {

enum sound_flag : int {
    sound_loop = 1,    // repeats until stopped
    sound_stream = 2,  // a music track: streamed from the file, not decoded whole
};

Sound load_sound(const std::string& path, int flags = 0);  // null when missing or undecodable
Channel play_sound(const Sound& sound);                    // starts at once; 0 for a null sound
Channel prepare_sound(const Sound& sound);                 // starts paused (not yet audible)
void stop_channel(Channel ch);
void pause_channel(Channel ch);
void resume_channel(Channel ch);
void set_channel_volume(Channel ch, float volume);  // 0..1
// True from the start until the sound ends or is stopped; a paused channel is still playing.
bool channel_playing(Channel ch);
// How long the sound lasts once, in milliseconds.
int sound_length_ms(const Sound& sound);
// How long a WAV or Ogg Vorbis file lasts, read from the file alone (the header of a WAV, the first
// and last pages of an Ogg stream): what the game goes by without an audio device. 0 when the file
// cannot tell.
int sound_file_length_ms(const std::string& path);
bool audio_device_open();
// Opens the audio device once the game knows it can start (the player's start-up, after the content
// is found; in simulation start_platform opens it): "" when it opened, else why not, and the game
// plays on silently. Without a sound card this costs no waiting.
std::string open_audio();

// What the audio layer holds, for tests: the sound files kept decoded (each once, however many
// Sounds were loaded from it) and the starts that may still play (a finished one is let go at the
// next start, a stopped one at once).
struct audio_holdings {
    size_t files = 0;
    size_t starts = 0;
};
audio_holdings audio_held();

// What the game asked of the audio layer, for tests and the scripted driver.
struct audio_event {
    long frame = 0;    // presented_frames() at the call
    int ms = 0;        // millisecs() at the call
    std::string op;    // "play", "prepare", "stop", "pause", "resume", "volume"
    std::string path;  // the sound's file
    Channel channel = 0;
    float volume = 0;  // the channel's volume after the call
};
const std::vector<audio_event>& audio_log();
void clear_audio_log();

}  // namespace platform
