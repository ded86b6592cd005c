/*
 * Keeps saved envelopes as enciphered files: a main file, a backup and a copy file that exists
 * while a write is under way. Reading tries the main file, then the backup, then a built-in
 * resource, and puts the result in fileCache. Writing runs in three steps: PrepareWrite turns the
 * live record into bytes, WritePrepared enciphers them, checks the copy file and renames it over
 * the main file, and FinishPreparedWrite carries a changed check field back to the record. A main
 * file that did not read is marked by name, and the next write keeps it aside before replacing it.
 */
#include "framework/FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>

#include "engine/core/AppIdentity.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/services/Base64.h"
#include "engine/services/DesCipher.h"
#include "engine/services/NrbfFormat.h"
#include "engine/services/RegisterRecord.h"

#ifndef VORLANE_SAVE_KEY
#error "VORLANE_SAVE_KEY (the save files' DES key) comes from the build configuration"
#endif
#ifndef VORLANE_SAVE_IV
#error "VORLANE_SAVE_IV (the save files' DES initialisation vector) comes from the build configuration"
#endif

namespace fs = std::filesystem;
using engine::Log;

namespace QXPackage {
namespace {

// Larger files are not read: no save of this game comes near it.
constexpr uintmax_t kMaxFileBytes = 32u << 20;

struct CipherSettings {
    // Guards the fields below. It is not recursive, so a method that holds it must not call
    // another one that takes it.
    std::mutex mutex;
    std::string key = VORLANE_SAVE_KEY;
    std::string iv = VORLANE_SAVE_IV;
    std::string fallback;
    bool fallbackAllowed = true;
};

CipherSettings& Settings() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static CipherSettings s;
    return s;
}

// Names whose main file did not read; a worker's write clears its mark.
struct DamagedNames {
    // Guards the set, since reading marks a name and a write that may run on a worker clears it.
    std::mutex mutex;
    std::set<std::string> names;
};

DamagedNames& Damaged() {
    static DamagedNames d;
    return d;
}

// A write stopped by the test hook, as a crash would stop it: its files stay as they are.
class StoppedWrite : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

// What stands at a path, for messages about a save path that is not a file.
std::string Describe(const fs::path& path) {
    std::error_code ec;
    // The link itself is looked at first, not its target, so that a link can be named as one in
    // the message.
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return path.string() + " does not exist";
    if (fs::is_directory(st)) return path.string() + " is a folder, not a save file";
    if (fs::is_symlink(st)) {
        // Here the link is followed, to tell a dangling link from one that leads to a folder or a
        // device.
        fs::file_status target = fs::status(path, ec);
        if (ec || !fs::exists(target)) return path.string() + " is a link to nothing";
        if (!fs::is_regular_file(target)) return path.string() + " is a link to something that is not a file";
        return path.string() + " is a link";
    }
    if (fs::is_fifo(st)) return path.string() + " is a named pipe, not a save file";
    if (fs::is_socket(st)) return path.string() + " is a socket, not a save file";
    if (fs::is_block_file(st) || fs::is_character_file(st))
        return path.string() + " is a device, not a save file";
    if (!fs::is_regular_file(st)) return path.string() + " is not a regular file";
    return path.string() + " is a file";
}

// DES takes a key and an initialisation vector of 8 bytes each. Characters above 0x7F are refused,
// as they could take more than one byte, and so is the zero character.
bool IsEightAscii(const std::string& text) {
    if (text.size() != 8) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x7F || c == '\0') return false;
    return true;
}

// The folder for saves when the ordinary one cannot be used: under XDG_DATA_HOME, else under
// .local/share in HOME, else under .local/share in the temporary directory. A variable that is set
// but empty counts as not set.
std::string DefaultFallback() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string& folder = engine::AppIdentity::Current().folderName;
    if (xdg && *xdg) return (fs::path(xdg) / folder).string();
    const char* home = std::getenv("HOME");
    fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    return (base / ".local/share" / folder).string();
}

fs::path MainPath(const fs::path& dir, const std::string& name) {
    return dir / (name + std::string(FileManager::fileExtString));
}
// The copy stands in the same directory as the main file because rename() cannot move a file
// across file systems.
fs::path CopyPath(const fs::path& dir, const std::string& name) {
    return dir / (name + "_copy" + std::string(FileManager::fileExtString));
}
fs::path BackupPath(const fs::path& dir, const std::string& name) {
    return dir / (name + "_backup" + std::string(FileManager::fileExtString));
}

