/*
 * Keeps a per-thread stack of recorders: the innermost living written_files collects the noted
 * paths, and without one they are dropped.
 */
#include "written.h"

namespace {

thread_local written_files* current = nullptr;

}  // namespace

written_files::written_files() : outer_(current) { current = this; }

written_files::~written_files() { current = outer_; }

void note_written(const std::filesystem::path& file)
{
    if (current)
        current->files_.push_back(file);
}
