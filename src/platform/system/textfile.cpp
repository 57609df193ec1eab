#include "platform/system/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>

namespace platform {

namespace {

constexpr const char* temp_marker = ".tmp-";
// How often a fresh name is tried when someone else holds the name a save wanted.
constexpr int fresh_name_tries = 100;

// Bytes still allowed before an injected write failure; negative: no failure injected.
long write_budget = -1;

// fwrite as the writer uses it, failing like a full disk once the injected budget is spent.
bool write_bytes(std::FILE* handle, const char* data, size_t size)
{
    if (write_budget >= 0) {
        if (static_cast<long>(size) > write_budget) {
            write_budget = 0;
            errno = ENOSPC;
            return false;
        }
        write_budget -= static_cast<long>(size);
    }
    return std::fwrite(data, 1, size, handle) == size;
}

void abandon(text_file& f)
{
    if (f.handle)
        std::fclose(f.handle);
    if (f.writing && !f.temp_path.empty())
        std::remove(f.temp_path.c_str());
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

// A file made new for this save alone: never an old file, never through a link, and readable by
// others only as far as the umask allows.
int create_new_file(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// "digits" or "digits-digits": the writer's process number and, after a clash, the fresh part.
bool temp_suffix(const std::string& s, std::string& pid_digits)
{
    const size_t dash = s.find('-');
    pid_digits = s.substr(0, dash);
    auto all_digits = [](const std::string& d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string::npos;
    };
    return all_digits(pid_digits) && pid_digits.size() <= 9 &&
           (dash == std::string::npos || all_digits(s.substr(dash + 1)));
}

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

}  // namespace

text_file::~text_file() { abandon(*this); }

bool open_for_reading(text_file& f, const std::string& path, bool follow_links)
{
    abandon(f);
    // Non-blocking, so that a pipe at the name cannot stall the opening; only a plain file is read
    // (a folder opens as a stream under Linux, but for the game it is no file).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow_links ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !(f.handle = ::fdopen(fd, "rb"))) {
        ::close(fd);
        return false;
    }
    f.path = path;
    return true;
}

bool open_for_writing(text_file& f, const std::string& path)
{
    abandon(f);
    const std::string first = path + temp_marker + std::to_string(::getpid());
    std::string temp = first;
    int fd = create_new_file(temp);
    // Something already lies at that name (left by a killed save, or put there by someone else):
    // a name nobody could have foreseen instead.
    std::random_device fresh;
    for (int k = 0; fd < 0 && errno == EEXIST && k < fresh_name_tries; ++k) {
        temp = first + "-" + std::to_string(fresh());
        fd = create_new_file(temp);
    }
    if (fd < 0)
        return false;
    f.handle = ::fdopen(fd, "wb");
    if (!f.handle) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    f.writing = true;
    f.path = path;
    f.temp_path = temp;
    return true;
}

std::string read_line(text_file& f)
{
    std::string line;
    if (!f.handle || f.writing)
        return line;
    for (;;) {
        int c = std::fgetc(f.handle);
        if (c == EOF) {
            f.at_end = true;
            break;
        }
        if (c == '\n' || c == 0)
            break;
        if (c != '\r')
            line.push_back(static_cast<char>(c));
    }
    return line;
}

bool end_of_file(const text_file& f)
{
    if (!f.handle || f.writing || f.at_end)
        return true;
    int c = std::fgetc(f.handle);
    if (c == EOF)
        return true;
    std::ungetc(c, f.handle);
    return false;
}

void write_line(text_file& f, const std::string& line)
{
    if (!f.handle || !f.writing)
        return;
    if (!write_bytes(f.handle, line.data(), line.size()) || !write_bytes(f.handle, "\r\n", 2))
        f.failed = true;
}

bool close_file(text_file& f)
{
    if (!f.handle)
        return false;
    if (!f.writing) {
        abandon(f);
        return true;
    }
    // The data must be on the disk before the rename makes it the file, or a crash could leave
    // an empty file in place of the old one.
    bool ok = !f.failed && std::fflush(f.handle) == 0 && ::fsync(::fileno(f.handle)) == 0;
    ok = std::fclose(f.handle) == 0 && ok;
    f.handle = nullptr;
    ok = ok && std::rename(f.temp_path.c_str(), f.path.c_str()) == 0;
    if (ok)
        f.temp_path.clear();
    abandon(f);
    return ok;
}

bool file_exists(const std::string& path) { return regular_file(path); }

bool make_folders(const std::string& path)
{
    if (path.empty())
        return true;  // the working folder
    auto is_folder = [](const std::string& p) {
        struct stat info {};
        return ::stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    };
    // Each folder from the top down; one that exists already (or was made meanwhile) is kept as it is.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST && !is_folder(part))
            return false;
        if (slash == std::string::npos)
            break;
    }
    return is_folder(path);
}

bool delete_file(const std::string& path) { return std::remove(path.c_str()) == 0; }

void remove_stale_temp_files(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + temp_marker;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits;
        if (!temp_suffix(name.substr(prefix.size()), digits))
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(digits));
        // A writer that still runs may be about to rename its file into place.
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        // unlink takes away a link itself, never what it leads to (and leaves folders alone).
        ::unlink(it->path().c_str());
    }
}

void fail_writes_after(long bytes) { write_budget = bytes; }

std::optional<int> parse_number_within(const std::string& text, int lo, int hi)
{
    const int value = parse_number(text);
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

int parse_number(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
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
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

}  // namespace platform