engine::DateTime Now() {
    engine::DateTime now = engine::WallClock::Now();
    now.kind = engine::DateTimeKind::Local;
    return now;
}

// Opens, writes everything, flushes to the disk and closes; raises on any failure.
// A stop hook may cut the write after half of the bytes, as a crash would.
void WriteDurably(const fs::path& path, std::span<const uint8_t> bytes, bool allowHalfStop) {
    // O_TRUNC empties an existing file at once, so the path holds no complete content until the
    // end of this function. Mode 0600 lets only the owner read and write a newly created file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SaveFileError("cannot open " + path.string() + ": " + std::strerror(errno));
    size_t limit = bytes.size();
    bool stopped = false;
    if (allowHalfStop && FileManager::stopHook &&
        !FileManager::stopHook(FileManager::WriteStep::CopyHalfWritten)) {
        // 1,001 bytes are cut to 500, which leaves a file that is there but incomplete.
        limit = bytes.size() / 2;
        stopped = true;
    }
    size_t done = 0;
    while (done < limit) {
        // write() may take fewer bytes than it was offered, so the loop goes on from where the
        // last call ended.
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written; the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            // Saved first, because close() may change errno before the message is built.
            int err = errno;
            ::close(fd);
            throw SaveFileError("cannot write " + path.string() + ": " + std::strerror(err));
        }
        done += size_t(n);
    }
    // No flush for a stopped write: the half file is left as it is, and the exception's own type
    // tells the caller not to clean up.
    if (stopped) {
        ::close(fd);
        throw StoppedWrite("stopped while writing " + path.string());
    }
    // The bytes must be on the disk before the caller renames the file; otherwise a power cut
    // could leave the main name on a file with missing content.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        throw SaveFileError("cannot flush " + path.string() + ": " + std::strerror(err));
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) throw SaveFileError("cannot close " + path.string() + ": " + std::strerror(errno));
}

// Makes a rename in the directory durable; a failure here loses nothing already renamed.
void SyncDirectory(const fs::path& dir) {
    // A rename changes the directory's entries, not the file, so the directory needs an fsync of
    // its own.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Raises StoppedWrite when the test hook stops the write at this step.
void StopAt(FileManager::WriteStep step, const char* what) {
    // The hook returns true to go on and false to stop; without a hook nothing stops.
    if (FileManager::stopHook && !FileManager::stopHook(step)) throw StoppedWrite(what);
}

// A free name beside the main file for a main file that did not read.
fs::path AsideName(const fs::path& dir, const std::string& name) {
    // The name carries the local time to the second. A second file within the same second gets
    // "-1", the next "-2".
    engine::DateTime now = Now();
    std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                    now.Hour(), now.Minute(), now.Second());
    for (int i = 0;; ++i) {
        std::string suffix = i == 0 ? stamp : stamp + "-" + std::to_string(i);
        fs::path p = dir / (name + "_damaged_" + suffix + std::string(FileManager::fileExtString));
        std::error_code ec;
        // An error while looking counts as a taken name. The limit below ends the loop if that
        // error stays.
        if (!fs::exists(p, ec) && !ec) return p;
        if (i > 1000) throw SaveFileError("no free name to keep the damaged save aside");
    }
}

