/*
 * Takes an exclusive flock on one file in the data folder and hands back an object whose open
 * descriptor is the lock. Acquire makes the folder if needed, opens the file, locks it without
 * waiting, then writes its process id there. A second process that fails to lock reads that id for
 * its message. Each null return comes with `error` filled.
 */
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        error = "the data folder " + folder.string() + " cannot be used: " +
                (fs::exists(folder) ? std::string("it is not a folder")
                 : ec               ? ec.message()
                                    : std::string("it cannot be made"));
        return nullptr;
    }
    const fs::path file = folder / kFileName;
    // No O_TRUNC: a process that loses the race must still find the holder's id in the file.
    // O_CLOEXEC matters because a program started from this one would inherit the descriptor and
    // keep the lock after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "the data folder " + folder.string() + " cannot be used: " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since pread and close may overwrite errno.
        int err = errno;
        char buffer[32] = {};
        ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
        std::string holder = n > 0 ? std::string(buffer, size_t(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        ::close(fd);
        if (err == EWOULDBLOCK)
            error = "another instance of the game" + (holder.empty() ? "" : " (process " + holder + ")") +
                    " is using the data folder " + folder.string();
        else
            error = "the data folder " + folder.string() + " cannot be locked: " + std::strerror(err);
        return nullptr;
    }
    // The holder's process id, for the message a second instance shows.
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held; without this, "99" written over "12345" would leave
    // stray digits behind.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
        error = "the data folder " + folder.string() + " cannot be written: " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd, folder));
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd);  // closing the last descriptor lets the lock go
}

}  // namespace engine
