#include "generate_audio.h"

#include "effects.h"
#include "music.h"
#include "sea.h"
#include "woods.h"

// Every sound depends only on the fixed seeds inside these generators, so the files are the same
// bytes on every run.
void generate_audio(const std::filesystem::path& out)
{
    generate_effects(out);
    generate_sea(out);
    generate_woods(out);
    generate_music(out);
}
