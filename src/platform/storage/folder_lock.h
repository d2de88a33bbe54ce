// An exclusive hold on a data folder, so that a second copy of the game cannot share it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zx {

/// Holds an advisory lock on a file in the folder for as long as it lives. The system drops the
/// lock when the process ends in any way, so a crash never leaves the folder locked.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Takes the lock; on failure returns a one-line reason (another instance holds it, or the
    /// lock file cannot be made).
    std::optional<std::string> acquire(const std::filesystem::path& folder);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace zx
