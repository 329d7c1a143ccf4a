#pragma once
// Walks the lines of a text and hands each line's comma-separated cells to a
// callback: lines before startLine and empty lines are skipped, a line whose
// first cell is "end" stops the walk. No quoting, escapes or trimming. A
// callback that throws costs only its line (logged).
#include <functional>
#include <string>
#include <vector>

namespace engine {
class TextAsset;
}

namespace helpers {

class CSVReader {
public:
    // Cells of one line and that line's index among all lines (from 0).
    using ReadCSVLine = std::function<void(const std::vector<std::string>& cells, int i)>;
    using ParseCSVToLines = std::function<std::vector<std::string>(const std::string& text)>;

    static void Read(const std::string& file, const ReadCSVLine& readCSVLine, const ParseCSVToLines& parseCSVToLines,
                     int startLine);
    // Splits with ReadLines and skips the first line (a header).
    static void Read(const std::string& file, const ReadCSVLine& readCSVLine);
    static void Read(const engine::TextAsset& file, const ReadCSVLine& readCSVLine);
    // Split at every "\n"; a "\r" before it stays at the end of the line.
    static std::vector<std::string> ReadLines(const std::string& text);
};

} // namespace helpers
