#include "platform/sound/audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/context.h"
#include "platform/sound/sound_files.h"
#include "platform/system/clock.h"

namespace platform {

// One loaded Sound: the file's shared decoding and how this handle plays it.
struct sound_data {
    std::string path;
    int flags = 0;
    std::shared_ptr<const decoded_sound> decoded;
};

namespace {

constexpr int initial_mixer_channels = 64;
constexpr int mixer_full_volume = MIX_MAX_VOLUME;
// The log's older half goes when it is full, so a long simulated run holds a few megabytes of it.
constexpr size_t log_limit = 20000;

// One start of a sound, kept while it may play. The timing fields give its state against the
// clock, which is the truth in simulation and without a device; with a device the mixer is asked.
struct channel_type {
    Sound sound;
    int mixer = -1;
    bool music = false;
    long long start_ms = 0;
    bool paused = false;
    long long pause_start_ms = 0;
    long long paused_ms = 0;
    float volume = 1;
};

// Lives from start_platform to stop_platform.
struct audio_state_type {
    bool started = false;  // the device was asked for
    bool open = false;
    std::vector<Channel> owner;  // by mixer channel: the Channel that may control it, 0 none
    Channel music_owner = 0;
    Channel next_id = 1;
    std::unordered_map<Channel, channel_type> channels;  // the starts that may still play
    std::vector<audio_event> log;                        // kept in simulation only
};

audio_state_type audio;

bool by_clock() { return simulation() || !audio.open; }

bool clock_playing(const channel_type& c)
{
    if (c.sound->flags & sound_loop)
        return true;
    long long now = c.paused ? c.pause_start_ms : millisecs();
    return now - c.start_ms - c.paused_ms < c.sound->decoded->length_ms;
}

bool owns_mixer(Channel id, const channel_type& c)
{
    return c.mixer >= 0 && c.mixer < static_cast<int>(audio.owner.size()) && audio.owner[c.mixer] == id;
}

bool owns_music(Channel id, const channel_type& c) { return c.music && audio.music_owner == id; }

bool playing(Channel id, const channel_type& c)
{
    if (by_clock())
        return clock_playing(c);
    if (owns_music(id, c))
        return Mix_PlayingMusic() != 0;
    return owns_mixer(id, c) && Mix_Playing(c.mixer) != 0;
}

int mixer_volume(float volume) { return static_cast<int>(std::lround(volume * mixer_full_volume)); }

void record(const char* op, Channel id, const channel_type* c)
{
    if (!simulation())
        return;
    if (audio.log.size() >= log_limit)
        audio.log.erase(audio.log.begin(), audio.log.begin() + log_limit / 2);
    audio.log.push_back(
        audio_event{presented_frames(), millisecs(), op, c ? c->sound->path : std::string{}, id, c ? c->volume : 0.0f});
}

channel_type* find(Channel id)
{
    auto found = audio.channels.find(id);
    return found == audio.channels.end() ? nullptr : &found->second;
}

// Forgets finished starts, so records never pile up; a forgotten Channel reports not playing.
void prune()
{
    std::erase_if(audio.channels, [](const auto& entry) { return !playing(entry.first, entry.second); });
}

// A mixer channel with nothing on it (a paused one still counts as busy), growing the mixer
// when all are in use so that an overlapping sound never goes unheard.
int free_mixer_channel()
{
    int count = static_cast<int>(audio.owner.size());
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i))
            return i;
    int grown = Mix_AllocateChannels(std::max(count * 2, initial_mixer_channels));
    audio.owner.resize(static_cast<size_t>(grown), 0);
    return grown > count ? count : -1;
}

// The new track's start ends the old one; the mixer halts it when it starts the new one.
void stop_music_owner()
{
    audio.channels.erase(audio.music_owner);
    audio.music_owner = 0;
}

void start_on_mixer(Channel id, channel_type& c, bool prepared)
{
    const decoded_sound& s = *c.sound->decoded;
    int loops = (c.sound->flags & sound_loop) ? -1 : 0;
    if (s.music) {
        // Nothing may be heard before resume: silent until paused.
        Mix_HaltMusic();
        Mix_VolumeMusic(prepared ? 0 : mixer_full_volume);
        bool started = Mix_PlayMusic(s.music, loops) == 0;
        if (started && prepared)
            Mix_PauseMusic();
        Mix_VolumeMusic(mixer_full_volume);
        if (!started)
            return;
        c.music = true;
        audio.music_owner = id;
        return;
    }
    if (!s.chunk)
        return;
    int m = free_mixer_channel();
    if (m < 0)
        return;
    Mix_Volume(m, prepared ? 0 : mixer_full_volume);
    bool started = Mix_PlayChannel(m, s.chunk, loops) >= 0;
    if (started && prepared)
        Mix_Pause(m);
    Mix_Volume(m, mixer_full_volume);
    if (!started)
        return;
    c.mixer = m;
    audio.owner[static_cast<size_t>(m)] = id;
}

