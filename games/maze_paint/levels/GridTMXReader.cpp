/*
 * Turns Tiled XML into a tile array in two stages: checks on the document, then a tolerant pass
 * over the CSV text. That pass skips what it can't read and reports the value count per row
 * through CsvShape. Read compares those counts with the declared size, and this is where skipped
 * cells and short lines become a refusal. The logging overload wraps Read and writes out the
 * reason it hands back.
 */
#include "games/maze_paint/levels/GridTMXReader.h"

#include "engine/core/Log.h"
#include "engine/services/TextAsset.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>

namespace maze_paint {
namespace {

// The result is a view into the caller's text and lives no longer than that text. All white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(SPACE);
    return text.substr(first, last - first + 1);
}

// A decimal 64-bit integer with an optional sign and surrounding white space.
bool ParseCell(std::string_view cell, std::int64_t& value) {
    cell = Trim(cell);
    // std::from_chars takes a minus sign but no plus, so the plus is stripped first. Without the
    // inner test "+-5" would then pass as -5.
    if (!cell.empty() && cell.front() == '+') {
        cell.remove_prefix(1);
        if (!cell.empty() && cell.front() == '-')
            return false;
    }
    if (cell.empty())
        return false;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Both tests are needed: a number too large for 64 bits sets the error, while "12a" parses as
    // 12 and is caught because the end pointer stops short.
    return error == std::errc() && end == cell.data() + cell.size();
}

// Empty parts are kept: "1,0," gives "1", "0" and "", and an empty text gives one empty part. The
// parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

// Searches the whole tree depth-first, so the first match in document order wins and the data of
// later layers is not read.
pugi::xml_node FirstElement(const pugi::xml_node& root, const char* name) {
    return root.find_node([name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == name;
    });
}

bool ReadSize(const pugi::xml_node& map, const char* name, int& value, std::string& reason) {
    pugi::xml_attribute attribute = map.attribute(name);
    if (!attribute) {
        reason = engine::Str(name, " missing");
        return false;
    }
    std::string_view text = Trim(attribute.value());
    std::int64_t parsed = 0;
    if (!ParseCell(text, parsed)) {
        reason = engine::Str(name, " '", attribute.value(), "' is not a whole number");
        return false;
    }
    // The range is tested on the 64-bit value, before the cast to int and before an array of that
    // size is allocated.
    if (parsed < 1 || parsed > GridTMXReader::MAX_SIZE) {
        reason = engine::Str(name, " ", parsed, " is outside 1 to ", GridTMXReader::MAX_SIZE);
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// Only CSV text can be read: another encoding, a compression or tile and
// chunk elements are named in the refusal.
bool IsCsvData(const pugi::xml_node& data, std::string& reason) {
    // A data element without an encoding passes here; if its cells are written as XML elements,
    // the child test below refuses it.
    if (pugi::xml_attribute encoding = data.attribute("encoding");
        encoding && std::string_view(encoding.value()) != "csv") {
        reason = engine::Str("data encoding '", encoding.value(), "' is not CSV");
        return false;
    }
    if (pugi::xml_attribute compression = data.attribute("compression")) {
        reason = engine::Str("data compression '", compression.value(), "' is not CSV");
        return false;
    }
    for (const char* element : {"tile", "chunk"})
        if (data.child(element)) {
            reason = engine::Str("data holds ", element, " elements, not CSV");
            return false;
        }
    return true;
}

// Uses the same condition as LevelSolver::FindStart, so an array that passes here has a start tile
// there too.
bool HasStartTile(const TileDataArray& array) {
    for (int i = 0; i < array.Width(); ++i)
        for (int j = 0; j < array.Height(); ++j)
            if (array.At(i, j).IsFree && !array.At(i, j).SpawnWithGem)
                return true;
    return false;
}

} // namespace

TileDataArray GridTMXReader::GenerateTileDataFromTMX(std::string_view csv, int width, int height, CsvShape* shape) {
    // Every cell starts as a wall at its own position, so a cell the text
    // misses never lands on (0, 0).
    TileDataArray array = TileDataArray::Walls(width, height);
    int k = 0;
    for (std::string_view line : Split(csv, '\n')) {
        // The blank lines around the rows are no rows, however narrow the map.
        if (Trim(line).empty())
            continue;
        // Blank parts count towards this width test but not as values. At width 3, "1,0," splits
        // into three parts and qualifies as a row, yet yields two values, so Read refuses it.
        std::vector<std::string_view> cells = Split(line, ',');
        if (static_cast<int>(cells.size()) < width)
            continue;
        int x = 0;
        for (std::string_view cell : cells) {
            // Blank cells (a trailing comma, the CR of a CRLF line) are skipped silently.
            if (Trim(cell).empty())
                continue;
            std::int64_t value = 0;
            if (!ParseCell(cell, value)) {
                engine::LogError("WTF");
                // x stays where it is, so later values move one column left. At width 3, "1,a,0"
                // fills columns 0 and 1 and counts two values, which Read refuses.
                continue;
            }
            // The text runs from the top while y grows upwards: at height 5, row 0 goes to y 4 and
            // row 4 to y 0. A sixth row gives y -1 and is not stored, but it still enters the
            // shape, so Read sees one row too many.
            int y = height - 1 - k;
            if (x < width && y >= 0)
                array.At(x, y) = TileData(x, y, value != 0, false);
            ++x;
        }
        if (shape)
            shape->rowValues.push_back(x);
        ++k;
    }
    return array;
}

std::optional<TileDataArray> GridTMXReader::Read(std::string_view xml, std::string& reason) {
    pugi::xml_document document;
    // pugixml parses its own copy, so the view needs no terminating null. The nodes used below
    // belong to `document` and must not outlive it; the returned array holds plain values.
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        reason = engine::Str("malformed XML (", parsed.description(), " at offset ", parsed.offset, ")");
        return std::nullopt;
    }
    pugi::xml_node map = FirstElement(document, "map");
    if (!map) {
        reason = "no map element";
        return std::nullopt;
    }
    if (!FirstElement(document, "layer")) {
        reason = "no layer element";
        return std::nullopt;
    }
    pugi::xml_node data = FirstElement(document, "data");
    if (!data) {
        reason = "no data element";
        return std::nullopt;
    }
    int width = 0, height = 0;
    if (!ReadSize(map, "width", width, reason) || !ReadSize(map, "height", height, reason))
        return std::nullopt;
    // A missing attribute counts as 0, a finite map.
    if (map.attribute("infinite").as_int(0) != 0) {
        reason = "infinite map";
        return std::nullopt;
    }
    if (!IsCsvData(data, reason))
        return std::nullopt;

    CsvShape shape;
    // A data element without text gives an empty string here, hence no rows, and fails the height
    // test that follows.
    TileDataArray array = GenerateTileDataFromTMX(data.child_value(), width, height, &shape);
    if (static_cast<int>(shape.rowValues.size()) != height) {
        reason = engine::Str(shape.rowValues.size(), " rows of data for height ", height);
        return std::nullopt;
    }
    // Row numbers in the reason start at 1 from the top and count qualifying rows, leaving out
    // blank and short lines.
    for (std::size_t row = 0; row < shape.rowValues.size(); ++row)
        if (shape.rowValues[row] != width) {
            reason = engine::Str("row ", row + 1, " has ", shape.rowValues[row], " values for width ", width);
            return std::nullopt;
        }
    if (!HasStartTile(array)) {
        reason = "no floor tile free of gems";
        return std::nullopt;
    }
    return array;
}

std::optional<TileDataArray> GridTMXReader::GenerateTileDataFromTMX(const engine::TextAsset& tmxFile) {
    std::string reason;
    std::optional<TileDataArray> array = Read(tmxFile.text(), reason);
    if (array)
        engine::Log(engine::Str("Level map '", tmxFile.name(), "' read: ", array->Width(), " x ", array->Height()));
    else
        engine::LogError(engine::Str("Level map '", tmxFile.name(), "' refused: ", reason));
    return array;
}

} // namespace maze_paint
