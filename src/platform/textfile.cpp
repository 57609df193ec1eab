/*
 * Reads and writes text line by line through a text_file that is either reading or writing.
 * Writing goes to a temporary file beside the target, and only close_file, finding no failure,
 * renames it over the target; reopening or destroying the object earlier discards the new text and
 * leaves the old file as it was. A failed write is merely remembered until close_file, so its
 * result is the one to check.
 */
#include "platform/textfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {

namespace {

// Also works on an object that holds nothing, which lets the open functions and the destructor
// call it unconditionally.
void abandon(text_file& f)
{
    if (f.handle) std::fclose(f.handle);
    if (f.writing && !f.temp_path.empty()) std::remove(f.temp_path.c_str());
    f.handle = nullptr;
    f.writing = false;
    f.failed = false;
    f.at_end = false;
    f.path.clear();
    f.temp_path.clear();
}

bool regular_file(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int digit_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above both 10 and 16, so parse_number's loop stops at such a character in whatever base.
    return 99;
}

} // namespace

text_file::~text_file()
{
    abandon(*this);
}

bool open_for_reading(text_file& f, const std::string& path)
{
    abandon(f);
    // A folder opens as a stream under Linux; for the game it is no file.
    if (!regular_file(path)) return false;
    f.handle = std::fopen(path.c_str(), "rb");
    if (!f.handle) return false;
    f.path = path;
    return true;
}

bool open_for_writing(text_file& f, const std::string& path)
{
    abandon(f);
    // The process id keeps two running programs off each other's temporary file, and staying in
    // the target's folder lets the rename replace it in one step.
    std::string temp = path + ".tmp-" + std::to_string(::getpid());
    f.handle = std::fopen(temp.c_str(), "wb");
    if (!f.handle) return false;
    f.writing = true;
    f.path = path;
    f.temp_path = temp;
    return true;
}

std::string read_line(text_file& f)
{
    std::string line;
    if (!f.handle || f.writing) return line;
    for (;;) {
        int c = std::fgetc(f.handle);
        if (c == EOF) {
            f.at_end = true;
            break;
        }
        // A zero byte ends a line as a newline does, and carriage returns are dropped wherever
        // they stand.
        if (c == '\n' || c == 0) break;
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    return line;
}

bool end_of_file(const text_file& f)
{
    // A file not open for reading counts as ended, so that a loop reading until the end stops.
    if (!f.handle || f.writing || f.at_end) return true;
    int c = std::fgetc(f.handle);
    if (c == EOF) return true;
    std::ungetc(c, f.handle);
    return false;
}

void write_line(text_file& f, const std::string& line)
{
    if (!f.handle || !f.writing) return;
    if (std::fwrite(line.data(), 1, line.size(), f.handle) != line.size() ||
        std::fwrite("\r\n", 1, 2, f.handle) != 2)
        f.failed = true;
}

bool close_file(text_file& f)
{
    if (!f.handle) return false;
    if (!f.writing) {
        abandon(f);
        return true;
    }
    // The data must be on the disk before the rename makes it the file, or a crash could leave
    // an empty file in place of the old one.
    bool ok = !f.failed && std::fflush(f.handle) == 0 && ::fsync(::fileno(f.handle)) == 0;
    // The close stands left of the && so that it runs even after a failure; the handle is then
    // nulled to keep abandon from closing it twice.
    ok = std::fclose(f.handle) == 0 && ok;
    f.handle = nullptr;
    ok = ok && std::rename(f.temp_path.c_str(), f.path.c_str()) == 0;
    if (ok) f.temp_path.clear();
    abandon(f);
    return ok;
}

bool file_exists(const std::string& path)
{
    return regular_file(path);
}

bool delete_file(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

// Digits are read up to the first that does not fit the base, and no digits give 0: "-$1F" gives
// -31, "12ab" gives 12 and "%102" gives 2.
int parse_number(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    } else if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Accumulates the magnitude, stopping just past the int range so it cannot overflow.
    constexpr int64_t cap = int64_t{INT_MAX} + 1;
    int64_t value = 0;
    for (; i < text.size() && digit_value(text[i]) < base; ++i)
        value = std::min(cap, value * base + digit_value(text[i]));
    // The cap is one above INT_MAX so that -2147483648 can be reached; "99999999999" becomes
    // 2147483647.
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

} // namespace platform
