/*
 * Selects the matching jobs, lets worker threads draw them from a shared counter, and compares the
 * files each job reported with its list in both directions. A failing job ends only its own
 * worker; the others go on with the remaining jobs. Once all threads have been joined, the stored
 * exception of the lowest-numbered worker is rethrown.
 */
#include "run.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "files/written.h"
#include "manifest.h"

namespace {

// Runs one job and compares what it wrote with what the manifest says it makes.
void run_job(const content_job& job, const std::filesystem::path& out)
{
    std::set<std::string> wrote;
    {
        // The record must be made on the thread that runs the job, since reports go to the current
        // thread's list. Paths are copied out as strings before it ends.
        written_files record;
        job.make(out);
        for (const std::filesystem::path& file : record.files())
            wrote.insert(file.lexically_relative(out).generic_string());
    }
    const std::set<std::string> listed(job.outputs.begin(), job.outputs.end());
    for (const std::string& file : wrote)
        if (!listed.count(file))
            throw std::runtime_error(std::string(job.name) + " wrote " + file + ", which the manifest does not list");
    for (const std::string& file : listed)
        if (!wrote.count(file))
            throw std::runtime_error(std::string(job.name) + " did not write " + file + ", which the manifest lists");
}

}  // namespace

int run_jobs(const std::filesystem::path& out, const std::string& pattern)
{
    std::vector<const content_job*> chosen;
    for (const content_job& job : content_manifest())
        if (job_matches(job, pattern))
            chosen.push_back(&job);
    // The jobs share nothing but the font lock, so they run side by side, each on one thread.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1,
                                              std::max<size_t>(chosen.size(), 1));
    // Each next++ hands out a different index, so no job runs twice.
    std::atomic<size_t> next{0};
    // One slot per worker, sized before the threads start, so storing an error needs no lock.
    std::vector<std::exception_ptr> errors(workers);
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            // An exception that left the thread's function would end the program.
            try {
                for (size_t i = next++; i < chosen.size() && !errors[w]; i = next++)
                    run_job(*chosen[i], out);
            } catch (...) {
                errors[w] = std::current_exception();
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
    return static_cast<int>(chosen.size());
}
