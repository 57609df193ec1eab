/*
 * Drives the game from a script, one command a line. The platform calls the installed source for
 * input; each call reads on until a command supplies some (wait, move, a button or a key), while
 * shots, prints, checks and settings met on the way are carried out at once. The run ends by
 * throwing script_exit, which main turns into the exit status: 0 at the end of the script, 1 for a
 * failed expect, 2 for a bad line.
 */
#include "script.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform/display/display.h"
#include "platform/input/events.h"
#include "platform/system/memory_use.h"
#include "screens/state_values.h"

namespace {

struct script_run {
    std::unique_ptr<std::istream> in;
    int number = 0;  // of the last line read
};

// The next line worth running (comments and blank lines skipped); false at the end.
bool next_line(script_run& run, script_line& line)
{
    std::string text;
    while (std::getline(*run.in, text)) {
        // Skipped lines count too, so the number in a message is the one an editor shows.
        ++run.number;
        // Without this a script with Windows line ends would fail: "frames on" would compare
        // "on\r" with "on", and a blank line would not look blank.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#')
            continue;
        line = {run.number, text.substr(start)};
        return true;
    }
    return false;
}

void print_line(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    // Output to a pipe is held back in a buffer; flushing lets a program that feeds the script
    // read each answer before it sends the next line.
    std::fflush(stdout);
}

// Never returns, so key_code and run_command can end in it without a value to give back.
[[noreturn]] void bad_line(const script_line& line, const std::string& why)
{
    std::fprintf(stderr, "lhdemo-sim: line %d: %s: %s\n", line.number, why.c_str(), line.text.c_str());
    throw script_exit{2};
}

int key_code(const script_line& line, const std::string& name)
{
    if (name == "escape")
        return platform::key_escape;
    if (name == "f2")
        return platform::key_f2;
    if (name == "lctrl")
        return platform::key_lctrl;
    if (name == "rctrl")
        return platform::key_rctrl;
    // Letters go by the code of their capital: "w" gives 'W', 87. A capital in the script is
    // refused.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return name[0] - 'a' + 'A';
    bad_line(line, "unknown key '" + name + "'");
}

int whole_number(const script_line& line, std::istringstream& in)
{
    long long v = 0;
    // The limits keep the value well inside an int, so the cast below cannot change it.
    if (!(in >> v) || v < -1000000000 || v > 1000000000)
        bad_line(line, "a whole number is expected");
    return static_cast<int>(v);
}

std::string rest_of(std::istringstream& in)
{
    std::string rest;
    std::getline(in, rest);
    const size_t start = rest.find_first_not_of(' ');
    rest = start == std::string::npos ? "" : rest.substr(start);
    // Quotes let a value begin or end with spaces. A single quote mark alone is left as it is.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

void push_key(int code, bool down)
{
    platform::sim_push_event({down ? platform::event_kind::key_down : platform::event_kind::key_up, code, 0});
}

// Runs commands until one gives the game input (then the game runs passes); true when it did.
bool run_command(const script_line& line)
{
    std::istringstream in(line.text);
    std::string cmd;
    in >> cmd;
    if (cmd == "wait") {
        platform::sim_run_for(whole_number(line, in));
        return true;
    }
    if (cmd == "move") {
        const int x = whole_number(line, in);
        const int y = whole_number(line, in);
        platform::sim_move_pointer(x, y);
        return true;
    }
    if (cmd == "click" || cmd == "press" || cmd == "release") {
        std::string which;
        in >> which;
        if (which != "left" && which != "right")
            bad_line(line, cmd + " left or " + cmd + " right");
        const int button = which == "left" ? platform::mouse_left : platform::mouse_right;
        // A click is a press and a release at one point, as a mouse sends them.
        if (cmd != "release")
            platform::sim_push_event({platform::event_kind::mouse_down, 0, button});
        if (cmd != "press")
            platform::sim_push_event({platform::event_kind::mouse_up, 0, button});
        return true;
    }
    if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
        std::string name;
        in >> name;
        const int code = key_code(line, name);
        if (cmd != "keyup")
            push_key(code, true);
        if (cmd != "keydown")
            push_key(code, false);
        return true;
    }
    if (cmd == "shot") {
        const std::string file = rest_of(in);
        if (file.empty())
            bad_line(line, "shot needs a file name");
        if (!platform::save_screenshot(file))
            bad_line(line, "cannot write " + file);
        return false;
    }
    if (cmd == "print") {
        const std::string what = rest_of(in);
        if (what == "pieces")
            for (const std::string& piece : piece_lines())
                print_line(piece);
        else if (what.empty())
            print_line(state_line());
        else
            bad_line(line, "print or print pieces");
        return false;
    }
    if (cmd == "frames") {
        const std::string what = rest_of(in);
        if (what != "on" && what != "off")
            bad_line(line, "frames on or frames off");
        platform::sim_set_drawing(what == "on");
        return false;
    }
    if (cmd == "memory") {
        const platform::memory_use use = platform::process_memory();
        std::printf("rss_kb=%ld peak_kb=%ld\n", use.resident_kb, use.peak_kb);
        std::fflush(stdout);
        return false;
    }
    if (cmd == "expect") {
        std::string name;
        in >> name;
        const std::string wanted = rest_of(in);
        std::string actual;
        if (!state_value(name, actual))
            bad_line(line, "unknown state '" + name + "'");
        // Compared as text, not as numbers: 05 does not match 5.
        if (actual != wanted) {
            std::fprintf(stderr, "lhdemo-sim: line %d: expected %s \"%s\", found \"%s\"\n", line.number, name.c_str(),
                         wanted.c_str(), actual.c_str());
            throw script_exit{1};
        }
        return false;
    }
    bad_line(line, "unknown command");
}

}  // namespace

void run_script_as_input(std::unique_ptr<std::istream> script)
{
    // Shared because the lambda must keep its place in the script between calls, and one that held
    // the unique_ptr itself could not be copied.
    auto run = std::make_shared<script_run>();
    run->in = std::move(script);
    platform::sim_set_input_source([run] {
        script_line line;
        while (next_line(*run, line))
            if (run_command(line))
                return;
        // With no lines left there is no input to give, so the throw leaves the game's loop
        // instead of returning.
        throw script_exit{0};
    });
}
