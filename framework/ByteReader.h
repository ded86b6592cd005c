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
// A quoted cell still open at the end of the text is a warning with the source's
// name and the line it opened on; that record then ends with its first line (the
// cell runs to the line's end) and reading goes on with the next line, so one
// stray quote loses no rows.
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
    explicit ByteReader(std::vector<uint8_t> bytes, std::string source = "text")
        : mBuffer(std::move(bytes)), mSource(std::move(source)) {}
    explicit ByteReader(std::string_view text, std::string source = "text")
        : mBuffer(text.begin(), text.end()), mSource(std::move(source)) {}

    bool canRead() const { return mOffset < mBuffer.size(); }

    // The next line, skipping control bytes first; nullopt at the end.
    std::optional<std::string> ReadLine() { return ReadLine(true); }
    std::optional<std::string> ReadLine(bool skipEmptyLines);
    // The cells of the next record (mTemp), or null when there is none.
    BetterList<std::string>* ReadCSV();
    // "key = value" lines; "//" starts a comment; a later key replaces an earlier one.
    std::unordered_map<std::string, std::string> ReadDictionary();

    // The line (from 1) the last record read by ReadCSV began on.
    int recordLine() const { return mRecordLine; }
    const std::string& source() const { return mSource; }
    // The cells the last record spelled out, the empty one after a final comma included.
    int recordCells() const { return mTemp.size + (mTrailingEmptyCell ? 1 : 0); }

    static BetterList<std::string> mTemp;

private:
    int LineAt(size_t offset);

    std::vector<uint8_t> mBuffer;
    size_t mOffset = 0;
    std::string mSource;
    int mRecordLine = 0;
    bool mTrailingEmptyCell = false;
    size_t mCountedTo = 0;  // line breaks counted up to here
    int mLinesCounted = 0;
};

}  // namespace QXPackage
