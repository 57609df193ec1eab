#include "platform/display/frame_report.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace platform {

namespace {

// Read by the signal handler: lock-free atomics are safe to read there.
std::atomic<long> presented{0};
std::atomic<long> shown{0};
std::atomic<const char*> way{""};

// Decimal digits of a non-negative number at the end of the buffer; returns where they start.
char* digits(long n, char* end)
{
    char* p = end;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && p > end - 20);
    return p;
}

void append(char*& at, const char* from, const char* to)
{
    while (from < to)
        *at++ = *from++;
}

void append(char*& at, const char* text)
{
    while (*text)
        *at++ = *text++;
}

// Only write(2) and plain stores: nothing that may not run inside a signal handler.
void on_signal(int)
{
    char line[160];
    char number[24];
    char* at = line;
    char* const number_end = number + sizeof number;
    append(at, "frames presented ");
    append(at, digits(presented.load(), number_end), number_end);
    append(at, " shown ");
    append(at, digits(shown.load(), number_end), number_end);
    const char* name = way.load();
    if (*name) {
        append(at, " way ");
        for (int i = 0; name[i] && i < 40; ++i)
            *at++ = name[i];
    }
    *at++ = '\n';
    ssize_t ignored = write(STDERR_FILENO, line, static_cast<size_t>(at - line));
    (void)ignored;
}

}  // namespace

void count_frame(bool was_shown)
{
    presented.fetch_add(1, std::memory_order_relaxed);
    if (was_shown)
        shown.fetch_add(1, std::memory_order_relaxed);
}

void count_way(const char* name) { way.store(name ? name : ""); }

void report_frames_on_signal()
{
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace platform