Channel start(const Sound& sound, bool prepared)
{
    if (!sound)
        return 0;
    prune();
    Channel id = audio.next_id++;
    channel_type c;
    c.sound = sound;
    c.start_ms = millisecs();
    c.paused = prepared;
    c.pause_start_ms = c.start_ms;
    // One track plays at a time: a new one ends the old.
    if (sound->flags & sound_stream)
        stop_music_owner();
    if (audio.open)
        start_on_mixer(id, c, prepared);
    channel_type& stored = audio.channels.emplace(id, c).first->second;
    record(prepared ? "prepare" : "play", id, &stored);
    return id;
}

extern "C" void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes every step of a failed opening to standard error (eight lines on a machine without
// a sound card): the game says it in one line instead. SDL loads ALSA itself, so its copy is
// reached rather than a second one loaded; true when the lines were silenced.
bool silence_alsa(bool quiet)
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0)
        return false;
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return false;
    using handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set_handler = reinterpret_cast<int (*)(handler)>(::dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler)
        set_handler(quiet ? quiet_alsa : nullptr);
    ::dlclose(alsa);
    return set_handler != nullptr;
}

// The device the system offers, or none: then the game plays on by the clock, silently. It does
// not fall back on SDL's dummy device, whose setting up would first wait for SDL to let go of the
// driver that failed.
std::string open_mixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return SDL_GetError();
    const bool silenced = silence_alsa(true);
    const bool opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    const std::string why = opened ? "" : SDL_GetError();
    // ALSA's own word on later trouble is worth having once sound plays.
    if (silenced && opened)
        silence_alsa(false);
    return why;
}

}  // namespace

std::string start_audio()
{
    audio = audio_state_type{};
    audio.started = true;
    // Devices that come and go post events from the audio layer's own thread, which would wake the
    // window system's queue from there; the game has no use for them.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    Mix_Init(MIX_INIT_OGG);
    const std::string why = open_mixer();
    audio.open = why.empty();
    if (audio.open) {
        int count = Mix_AllocateChannels(initial_mixer_channels);
        audio.owner.assign(static_cast<size_t>(count), 0);
    }
    return why;
}

std::string open_audio() { return audio.started ? "" : start_audio(); }

void stop_audio()
{
    if (audio.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    bool was_open = audio.open;
    audio = audio_state_type{};  // lets go of the sounds while the mixer can still free them
    forget_sound_files();
    if (was_open)
        Mix_CloseAudio();
}

Sound load_sound(const std::string& path, int flags)
{
    auto decoded = shared_sound_file(path, (flags & sound_stream) != 0, audio.open);
    if (!decoded)
        return nullptr;
    return std::make_shared<sound_data>(sound_data{path, flags, std::move(decoded)});
}

Channel play_sound(const Sound& sound) { return start(sound, false); }

Channel prepare_sound(const Sound& sound) { return start(sound, true); }

void stop_channel(Channel ch)
{
    if (ch == 0)
        return;
    channel_type* c = find(ch);
    if (c) {
        if (audio.open && owns_mixer(ch, *c)) {
            Mix_HaltChannel(c->mixer);
            audio.owner[static_cast<size_t>(c->mixer)] = 0;
        }
        if (audio.open && owns_music(ch, *c)) {
            Mix_HaltMusic();
            audio.music_owner = 0;
        }
    }
    record("stop", ch, c);
    audio.channels.erase(ch);
}

void pause_channel(Channel ch)
{
    if (ch == 0)
        return;
    channel_type* c = find(ch);
    if (c && !c->paused) {
        c->paused = true;
        c->pause_start_ms = millisecs();
        if (audio.open && owns_mixer(ch, *c))
            Mix_Pause(c->mixer);
        if (audio.open && owns_music(ch, *c))
            Mix_PauseMusic();
    }
    record("pause", ch, c);
}

void resume_channel(Channel ch)
{
    if (ch == 0)
        return;
    channel_type* c = find(ch);
    if (c && c->paused) {
        c->paused = false;
        c->paused_ms += millisecs() - c->pause_start_ms;
        if (audio.open && owns_mixer(ch, *c))
            Mix_Resume(c->mixer);
        if (audio.open && owns_music(ch, *c))
            Mix_ResumeMusic();
    }
    record("resume", ch, c);
}

void set_channel_volume(Channel ch, float volume)
{
    if (ch == 0)
        return;
    channel_type* c = find(ch);
    if (c) {
        c->volume = std::clamp(volume, 0.0f, 1.0f);
        if (audio.open && owns_mixer(ch, *c))
            Mix_Volume(c->mixer, mixer_volume(c->volume));
        if (audio.open && owns_music(ch, *c))
            Mix_VolumeMusic(mixer_volume(c->volume));
    }
    record("volume", ch, c);
}

bool channel_playing(Channel ch)
{
    const channel_type* c = find(ch);
    if (c && playing(ch, *c))
        return true;
    audio.channels.erase(ch);
    return false;
}

int sound_length_ms(const Sound& sound) { return sound ? sound->decoded->length_ms : 0; }

bool audio_device_open() { return audio.open; }

audio_holdings audio_held() { return {kept_sound_files(), audio.channels.size()}; }

const std::vector<audio_event>& audio_log() { return audio.log; }

void clear_audio_log() { audio.log.clear(); }

}  // namespace platform
