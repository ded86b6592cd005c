// The store of named saved files. A saved file is an envelope (FileData) around
// one payload graph, serialised as MS-NRBF and enciphered with DES-CBC (PKCS#7):
// the whole file is the ciphertext, without header. Files of a name N live in
// the files directory D:
//   D/N.bytes          the main file, read first
//   D/N_copy.bytes     every safe write goes here first, is read back and then
//                      renamed over the main file (an atomic replace: a stop at
//                      any moment leaves the old or the new file readable)
//   D/N_backup.bytes   read second; written only by a read that asks for it
//   "data/" + N        the built-in default resource, read third
// A main file that failed to read is moved aside (N_damaged_<time>.bytes) before
// the first save replaces it, so that a damaged save is never destroyed.
//
// Envelopes that were read are kept in fileCache by name; the saver writes the
// cached envelope. The cache and the reads belong to the main thread. A save in
// the background is split in two: PrepareCacheWrite (main thread: stamps and
// serialises the envelope, so the worker never reads the live record) and
// WritePrepared (any thread: enciphers, writes, checks and replaces; touches
// files only), then FinishPreparedWrite back on the main thread.
//
// The DES key and initialisation vector are settings of the build (8 ASCII
// characters each, the same for every file and for the default resource); they
// are never logged. The files directory comes only from engine::Paths::DataDir().
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "framework/FileData.h"

namespace QXPackage {

// An error of the lower-level operations, raised to their callers.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileManager {
public:
    // ---- state (main thread) ----
    static inline engine::Dictionary<std::string, std::shared_ptr<FileData>> fileCache;
    // The files directory, once the saver has filled it (the field is spelled thus).
    static inline std::string interalPathCache;

    static constexpr std::string_view resourceFileDataPath = "data/";
    static constexpr std::string_view fileExtString = ".bytes";

    // ---- settings ----
    // The DES key (encryptKey1) and initialisation vector (encryptKey2).
    static const std::string& encryptKey1();
    static const std::string& encryptKey2();
    // Replaces both; false (nothing changes) unless each is 8 ASCII characters.
    static bool SetCipherSettings(std::string key, std::string iv);
    // Back to the values of the build.
    static void ResetCipherSettings();
    // Where saves go when the files directory cannot be had: the user's standard
    // data folder, whatever directory the game was told to use.
    static std::string fallbackPath();
    static void SetFallbackPath(std::string path);
    // The program turns the fallback off: a data folder it was told to use and
    // cannot use must stop the game, never send saves over another profile's.
    // Without it internalPath() is empty when the files directory cannot be had,
    // and reads and writes of the main and backup files fail (logged).
    static void SetFallbackAllowed(bool allowed);

    // ---- the directory ----
    // interalPathCache when filled; otherwise the files directory (made when it
    // does not exist yet), or the fallback when that fails (empty when the
    // fallback is turned off).
    static std::string internalPath();

    // ---- reading envelopes ----
    // The read with fallbacks: main file, backup file, default resource. On
    // success stamps readTime, caches the envelope under the name and returns it.
    static std::shared_ptr<FileData> ReadFileDataFromInternalPath(const std::string& name,
                                                                  bool openSucceedAndMakeBackup);
    static std::shared_ptr<FileData> ReadFileDataFromInternalPathOrCache(const std::string& name,
                                                                         bool openSucceedAndMakeBackup);
    // The cached envelope, else the first source that reads; no log, stamp or cache.
    static std::shared_ptr<FileData> GetFileData(const std::string& name);
    // The same without looking at the cache.
    static std::shared_ptr<FileData> GetFileData2(const std::string& name);
    // Any full path; stamps readTime; not cached.
    static std::shared_ptr<FileData> ReadFileDataFromPath(const std::filesystem::path& path);
    // The default resource; cached on success (no stamp).
    static std::shared_ptr<FileData> ReadFileDataFromResources(const std::string& name);

