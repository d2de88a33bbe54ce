/*
 * Holds a folder by keeping a lock file open with an exclusive flock on it. fd_ is -1 while
 * nothing is held; the moves hand the descriptor over and leave -1 behind, so one object at a time
 * gives the lock up.
 */
#include "platform/storage/folder_lock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zx {

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

std::optional<std::string> FolderLock::acquire(const std::filesystem::path& folder) {
    // flock ties a lock to one opening of the file, so a second opening in this same process would
    // be refused. An earlier hold therefore goes first, and stays gone if this call fails.
    release();
    const std::filesystem::path file = folder / "zorbix2.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return fmt::format("Cannot make the lock file {}: {}", file.string(), std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return fmt::format("Zorbix 2 is already running with the data folder {}",
                               folder.string());
        return fmt::format("Cannot lock the data folder {}: {}", folder.string(),
                           std::strerror(err));
    }
    fd_ = fd;
    return std::nullopt;
}

void FolderLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace zx