// Whether the file deciphers and deserialises as an envelope.
bool ReadsBack(const fs::path& path) {
    try {
        // This is the reader's own path, so a file passes only if a later start could decipher and
        // deserialise it too. The envelope read here is dropped.
        return FileManager::DecryptAndDeserialize<FileData>(path) != nullptr;
    } catch (const std::exception& e) {
        Log::Warning(std::string("read-back check: ") + e.what());
        return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- settings

const std::string& FileManager::encryptKey1() {
    return Settings().key;
}
const std::string& FileManager::encryptKey2() {
    return Settings().iv;
}

bool FileManager::SetCipherSettings(std::string key, std::string iv) {
    // Both values are checked before either is stored, so a refused pair leaves the old one whole.
    // Files written under one pair need that same pair to be read.
    if (!IsEightAscii(key) || !IsEightAscii(iv)) {
        Log::Error("the save cipher settings must be 8 ASCII characters each; kept the current ones");
        return false;
    }
    std::lock_guard lock(Settings().mutex);
    Settings().key = std::move(key);
    Settings().iv = std::move(iv);
    return true;
}

// Goes back to the build's values; the fallback settings stay as they are.
void FileManager::ResetCipherSettings() {
    std::lock_guard lock(Settings().mutex);
    Settings().key = VORLANE_SAVE_KEY;
    Settings().iv = VORLANE_SAVE_IV;
}

std::string FileManager::fallbackPath() {
    std::lock_guard lock(Settings().mutex);
    // An empty setting means that none was chosen, and the environment decides.
    return Settings().fallback.empty() ? DefaultFallback() : Settings().fallback;
}

void FileManager::SetFallbackPath(std::string path) {
    std::lock_guard lock(Settings().mutex);
    Settings().fallback = std::move(path);
}

void FileManager::SetFallbackAllowed(bool allowed) {
    std::lock_guard lock(Settings().mutex);
    Settings().fallbackAllowed = allowed;
}

// Forgets cached envelopes, the cached path, damage marks and the test hook. Files on the disk,
// the cipher settings and the fallback settings are kept, so the next read starts from the files.
void FileManager::ResetState() {
    fileCache.clear();
    interalPathCache.clear();
    {
        std::lock_guard lock(Damaged().mutex);
        Damaged().names.clear();
    }
    stopHook = nullptr;
}

bool FileManager::IsDamaged(const std::string& name) {
    std::lock_guard lock(Damaged().mutex);
    return Damaged().names.count(name) > 0;
}

void FileManager::SetDamaged(const std::string& name, bool damaged) {
    std::lock_guard lock(Damaged().mutex);
    if (damaged)
        Damaged().names.insert(name);
    else
        Damaged().names.erase(name);
}

// The name becomes part of a file name, so a separator or ".." would lead out of the save
// directory, and a zero character would end the path early in the system calls. The length limit
// leaves room for suffixes such as "_damaged_" with its time stamp.
bool FileManager::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// ---------------------------------------------------------------- the directory

std::string FileManager::internalPath() {
    // A filled cache wins and skips the checks below; with an empty one each call works out the
    // directory again.
    if (!interalPathCache.empty()) return interalPathCache;
    // Called before the lock below is taken, because fallbackPath locks the same mutex and would
    // otherwise wait for itself.
    std::string fallback = fallbackPath();
    bool fallbackAllowed;
    {
        std::lock_guard lock(Settings().mutex);
        fallbackAllowed = Settings().fallbackAllowed;
    }
    try {
        fs::path dir = engine::Paths::DataDir();
        if (dir.empty() && fallbackAllowed) {
            Log::Warning("Using fallback path");
            return fallback;
        }
        if (dir.empty()) throw SaveFileError("no files directory is set");
        // This form throws when the directory cannot be made, which leads to the catch below and
        // its choice of fallback.
        fs::create_directories(dir);
        if (!fs::is_directory(dir)) throw SaveFileError(dir.string() + " is not a directory");
        Log::Info("Got internal path: " + dir.string());
        return dir.string();
    } catch (const std::exception& e) {
        Log::Error(e.what());
        if (!fallbackAllowed) {
            Log::Error("the files directory cannot be used; nothing is read from or saved to it");
            // The empty string is the sign for "no directory"; the reading and writing methods
            // test for it before they build paths, which would otherwise be relative to the
            // working directory.
            return {};
        }
        Log::Warning("Using fallback path");
        std::error_code ec;
        // An error is ignored here; it shows when a file in the folder is opened.
        fs::create_directories(fallback, ec);
        return fallback;
    }
}

// ---------------------------------------------------------------- low level

std::vector<uint8_t> FileManager::Encipher(std::span<const uint8_t> plain) {
    std::string key, iv;
    {
        // Key and vector are copied together under the lock, so they belong to the same pair, and
        // the ciphering itself runs without holding up other threads.
        std::lock_guard lock(Settings().mutex);
        key = Settings().key;
        iv = Settings().iv;
    }
    engine::DesCipher des(key, iv);
    std::vector<uint8_t> out;
    if (!des.Encrypt(plain, out)) throw SaveFileError("the save cipher settings are not usable");
    return out;
}

// The reverse of Encipher, with the settings in force now. Failure raises an error, which
// ReadWithFallbacks takes as the reason to go on to its next source.
std::vector<uint8_t> FileManager::Decipher(std::span<const uint8_t> cipher) {
    std::string key, iv;
    {
        std::lock_guard lock(Settings().mutex);
        key = Settings().key;
        iv = Settings().iv;
    }
    engine::DesCipher des(key, iv);
    std::vector<uint8_t> out;
    if (!des.Decrypt(cipher, out))
        throw SaveFileError("the data does not decipher (damaged, cut short or foreign)");
    return out;
}

std::vector<uint8_t> FileManager::ReadFileBytes(const fs::path& path) {
    std::error_code ec;
    // Checked before opening, because opening a named pipe would wait for a writer. The test
    // follows links, so a link to a save file is accepted.
    if (!fs::is_regular_file(path, ec)) throw SaveFileError(Describe(path));
    uintmax_t size = fs::file_size(path, ec);
    if (ec) throw SaveFileError("cannot size " + path.string() + ": " + ec.message());
    // Tested before the buffer is made, so that a huge file costs no memory.
    if (size > kMaxFileBytes) throw SaveFileError(path.string() + " is too large to be a save");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SaveFileError("cannot open " + path.string());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A file that became shorter after it was sized gives too few bytes and fails here. An empty
    // file gives an empty list.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        throw SaveFileError("cannot read " + path.string());
    return bytes;
}

// Writes straight onto the path and does not offer the half-way stop to the test hook. The main
// save file is replaced through WritePrepared instead.
void FileManager::WriteFileBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    WriteDurably(path, bytes, false);
}

std::vector<uint8_t> FileManager::ReadResourceBytes(const std::string& name) {
    auto bytes = engine::Resources::LoadBytes(name);
    if (!bytes) throw SaveFileError("there is no resource " + name);
    if (bytes->size() > kMaxFileBytes) throw SaveFileError("the resource " + name + " is too large");
    // Moved out of the optional, so the resource's bytes are not copied a second time.
    return std::move(*bytes);
}

std::string FileManager::ToBase64(std::span<const uint8_t> bytes) {
    return engine::Base64::Encode(bytes);
}

std::vector<uint8_t> FileManager::FromBase64(const std::string& text) {
    std::vector<uint8_t> out;
    if (!engine::Base64::Decode(text, out)) throw SaveFileError("the text is not Base64");
    return out;
}

// The cached envelope as enciphered bytes, with the present moment as its write time. No file is
// written here, although the log names the path. Returns nothing when the name is not cached or
// when serialising or enciphering fails.
std::optional<std::vector<uint8_t>> FileManager::ObjectToByteArray(const std::string& name) {
    auto it = fileCache.find(name);
    if (it == fileCache.end() || !it->second) return std::nullopt;
    try {
        it->second->writeTime = Now();
        Log::Info("write + " + name);
        Log::Info("write : " + internalPath() + "/" + name + std::string(fileExtString));
        return Encipher(SerializeGraph(it->second));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error("!!! object to array failed!");
        return std::nullopt;
    }
}

// Takes enciphered bytes such as ObjectToByteArray gives. It raises an error rather than returning
// null, and the cache is not touched.
std::shared_ptr<FileData> FileManager::FromString(std::span<const uint8_t> bytes) {
    auto data = DeserializeGraph<FileData>(Decipher(bytes));
    if (!data) throw SaveFileError("the bytes hold no envelope");
    return data;
}

// ---------------------------------------------------------------- reading

std::shared_ptr<FileData> FileManager::ReadFileDataFromInternalPath(const std::string& name,
                                                                    bool openSucceedAndMakeBackup) {
    return ReadWithFallbacks(name, openSucceedAndMakeBackup, nullptr);
}

// Each source must decipher, deserialise and pass `accept`, if there is one, before it is taken; a
// failure moves on to the next source. Returns null when the name is refused or all three sources
// fail, and then a cached envelope stays in place.
std::shared_ptr<FileData> FileManager::ReadWithFallbacks(const std::string& name, bool makeBackup,
                                                         const Accept& accept) {
    Log::Info("읽기 : " + name);
    if (!IsPlainName(name)) {
        Log::Error("not a save file name: " + name);
        return nullptr;
    }
    // One source: the envelope, or an error naming what failed.
    auto take = [&](const char* source, auto&& read) -> std::shared_ptr<FileData> {
        std::shared_ptr<FileData> data;
        try {
            data = read();
        } catch (const std::exception& e) {
            // The source's name is put in front, so that the log tells which of the three attempts
            // failed.
            throw SaveFileError(std::string(source) + ": " + e.what());
        }
        if (!data) throw SaveFileError(std::string(source) + " holds nothing");
        std::string why;
        // A refusal by `accept` counts like an unreadable file, with its text as the reason.
        if (accept && !accept(*data, why)) throw SaveFileError(std::string(source) + ": " + why);
        return data;
    };
    const fs::path dir = internalPath();
    const fs::path main = MainPath(dir, name);
    std::shared_ptr<FileData> data;
    std::string source;
    // Tells a main file that failed from a backup copy that failed, since both end in the same
    // catch; only the first marks the name as damaged.
    bool mainRead = false;
    try {
        if (dir.empty()) throw SaveFileError("there is no usable files directory");
        data = take("the main file", [&] { return DecryptAndDeserialize<FileData>(main); });
        mainRead = true;
        // Made only from an envelope that was read and accepted, so a bad main file does not
        // overwrite the backup.
        if (makeBackup) EncryptAndSerialize(BackupPath(dir, name), data);
        source = "main file";
    } catch (const std::exception& mainError) {
        // A main file that is there but does not read is kept aside by the next save.
        std::error_code ec;
        // A missing main file, as on a first start, is not marked. The link itself is tested, so a
        // link to nothing is marked, and so is a file that `accept` refused.
        if (!mainRead && !dir.empty() && fs::exists(fs::symlink_status(main, ec))) SetDamaged(name, true);
        // When only the backup copy failed, the read goes on as if the main file had failed.
        data.reset();
        Log::Warning(name + ": " + mainError.what());
        Log::Warning("!!!! (0) load faile. try load backupFile");
        try {
            // Without a directory the backup is skipped and the built-in default is tried next.
            if (dir.empty()) throw SaveFileError("there is no usable files directory");
            const fs::path backup = BackupPath(dir, name);
            Log::Info(" load :" + backup.string());
            std::error_code ec;
            bool exists = fs::exists(backup, ec);
            Log::Info(std::string(" file Exit : ") + (exists ? "True" : "False"));
            if (!exists) throw SaveFileError("the backup file does not exist");
            uintmax_t length = fs::file_size(backup, ec);
            if (ec) throw SaveFileError("cannot size the backup file: " + ec.message());
            Log::Info(" file Length : " + std::to_string(length));
            data = take("the backup file", [&] { return DecryptAndDeserialize<FileData>(backup); });
            source = "backup file";
        } catch (const std::exception& backupError) {
            Log::Warning(name + ": " + backupError.what());
            Log::Warning("!!!! (1) load backup is failed. try original file in resources");
            try {
                std::string resource = std::string(resourceFileDataPath) + name;
                data = take("the built-in default",
                            [&] { return DecryptAndDeserializeFromTextAsset<FileData>(resource); });
                source = "built-in default " + resource;
            } catch (const std::exception& resourceError) {
                Log::Error(name + ": " + resourceError.what());
                Log::Error("!!!! (2) load original resource is failed.");
                return nullptr;
            }
        }
    }
    data->readTime = Now();
    // Cached whichever source it came from, so writing the cache after a fallback makes the backup
    // or the built-in default the new main file.
    fileCache[name] = data;
    Log::Info("load " + name + "  in file");
    Log::Info(name + " was read from the " + source);
    return data;
}

// A hit returns the cached record itself, not a copy, so changes to it are seen by its other
// holders. On a hit no backup is made, whatever the flag says.
std::shared_ptr<FileData> FileManager::ReadFileDataFromInternalPathOrCache(const std::string& name,
                                                                           bool openSucceedAndMakeBackup) {
    if (auto it = fileCache.find(name); it != fileCache.end() && it->second) {
        Log::Info("load " + name + " in cache");
        return it->second;
    }
    return ReadFileDataFromInternalPath(name, openSucceedAndMakeBackup);
}

// Tries the sources in the order of ReadWithFallbacks, but only looks: it makes no backup, marks
// no damage, sets no read time and leaves the cache alone. Errors just lead to the next source.
std::shared_ptr<FileData> FileManager::FirstReadable(const std::string& name) {
    if (!IsPlainName(name)) return nullptr;
    const fs::path dir = internalPath();
    for (const fs::path& p : {MainPath(dir, name), BackupPath(dir, name)}) {
        if (dir.empty()) break;
        try {
            if (auto data = DecryptAndDeserialize<FileData>(p)) return data;
        } catch (const std::exception&) {
        }
    }
    try {
        return DecryptAndDeserializeFromTextAsset<FileData>(std::string(resourceFileDataPath) + name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Prefers the cached envelope but does not cache what it reads, so two calls without a cached one
// give two separate records.
std::shared_ptr<FileData> FileManager::GetFileData(const std::string& name) {
    if (auto it = fileCache.find(name); it != fileCache.end() && it->second) return it->second;
    return FirstReadable(name);
}

// Skips the cache: gives a separate record of what is stored, even while a changed envelope waits
// in the cache.
std::shared_ptr<FileData> FileManager::GetFileData2(const std::string& name) {
    return FirstReadable(name);
}

// For a file at any path: no name check, no backup, no built-in default and no caching. Null means
// that the file did not read.
std::shared_ptr<FileData> FileManager::ReadFileDataFromPath(const fs::path& path) {
    try {
        auto data = DecryptAndDeserialize<FileData>(path);
        if (!data) throw SaveFileError(path.string() + " holds nothing");
        data->readTime = Now();
        return data;
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        Log::Error("!!!!!! (0) read failed  <- check your storage");
        return nullptr;
    }
}

std::shared_ptr<FileData> FileManager::ReadFileDataFromResources(const std::string& name) {
    std::shared_ptr<FileData> data;
    try {
        data = DecryptAndDeserializeFromTextAsset<FileData>(std::string(resourceFileDataPath) + name);
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        Log::Error("!!!! no Resource data ");
        return nullptr;
    }
    if (!data) {
        Log::Error("!!!! no Resource data is broken?");
        return nullptr;
    }
    // Replaces a cached envelope, but only after the resource was read; on failure the old entry
    // stays.
    fileCache[name] = data;
    return data;
}

// ---------------------------------------------------------------- writing

std::string FileManager::NextCorrectField(const std::string& correctField) {
    // An empty field gives "c", "c" gives "cc", and so on up to 11 characters, after which it
    // starts again at "c". The result differs from the input in each case, which is what the retry
    // needs.
    if (correctField.empty() || correctField.size() > 10) return "c";
    return correctField + "c";
}

// Does the part of a write that needs the live record. The result holds its own bytes, directory
// and damage mark, so WritePrepared uses neither the record nor fileCache and the game may change
// the record meanwhile. Returns nothing when the name, the directory or the serialising fails.
std::optional<FileManager::PreparedWrite> FileManager::PrepareWrite(const std::string& name,
                                                                    FileData& fileData) {
    if (!IsPlainName(name)) {
        Log::Error("not a save file name: " + name);
        return std::nullopt;
    }
    PreparedWrite write;
    write.name = name;
    write.directory = internalPath();
    if (write.directory.empty()) {
        Log::Error(name + ": there is no usable files directory; the save is not written");
        return std::nullopt;
    }
    write.correctField = fileData.correctField;
    write.keepAsideMain = IsDamaged(name);
    // Set before serialising so that the bytes carry it; the record keeps the new time even if the
    // write then fails.
    fileData.writeTime = Now();
    try {
        // The envelope is serialised through a holder that shares the record, not a copy.
        std::shared_ptr<FileData> view(std::shared_ptr<FileData>{}, &fileData);
        // The holder owns nothing, so its end does not delete the caller's record.
        write.plain = SerializeGraph(view);
        // Never write what the reader would refuse: the save would be lost at the next start.
        const size_t limit = engine::NrbfLimits{}.maxInputBytes;
        if (write.plain.size() > limit)
            throw SaveFileError(
                fmt::format("the save has grown to {} bytes, more than the {} a save may hold; "
                            "it is not written",
                            write.plain.size(), limit));
    } catch (const std::exception& e) {
        Log::Error(name + ": " + e.what());
        Log::Error("!!!! (4) write is failed  <- check your storage (0)");
        return std::nullopt;
    }
    return write;
}

// The same for the cached envelope; a name without one is an error.
std::optional<FileManager::PreparedWrite> FileManager::PrepareCacheWrite(const std::string& name) {
    auto it = fileCache.find(name);
    if (it == fileCache.end() || !it->second) {
        Log::Error("!!!! (0) cache is not exist!");
        return std::nullopt;
    }
    return PrepareWrite(name, *it->second);
}

// Puts the prepared bytes in place without touching the main file until the copy file is complete
// and, if asked for, checked. Failures are logged and show as an outcome that is not ok; the
// outcome also tells whether the check field changed and which file was kept aside.
FileManager::WriteOutcome FileManager::WritePrepared(const PreparedWrite& write,
                                                     bool checkForWriteWasSucceed) {
    WriteOutcome outcome;
    outcome.correctField = write.correctField;
    const fs::path copy = CopyPath(write.directory, write.name);
    const fs::path main = MainPath(write.directory, write.name);
    // A write that fails leaves no copy file behind; one stopped as by a crash does.
    auto dropCopy = [&] {
        std::error_code ec;
        // Only an ordinary file is removed, and an error is ignored, so the clean-up does not hide
        // the failure that led to it.
        if (fs::is_regular_file(fs::symlink_status(copy, ec))) fs::remove(copy, ec);
    };
    try {
        WriteDurably(copy, Encipher(write.plain), true);
        StopAt(WriteStep::CopyWritten, "stopped after writing the copy file");
        if (checkForWriteWasSucceed && !ReadsBack(copy)) {
            Log::Error("!!!! (0) write is failed <- check after write phase");
            // Set before the second attempt, so the new check field reaches the record even if
            // that attempt fails as well.
            outcome.retried = true;
            outcome.correctField = NextCorrectField(write.correctField);
            try {
                // A private copy of the envelope with the new check field, built from the bytes.
                auto snapshot = DeserializeGraph<FileData>(write.plain);
                if (!snapshot) throw SaveFileError("the prepared envelope holds nothing");
                // An empty field becomes "c", so both the serialised and the enciphered bytes
                // differ from those that failed.
                snapshot->correctField = outcome.correctField;
                WriteDurably(copy, Encipher(SerializeGraph(snapshot)), false);
                StopAt(WriteStep::CopyRewritten, "stopped after writing the copy file again");
            } catch (const StoppedWrite& e) {
                // This catch must come before the general one, which would remove the copy file
                // that a simulated crash has to leave behind.
                Log::Error(write.name + ": " + e.what());
                Log::Error("!!!!! (2) write Error! - check your storage");
                return outcome;
            } catch (const std::exception& e) {
                Log::Error(write.name + ": " + e.what());
                Log::Error("!!!!! (2) write Error! - check your storage");
                dropCopy();
                return outcome;
            }
            // One retry is all: after a second failure the write gives up and the main file stays
            // as it was.
            if (!ReadsBack(copy)) {
                Log::Error("!!!! (1) write is failed <- check after write error recover phase");
                dropCopy();
                return outcome;
            }
        }
        StopAt(WriteStep::CopyChecked, "stopped after checking the copy file");
        Log::Info("write phase end");
        std::error_code ec;
        // A link to a save file counts as the file (the rename below replaces the link).
        const fs::file_status linkStatus = fs::symlink_status(main, ec);
        // A link to a folder or to nothing ends up as not regular here and takes the first branch
        // below; a link to a save file does not.
        const fs::file_status mainStatus = fs::is_symlink(linkStatus) ? fs::status(main, ec) : linkStatus;
        if (fs::exists(linkStatus) && !fs::is_regular_file(mainStatus)) {
            // A folder, link or special file where the save belongs: renamed out of the
            // way whole (never copied, never followed), so that the save can take its place.
            fs::path aside = AsideName(write.directory, write.name);
            Log::Warning(Describe(main) + "; it is moved aside to " + aside.filename().string());
            // From here until the last rename nothing stands under the main name; a stop in
            // between leaves the old entry under its aside name and the finished copy file.
            fs::rename(main, aside);
            outcome.keptAside = aside;
            StopAt(WriteStep::MainKeptAside, "stopped after moving the main path aside");
        } else if (write.keepAsideMain && fs::exists(linkStatus)) {
            // A second name for the damaged file; the main name stays until the rename below.
            fs::path aside = AsideName(write.directory, write.name);
            fs::create_hard_link(main, aside, ec);
            // For file systems without hard links. If copying fails too, the error ends the write
            // before the damaged file is replaced.
            if (ec) fs::copy_file(main, aside);
            outcome.keptAside = aside;
            Log::Warning("the unreadable " + main.filename().string() + " was kept as " +
                         aside.filename().string());
            StopAt(WriteStep::MainKeptAside, "stopped after keeping the main file aside");
        }
        // The last point to stop at: the new save is complete in the copy file but not yet under
        // the main name.
        StopAt(WriteStep::MainReplaced, "stopped before replacing the main file");
        // rename() replaces the main file in one step: a reader sees the old file or the new one.
        fs::rename(copy, main);
        SyncDirectory(write.directory);
        // Cleared only once the new file is in place, so a failed write leaves the mark for the
        // next one. A mark set after this write was prepared also stays, as this write kept
        // nothing aside for it.
        if (write.keepAsideMain) SetDamaged(write.name, false);
        outcome.ok = true;
    } catch (const StoppedWrite& e) {
        // No clean-up here: the files stay as the stop left them, for a test to start again from.
        Log::Error(write.name + ": " + e.what());
        Log::Error("!!!! (4) write is failed  <- check your storage (0)");
    } catch (const std::exception& e) {
        Log::Error(write.name + ": " + e.what());
        Log::Error("!!!! (4) write is failed  <- check your storage (0)");
        dropCopy();
    }
    return outcome;
}

// The last step, for the side that owns the record: it takes over the check field that the retry
// wrote, so that record and file agree. A null record is allowed and skipped.
void FileManager::FinishPreparedWrite(const PreparedWrite&, const WriteOutcome& outcome, FileData* fileData) {
    if (fileData && outcome.retried) fileData->correctField = outcome.correctField;
}

// Runs the three steps of a write one after the other on the calling thread. True means that the
// new file stands under the main name.
bool FileManager::WriteFileDataToInternalPath(const std::string& name,
                                              const std::shared_ptr<FileData>& fileData,
                                              bool checkForWriteWasSucceed, bool updateCache) {
    if (!fileData) {
        Log::Error("!!!! (3) fileData is not exist!");
        return false;
    }
    auto write = PrepareWrite(name, *fileData);
    if (!write) return false;
    WriteOutcome outcome = WritePrepared(*write, checkForWriteWasSucceed);
    FinishPreparedWrite(*write, outcome, fileData.get());
    // Only a successful write changes the cache, so after a failure it still holds what it held
    // before.
    if (outcome.ok && updateCache) fileCache[name] = fileData;
    return outcome.ok;
}

bool FileManager::WriteCacheToInternalPath(const std::string& name, bool checkForWriteWasSucceed,
                                           bool updateCache) {
    auto it = fileCache.find(name);
    if (it == fileCache.end() || !it->second) {
        Log::Error("!!!! (0) cache is not exist!");
        return false;
    }
    // A reference of its own keeps the envelope alive, whatever happens to the cache entry during
    // the write.
    std::shared_ptr<FileData> data = it->second;
    return WriteFileDataToInternalPath(name, data, checkForWriteWasSucceed, updateCache);
}

// Writes to the given path itself, without the retry, the aside file or the damage mark of
// WritePrepared. Nothing is caught here, so an error raised while writing reaches the caller.
void FileManager::WriteFileDataToPath(const fs::path& path, FileData& fileData) {
    Log::Info("저장하기 : " + path.string());
    fileData.writeTime = Now();
    std::shared_ptr<FileData> view(std::shared_ptr<FileData>{}, &fileData);
    EncryptAndSerialize(path, view);
}

// Removes only the main file. The backup and a cached envelope stay, so a later read can still
// bring the save back from them. A missing file or a failed removal is not reported.
void FileManager::DeleteFileInInternalPath(const std::string& name) {
    if (!IsPlainName(name)) return;
    const fs::path dir = internalPath();
    if (dir.empty()) return;
    std::error_code ec;
    fs::remove(MainPath(dir, name), ec);
}

// The first envelope under a name wins; a later one is dropped with a warning. An entry that holds
// null also counts as present here, while the reading methods pass over it.
void FileManager::InsertFileDataToCache(const std::string& name, std::shared_ptr<FileData> data) {
    if (fileCache.contains(name)) {
        Log::Warning("data is exist already!");
        return;
    }
    fileCache[name] = std::move(data);
}

ENGINE_REGISTER_RECORD(FileData);

}  // namespace QXPackage
