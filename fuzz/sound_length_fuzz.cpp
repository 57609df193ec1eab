// A sound file's length read from the file alone, as the game does without an audio device (the
// title lasts as long as its music): any bytes give a length or 0, and never read past the file.
#include "harness.h"

#include "platform/sound/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start_game();
    const std::string file = fuzz::save_dir() + "sound.ogg";
    fuzz::write_file(file, data, size);
    fuzz::require(platform::sound_file_length_ms(file) >= 0, "a length the clock can go by");
    return 0;
}
