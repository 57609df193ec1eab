/*
 * Writes text lines to a file, creating its folder if needed, and records the file once the stream
 * reports no error; binary mode keeps each CR LF as written.
 */
#include "text_file.h"

#include <fstream>
#include <stdexcept>

#include "written.h"

void write_text_lines(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << "\r\n";
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    note_written(file);
}
