#include "framework/ByteReader.h"

namespace QXPackage {
namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

std::string Unquote(const std::string& line, size_t start, size_t end) {
    std::string cell = line.substr(start, end - start);
    ReplaceAll(cell, "\"\"", "\"");
    return cell;
}

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

}  // namespace

BetterList<std::string> ByteReader::mTemp;

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    size_t max = mBuffer.size();
    if (skipEmptyLines)
        while (mOffset < max && mBuffer[mOffset] < 32) ++mOffset;
    if (mOffset >= max) {
        mOffset = max;
        return std::nullopt;
    }
    size_t end = mOffset;
    while (end < max && mBuffer[end] != '\n' && mBuffer[end] != '\r') ++end;
    std::string line(reinterpret_cast<const char*>(mBuffer.data()) + mOffset, end - mOffset);
    mOffset = end < max ? end + 1 : max;
    return line;
}

BetterList<std::string>* ByteReader::ReadCSV() {
    mTemp.Clear();
    std::string line;
    bool insideQuotes = false;
    size_t wordStart = 0;
    while (canRead()) {
        if (insideQuotes) {
            auto next = ReadLine(false);
            if (!next) return nullptr;
            ReplaceAll(*next, "\\n", "\n");
            line += "\n";
            line += *next;
        } else {
            auto first = ReadLine(true);
            if (!first) return nullptr;
            line = std::move(*first);
            ReplaceAll(line, "\\n", "\n");
            wordStart = 0;
        }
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
                }
            }
        }
        if (wordStart < line.size()) {
            if (insideQuotes) continue;  // the cell goes on in the next line
            mTemp.Add(line.substr(wordStart));
        }
        return &mTemp;
    }
    return nullptr;
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
    std::unordered_map<std::string, std::string> dict;
    while (canRead()) {
        auto line = ReadLine();
        if (!line) break;
        if (line->rfind("//", 0) == 0) continue;
        size_t eq = line->find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 >= line->size()) continue;
        std::string key = Trim(line->substr(0, eq));
        std::string value = Trim(line->substr(eq + 1));
        ReplaceAll(value, "\\n", "\n");
        dict[key] = value;
    }
    return dict;
}

}  // namespace QXPackage
