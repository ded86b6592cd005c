/*
 * Splits a byte buffer into lines, table records and key/value pairs, with mOffset as the one read
 * position. ReadCSV and ReadDictionary take their physical lines from ReadLine, so calls on one
 * reader continue where the last one stopped. ReadCSV may join several lines into one record, and
 * goes back to the end of the first when a quote stays open. LineAt supplies the line number that
 * its warning and recordLine() report.
 */
#include "framework/ByteReader.h"

#include "engine/core/Log.h"

namespace QXPackage {
namespace {

// Goes on after the inserted text, so a replacement is not scanned again: four quotes in a row
// become two, not one. `from` must not be empty, since an empty match would never let the loop
// end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// `start` is the first character after the opening quote and `end` the index of the closing one,
// which is left out. For "a""b" with its outer quotes, start 1 and end 5 give a"b.
std::string Unquote(const std::string& line, size_t start, size_t end) {
    std::string cell = line.substr(start, end - start);
    ReplaceAll(cell, "\"\"", "\"");
    return cell;
}

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    // Blank input has no first character to keep, so it leaves before the substr below would be
    // given npos.
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

// Static, so all readers share it: a ReadCSV on one reader also replaces the cells another one
// returned.
BetterList<std::string> ByteReader::mTemp;

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    size_t max = mBuffer.size();
    // Bytes below 32 include the tab, so leading tabs are dropped with the line breaks, while
    // leading spaces stay.
    if (skipEmptyLines)
        while (mOffset < max && mBuffer[mOffset] < 32) ++mOffset;
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    size_t end = mOffset;
    while (end < max && mBuffer[end] != '\n' && mBuffer[end] != '\r') ++end;
    std::string line(reinterpret_cast<const char*>(mBuffer.data()) + mOffset, end - mOffset);
    // Steps over one break byte. After CR LF the LF is still ahead: a skipping read passes it, a
    // non-skipping read returns it as an empty line.
    mOffset = end < max ? end + 1 : max;
    return line;
}

int ByteReader::LineAt(size_t offset) {
    // The count only runs forward, so an earlier offset starts it again from 0.
    if (offset < mCountedTo) {
        mCountedTo = 0;
        mLinesCounted = 0;
    }
    for (; mCountedTo < offset && mCountedTo < mBuffer.size(); ++mCountedTo)
        if (mBuffer[mCountedTo] == '\n' ||
            (mBuffer[mCountedTo] == '\r' &&
             (mCountedTo + 1 >= mBuffer.size() || mBuffer[mCountedTo + 1] != '\n')))
            ++mLinesCounted;
    return mLinesCounted + 1;
}

// One pass of the loop handles one physical line. `line`, `wordStart` and `insideQuotes` outlive
// the pass, which lets a quoted cell grow until its quote closes.
BetterList<std::string>* ByteReader::ReadCSV() {
    mTemp.Clear();
    mTrailingEmptyCell = false;
    std::string line;
    bool insideQuotes = false;
    size_t wordStart = 0;
    // Where the record's first line ends, and its cells before the open quote: what
    // the record falls back to when its quote is never closed.
    size_t afterFirstLine = 0;
    std::string firstLine;
    size_t openedAt = 0;
    int cellsBeforeQuote = 0;
    while (true) {
        if (insideQuotes) {
            // Inside a quoted cell nothing may be skipped: blank lines and leading tabs belong to
            // its text.
            auto next = canRead() ? ReadLine(false) : std::nullopt;
            if (!next) {
                engine::Log::Warningf(
                    "{} line {}: a quoted cell is not closed; it is read to the end of its line", mSource,
                    mRecordLine);
                while (mTemp.size > cellsBeforeQuote) mTemp.RemoveAt(mTemp.size - 1);
                // With the first line a,"b and no closing quote, openedAt is 3 and
                // cellsBeforeQuote 1, so the record becomes a and b.
                mTemp.Add(Unquote(firstLine, openedAt, firstLine.size()));
                // Goes back so that the lines swallowed in search of the quote are read again as
                // records of their own.
                mOffset = afterFirstLine;
                return &mTemp;
            }
            ReplaceAll(*next, "\\n", "\n");
            line += "\n";
            line += *next;
        } else {
            if (!canRead()) return nullptr;
            while (mOffset < mBuffer.size() && mBuffer[mOffset] < 32) ++mOffset;
            // Taken after the control bytes are passed and before ReadLine moves on, so blank
            // lines ahead of a record do not count as its start.
            mRecordLine = LineAt(mOffset);
            auto first = ReadLine(true);
            if (!first) return nullptr;
            line = std::move(*first);
            ReplaceAll(line, "\\n", "\n");
            wordStart = 0;
            afterFirstLine = mOffset;
            firstLine = line;
        }
        // After a continued line, this scans the open cell again from its first character, with
        // insideQuotes still true.
        for (size_t i = wordStart, imax = line.size(); i < imax; ++i) {
            char ch = line[i];
            if (ch == ',') {
                if (!insideQuotes) {
                    mTemp.Add(line.substr(wordStart, i - wordStart));
                    wordStart = i + 1;
                }
            } else if (ch == '"') {
                if (insideQuotes) {
                    // A quote that ends the line closes the cell and the record.
                    if (i + 1 >= imax) {
                        mTemp.Add(Unquote(line, wordStart, i));
                        return &mTemp;
                    }
                    if (line[i + 1] != '"') {
                        mTemp.Add(Unquote(line, wordStart, i));
                        insideQuotes = false;
                        // The comma is consumed here, because the comma branch would add the same
                        // cell once more.
                        if (line[i + 1] == ',') {
                            ++i;
                            wordStart = i + 1;
                        }
                    } else {
                        ++i;  // an escaped quote
                    }
                } else {
                    wordStart = i + 1;
                    insideQuotes = true;
                    // Holds only while the first line is being scanned, as each appended line
                    // makes `line` longer. The last quote noted is thus the one still open where
                    // the first line ends.
                    if (i < firstLine.size() && line.size() == firstLine.size()) {
                        openedAt = wordStart;
                        cellsBeforeQuote = mTemp.size;
                    }
                }
            }
        }
        if (wordStart < line.size()) {
            if (insideQuotes) continue;  // the cell goes on in the next line
            mTemp.Add(line.substr(wordStart));
        } else {
            // For "a," the list holds one cell, and this flag makes recordCells() report two.
            mTrailingEmptyCell = !insideQuotes && !line.empty() && line.back() == ',';
        }
        return &mTemp;
    }
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dict;
    while (canRead()) {
        auto line = ReadLine();
        if (!line) break;
        // Only a line that starts with the slashes is a comment; after a value they are part of
        // it.
        if (line->rfind("//", 0) == 0) continue;
        size_t eq = line->find('=');
        // Splits at the first '=', so a=b=c gives the value b=c. A line with nothing before or
        // after the sign is dropped, but one with just a space after it stores an empty value.
        if (eq == std::string::npos || eq == 0 || eq + 1 >= line->size()) continue;
        std::string key = Trim(line->substr(0, eq));
        std::string value = Trim(line->substr(eq + 1));
        // Done after the trim, so a line break written at either end of the value survives.
        ReplaceAll(value, "\\n", "\n");
        dict[key] = value;
    }
    return dict;
}

}  // namespace QXPackage
