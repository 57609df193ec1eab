/*
 * Copies two font files into the fonts folder below out, replacing older copies, and reports each
 * one only once its copy has succeeded.
 */
#include "copy_fonts.h"

#include "files/written.h"

void copy_fonts(const std::filesystem::path& out)
{
    std::filesystem::create_directories(out / "fonts");
    const auto opts = std::filesystem::copy_options::overwrite_existing;
    for (const auto& [from, to] :
         {std::pair{LHDEMO_ARIAL_TTF, "fonts/Arial.ttf"}, std::pair{LHDEMO_TAHOMA_TTF, "fonts/Tahoma.ttf"}}) {
        std::filesystem::copy_file(from, out / to, opts);
        note_written(out / to);
    }
}
