// One running game per data folder: an advisory lock on a lock file in the folder,
// held while the object lives and let go by the system when the process ends,
// however it ends. Making the lock also proves the folder usable: it must be (or
// become) a folder this user can write in.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    // The lock, or null with `error` saying why: another process holds it, or the
    // folder cannot be made, is not a folder, or cannot be written.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

private:
    DataFolderLock(int fd, std::filesystem::path folder) : _fd(fd), _folder(std::move(folder)) {}
    int _fd;
    std::filesystem::path _folder;
};

}  // namespace engine