    // ---- reading payloads ----
    // A source whose envelope has no body or a body of another class counts as a
    // failed read of that source, and the next source is tried.
    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromInternalPath(const std::string& name,
                                                           bool openSucceedAndMakeBackup) {
        auto data = ReadWithFallbacks(name, openSucceedAndMakeBackup, BodyCheck<T>());
        return data ? data->fileBody.template As<T>() : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromInternalPathOrCache(const std::string& name,
                                                                  bool openSucceedAndMakeBackup) {
        std::shared_ptr<FileData> data;
        if (auto it = fileCache.find(name); it != fileCache.end() && it->second) {
            engine::Log::Info("load " + name + " in cache");
            data = it->second;
        } else {
            data = ReadWithFallbacks(name, openSucceedAndMakeBackup, BodyCheck<T>());
        }
        auto body = data ? data->fileBody.template As<T>() : nullptr;
        if (!body) engine::Log::Error("!!!! File Load Error.");
        return body;
    }
    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromPath(const std::filesystem::path& path) {
        auto data = ReadFileDataFromPath(path);
        return data ? data->fileBody.template As<T>() : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromResources(const std::string& name) {
        auto data = ReadFileDataFromResources(name);
        auto body = data ? data->fileBody.template As<T>() : nullptr;
        if (!body) engine::Log::Error("error read resource file");
        return body;
    }

    // ---- writing ----
    // The safe write: copy file, read-back check with one retry, atomic replace.
    // True when the main file now holds fileData.
    static bool WriteFileDataToInternalPath(const std::string& name,
                                            const std::shared_ptr<FileData>& fileData,
                                            bool checkForWriteWasSucceed, bool updateCache);
    // The safe write of the cached envelope; nothing without a cache entry.
    static bool WriteCacheToInternalPath(const std::string& name, bool checkForWriteWasSucceed,
                                         bool updateCache);
    // Stamps writeTime and writes the enciphered envelope straight to the path
    // (no copy, no check, no cache). Raises SaveFileError.
    static void WriteFileDataToPath(const std::filesystem::path& path, FileData& fileData);
    static void DeleteFileInInternalPath(const std::string& name);
    // Stores the envelope when the name has none; an existing entry stays.
    static void InsertFileDataToCache(const std::string& name, std::shared_ptr<FileData> data);

    // ---- writing in the background ----
    struct PreparedWrite {
        std::string name;
        std::filesystem::path directory;
        std::vector<uint8_t> plain;  // the serialised envelope
        std::string correctField;
        bool keepAsideMain = false;  // the main file failed to read: move it aside first
    };
    struct WriteOutcome {
        bool ok = false;
        bool retried = false;
        std::string correctField;         // the envelope's check field after the write
        std::filesystem::path keptAside;  // where a damaged main file went
    };
    // Main thread: stamps writeTime of the cached envelope and serialises it.
    // Nothing (logged) without a cache entry or when it does not serialise.
    static std::optional<PreparedWrite> PrepareCacheWrite(const std::string& name);
    static std::optional<PreparedWrite> PrepareWrite(const std::string& name, FileData& fileData);
    // Any thread: enciphers, writes the copy file, checks it (retrying once with a
    // changed check field) and renames it over the main file. Files only.
    static WriteOutcome WritePrepared(const PreparedWrite& write, bool checkForWriteWasSucceed);
    // Main thread: carries the check field back to the envelope.
    static void FinishPreparedWrite(const PreparedWrite& write, const WriteOutcome& outcome,
                                    FileData* fileData);

    // The check field after a failed read-back: "" and texts longer than 10
    // characters become "c", others get a "c" appended.
    static std::string NextCorrectField(const std::string& correctField);

    // Steps of a safe write at which a test can stop it, as a crash would.
    // CopyHalfWritten is asked before the copy is written (false writes half of
    // it), the others once their step is done; MainReplaced right before the rename.
    enum class WriteStep {
        CopyHalfWritten,
        CopyWritten,
        CopyRewritten,
        CopyChecked,
        MainKeptAside,
        MainReplaced
    };
    // For tests: false stops the write there, as a crash would (the write reports
    // failure and leaves the files as they are). The hook may also change files.
    static inline std::function<bool(WriteStep)> stopHook;

    // ---- cloud blob: the payload graph alone, neither enciphered nor wrapped ----
    // Raise SaveFileError.
    template <class T>
    static std::vector<uint8_t> ToByteArray(const std::shared_ptr<T>& data) {
        return SerializeGraph(data);
    }
    template <class T>
    static std::shared_ptr<T> ByteArrayToObject(std::span<const uint8_t> bytes) {
        auto root = DeserializeGraph<T>(bytes);
        if (!root) throw SaveFileError("the blob holds nothing");
        return root;
    }

    // ---- lower level (raise SaveFileError) ----
    template <class T>
    static void EncryptAndSerialize(const std::filesystem::path& filename, const std::shared_ptr<T>& obj) {
        WriteFileBytes(filename, Encipher(SerializeGraph(obj)));
    }
    // The root as T (null when the root is nothing).
    template <class T>
    static std::shared_ptr<T> DecryptAndDeserialize(const std::filesystem::path& filename) {
        return DeserializeGraph<T>(Decipher(ReadFileBytes(filename)));
    }
    template <class T>
    static std::shared_ptr<T> DecryptAndDeserializeFromTextAsset(const std::string& name) {
        return DeserializeGraph<T>(Decipher(ReadResourceBytes(name)));
    }
    // Base64 text of the serialisation (no cipher) and back.
    template <class T>
    static std::string ToString(const std::shared_ptr<T>& data) {
        return ToBase64(SerializeGraph(data));
    }
    template <class T>
    static std::shared_ptr<T> StringToObject(const std::string& text) {
        return DeserializeGraph<T>(FromBase64(text));
    }
    // The enciphered envelope bytes of the cached envelope (writeTime stamped);
    // none when not cached or on an error (logged).
    static std::optional<std::vector<uint8_t>> ObjectToByteArray(const std::string& name);
    // Deciphers and deserialises such bytes; raises SaveFileError when they do not read.
    static std::shared_ptr<FileData> FromString(std::span<const uint8_t> bytes);

    template <class T>
    static std::vector<uint8_t> SerializeGraph(const std::shared_ptr<T>& obj) {
        std::vector<uint8_t> bytes;
        // Room for the size of the last graph, so that a save does not regrow its buffer.
        bytes.reserve(std::max<size_t>(_serialisedSizeHint.load(std::memory_order_relaxed), 4096));
        if (!engine::NrbfWriter::Write(obj, bytes))
            throw SaveFileError("the object graph could not be serialised");
        _serialisedSizeHint.store(bytes.size() + bytes.size() / 8, std::memory_order_relaxed);
        return bytes;
    }
    template <class T>
    static std::shared_ptr<T> DeserializeGraph(std::span<const uint8_t> bytes) {
        std::shared_ptr<T> root;
        engine::NrbfReader reader;
        if (!reader.Read(bytes, root))
            throw SaveFileError("the object graph does not read: " + reader.Error());
        return root;
    }
    static std::vector<uint8_t> Encipher(std::span<const uint8_t> plain);
    static std::vector<uint8_t> Decipher(std::span<const uint8_t> cipher);

    // A name without directory and extension that stays inside the directory.
    static bool IsPlainName(const std::string& name);
    // Forgets the cache, the directory and the damaged-file marks (tests).
    static void ResetState();

private:
    using Accept = std::function<bool(const FileData&, std::string& why)>;
    template <class T>
    static Accept BodyCheck() {
        return [](const FileData& d, std::string& why) {
            if (d.fileBody.template Is<T>()) return true;
            why = d.fileBody ? "its body is a " + std::string(d.fileBody.ClassName()) + ", not a " +
                                   std::string(T::ClassName)
                             : "it has no body";
            return false;
        };
    }
    static std::shared_ptr<FileData> ReadWithFallbacks(const std::string& name, bool makeBackup,
                                                       const Accept& accept);
    static std::shared_ptr<FileData> FirstReadable(const std::string& name);

    static std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
    static void WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static std::vector<uint8_t> ReadResourceBytes(const std::string& name);
    static std::string ToBase64(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> FromBase64(const std::string& text);

    static inline std::atomic<size_t> _serialisedSizeHint{0};
    // Names whose main file existed but did not read, until a write replaces it.
    static bool IsDamaged(const std::string& name);
    static void SetDamaged(const std::string& name, bool damaged);
};

}  // namespace QXPackage
