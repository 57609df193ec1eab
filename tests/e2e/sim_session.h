#pragma once
#include <map>
#include <string>
#include <vector>

// lhdemo-sim reading its commands from a pipe as they are written, so a test can read what the
// game prints and decide what to do next.
class sim_session {
public:
    // Starts the driver on the content pack with its saves in save_dir; standard error goes to
    // save_dir + "session.err".
    sim_session(const std::string& save_dir, const std::vector<std::string>& extra_args = {});
    ~sim_session();
    sim_session(const sim_session&) = delete;
    sim_session& operator=(const sim_session&) = delete;

    void send(const std::string& command);
    void move(int x, int y);
    // The pointer to (x, y) and a press of the button there.
    void click(int x, int y, const std::string& button = "left");
    void wait(int ms);
    // The next line the driver printed, without its line end; empty once it has ended (or when
    // it has said nothing for a minute).
    std::string read_line();
    // `print`, as name → value.
    std::map<std::string, std::string> state();
    // The lines of `print pieces`, each as name → value.
    std::vector<std::map<std::string, std::string>> pieces();
    // Ends the input and waits for the driver: its exit status (-1 when it did not exit).
    int finish();
    // Kills the driver at once (SIGKILL), as a crash or the system would, and waits for it.
    void kill_now();
    std::string errors() const;

private:
    int pid_ = -1;
    int to_sim_ = -1;
    int from_sim_ = -1;
    std::string buffered_;
    std::string err_path_;
};

// "a=1 b=two status=\"a b\"" as name → value (a quoted value keeps its blanks, loses its quotes).
std::map<std::string, std::string> parse_fields(const std::string& line);
