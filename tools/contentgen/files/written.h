#pragma once
#include <filesystem>
#include <vector>

// Every writer of the generator reports the file it has written, so the manifest can be held to
// what each of its jobs really makes. Reports go to the list of the job running on this thread.
void note_written(const std::filesystem::path& file);

// Collects the reports of this thread while it lives.
class written_files {
public:
    written_files();
    ~written_files();
    written_files(const written_files&) = delete;
    written_files& operator=(const written_files&) = delete;
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    friend void note_written(const std::filesystem::path& file);
    std::vector<std::filesystem::path> files_;
    written_files* outer_;
};
