#pragma once
#include <cstdio>
#include <optional>
#include <string>

// The small text files of the game. One byte per character; a reader takes bytes up to a line
// feed, a zero byte or the end of the file and drops every carriage return; reading past the end
// gives empty lines. A writer ends every line with CR LF and replaces the old file atomically: it
// writes a temporary file in the same folder, flushes it to the disk and renames it over the old
// one when closed, so a crash or a full disk never leaves a half-written file.
namespace platform {

struct text_file {
    std::FILE* handle = nullptr;
    bool writing = false;
    bool failed = false;  // a write went wrong; close_file reports it
    bool at_end = false;
    std::string path;       // the file asked for
    std::string temp_path;  // writing: the temporary file beside it

    text_file() = default;
    text_file(const text_file&) = delete;
    text_file& operator=(const text_file&) = delete;
    ~text_file();  // closes; an unclosed write is abandoned (the old file stays)
};

// Only a plain file opens; with follow_links false a link at the path reads as no file at all, so
// nothing of what it leads to can come in through a folder that others may write to.
bool open_for_reading(text_file& f, const std::string& path, bool follow_links = true);
// The temporary file is created new (never through a link, mode 0644 before the umask), under a
// fresh name when its usual one is taken. False when it cannot be created (folder missing or not
// writable).
bool open_for_writing(text_file& f, const std::string& path);
std::string read_line(text_file& f);
bool end_of_file(const text_file& f);
void write_line(text_file& f, const std::string& line);
// Finishes the file; for a write, flushes it and renames it into place. False when that failed
// (the old file is then untouched).
bool close_file(text_file& f);

bool file_exists(const std::string& path);
// Creates the folder and any missing folders above it, private to the user (as the desktop's
// rules for per-user data ask). True when it exists afterwards.
bool make_folders(const std::string& path);
bool delete_file(const std::string& path);
// Removes the temporary files a writer of `path` left behind when it was killed mid-save
// (path + ".tmp-" + the writer's process number, with "-" and a fresh number after a clash), except
// those of a process still running. A link there is removed itself, never what it leads to.
void remove_stale_temp_files(const std::string& path);

// A number as the game reads it: leading white space skipped, an optional sign, then decimal
// digits, or after the sign "%" and binary digits or "$" and hexadecimal digits; reading stops at
// the first other character; no digits read as 0. Values beyond the int range saturate.
int parse_number(const std::string& text);
// parse_number, held to what the reader can use: nothing when the number lies outside lo..hi.
std::optional<int> parse_number_within(const std::string& text, int lo, int hi);

// Tests only: writes fail, as on a full disk, once this many more bytes have been written;
// negative (the start) lets every write through.
void fail_writes_after(long bytes);

}  // namespace platform
