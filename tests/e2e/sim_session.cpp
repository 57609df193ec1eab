/*
 * Starts the driver as a child process and talks to it over two pipes, with its standard error in
 * a file. Commands go out a line at a time, and answers come back through one buffer that
 * read_line() empties in order, so state() and pieces() need earlier answers to have been read
 * first. finish() ends the input and collects the exit status.
 */
#include "sim_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

// Each poll starts this time afresh, so it limits a silence and not the length of a whole answer.
constexpr int answer_timeout_ms = 60000;

// write() may take only part of the text, so the rest follows from `done`; a pipe that has lost
// its reader ends the loop quietly.
void write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

sim_session::sim_session(const std::string& save_dir, const std::vector<std::string>& extra_args)
    : err_path_(save_dir + "session.err")
{
    // A driver that has ended must not end the test with it.
    ::signal(SIGPIPE, SIG_IGN);
    int in_pipe[2], out_pipe[2];
    if (::pipe2(in_pipe, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> args = {LHDEMO_SIM, "--data", LHDEMO_GAME_DIR "/", "--save", save_dir};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    args.push_back("-");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change from here until the spawn.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, LHDEMO_SIM, &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    // The child has its own copies of the two ends closed here. Were the parent to keep
    // out_pipe[1], read() would never report the end of the output once the driver has gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    to_sim_ = in_pipe[1];
    from_sim_ = out_pipe[0];
}

sim_session::~sim_session()
{
    if (pid_ > 0 && finish() == -1)
        ::kill(pid_, SIGKILL);
    if (from_sim_ >= 0)
        ::close(from_sim_);
}

void sim_session::send(const std::string& command)
{
    if (to_sim_ >= 0)
        write_all(to_sim_, command + "\n");
}

void sim_session::move(int x, int y) { send("move " + std::to_string(x) + " " + std::to_string(y)); }

void sim_session::click(int x, int y, const std::string& button)
{
    move(x, y);
    send("click " + button);
}

void sim_session::wait(int ms) { send("wait " + std::to_string(ms)); }

std::string sim_session::read_line()
{
    for (;;) {
        // One read may bring several lines or half of one: after "a=1\nb=" this gives "a=1" and
        // keeps "b=" for the next call.
        const size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        // A driver that stops answering fails the test instead of hanging it.
        pollfd ready{from_sim_, POLLIN, 0};
        if (from_sim_ < 0 || ::poll(&ready, 1, answer_timeout_ms) <= 0)
            return "";
        char chunk[4096];
        const ssize_t n = ::read(from_sim_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::string rest;
            rest.swap(buffered_);
            return rest;
        }
        buffered_.append(chunk, static_cast<size_t>(n));
    }
}

std::map<std::string, std::string> sim_session::state()
{
    send("print");
    return parse_fields(read_line());
}

std::vector<std::map<std::string, std::string>> sim_session::pieces()
{
    // A print after the pieces marks where their lines end.
    send("print pieces");
    send("print");
    std::vector<std::map<std::string, std::string>> lines;
    for (std::string line = read_line(); line.rfind("piece=", 0) == 0; line = read_line())
        lines.push_back(parse_fields(line));
    // The loop has also taken the line of the closing print, so the next state() reads its own
    // answer.
    return lines;
}

int sim_session::finish()
{
    // The closed pipe is the driver's end of input; waiting for its exit before that could leave
    // both sides waiting for each other.
    if (to_sim_ >= 0) {
        ::close(to_sim_);
        to_sim_ = -1;
    }
    if (pid_ <= 0)
        return -1;
    int raw = 0;
    const pid_t done = ::waitpid(pid_, &raw, 0);
    pid_ = -1;
    return done > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

void sim_session::kill_now()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // With no pid left, a later finish() returns -1 and does not wait for a process already
    // collected.
    pid_ = -1;
}

std::string sim_session::errors() const
{
    std::ifstream in(err_path_);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> parse_fields(const std::string& line)
{
    std::map<std::string, std::string> fields;
    size_t at = 0;
    while (at < line.size()) {
        const size_t eq = line.find('=', at);
        if (eq == std::string::npos)
            break;
        const std::string name = line.substr(at, eq - at);
        size_t end = 0;
        std::string value;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            // A quote ends the value only with a blank after it. The last value of a line has
            // none: status="a b" is 12 characters long, so end becomes 11, the closing quote, and
            // three characters are taken from index 8.
            end = line.find("\" ", eq + 2);
            if (end == std::string::npos)
                end = line.size() - 1;
            value = line.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            end = line.find(' ', eq + 1);
            if (end == std::string::npos)
                end = line.size();
            value = line.substr(eq + 1, end - eq - 1);
        }
        fields[name] = value;
        at = end + 1;
    }
    return fields;
}
