/*
 * Splits a text into lines and each line into cells with the same splitter, then passes accepted
 * rows to the callback. The shorter Read overloads end in the full one, which lets the caller
 * replace the line splitter.
 */
#include "helpers/CSVReader.h"

#include "engine/core/Log.h"
#include "engine/services/TextAsset.h"

#include <exception>

namespace helpers {

namespace {
// Empty parts are kept and there is at least one part: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. Read relies on this when it looks at cells[0].
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}
} // namespace

std::vector<std::string> CSVReader::ReadLines(const std::string& text) {
    return Split(text, '\n');
}

void CSVReader::Read(const std::string& file, const ReadCSVLine& readCSVLine, const ParseCSVToLines& parseCSVToLines,
                     int startLine) {
    const std::vector<std::string> lines = parseCSVToLines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index counts skipped lines too, so the callback gets the position in the whole text:
        // with startLine 1 the first row arrives as 1, not 0.
        if (static_cast<int>(i) < startLine || lines[i].empty())
            continue;
        // Only std::exception is caught; anything else the callback throws ends the walk and
        // reaches the caller.
        try {
            const std::vector<std::string> cells = Split(lines[i], ',');
            // The match is exact: "end,5" stops the walk, while " end" is passed on as data.
            if (cells[0] == "end")
                return;
            readCSVLine(cells, static_cast<int>(i));
        } catch (const std::exception& e) {
            engine::LogError(e.what());
        }
    }
}

void CSVReader::Read(const std::string& file, const ReadCSVLine& readCSVLine) {
    Read(file, readCSVLine, &CSVReader::ReadLines, 1);
}

void CSVReader::Read(const engine::TextAsset& file, const ReadCSVLine& readCSVLine) {
    Read(file.text(), readCSVLine);
}

} // namespace helpers
