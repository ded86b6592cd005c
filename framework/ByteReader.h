// Reads the localisation texts from their bytes: lines, records of the
// comma-separated table and key=value texts.
//
// Lines end at the first CR or LF (that one byte is consumed); a read with
// skipping first passes over every byte below 32. Records: "\n" (backslash, n)
// becomes a line break in every physical line; double-quoted cells may hold
// commas, doubled quotes (read as one) and line breaks (the next physical line is
// appended after one newline, so a CR LF inside a cell gives two); a line ending
// with a comma has no trailing empty cell. Every record is returned in the one
// shared list mTemp, which the next read refills: callers copy what they keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/BetterList.h"

namespace QXPackage {

class ByteReader {
public:
    explicit ByteReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {}
    explicit ByteReader(std::string_view text) : mBuffer(text.begin(), text.end()) {}

    bool canRead() const { return mOffset < mBuffer.size(); }

    // The next line, skipping control bytes first; nullopt at the end.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    // The cells of the next record (mTemp), or null when there is none.
    BetterList<std::string>* ReadCSV();
    // "key = value" lines; "//" starts a comment; a later key replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();

    static BetterList<std::string> mTemp;

private:
    std::vector<uint8_t> mBuffer;
    size_t mOffset = 0;
};

}  // namespace QXPackage
