#include "platform/system/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// The open lock file; -1 while none is held. Closing it lets go of the lock.
int held_fd = -1;

}  // namespace

lock_outcome lock_save_folder(const std::string& path)
{
    unlock_save_folder();
    // Read-only is enough to lock; non-blocking, so that a pipe put at the name cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == ELOOP ? lock_outcome::refused : lock_outcome::no_folder;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return lock_outcome::refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? lock_outcome::busy : lock_outcome::no_folder;
    }
    held_fd = fd;
    return lock_outcome::held;
}

void unlock_save_folder()
{
    if (held_fd >= 0)
        ::close(held_fd);
    held_fd = -1;
}

}  // namespace platform
