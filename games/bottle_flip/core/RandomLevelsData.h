#pragma once
// The "RandomLevels" text asset: one compact JSON record of room indexes per
// line, line n for level n.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bottle_flip {

struct RandomLevel {
    std::vector<int> roomsIndexes;
    RandomLevel() = default;
    explicit RandomLevel(std::vector<int> indexes) : roomsIndexes(std::move(indexes)) {}
};

class RandomLevelsData {
public:
    static constexpr const char* dataName = "RandomLevels";
    static constexpr const char* dataExtension = ".json";

    // Loads the resource "RandomLevels"; empty when it does not exist. A bad
    // line (unparsable, empty, or, given a pool size, naming a room outside
    // it) is logged with its number and kept as a level without rooms.
    static std::vector<RandomLevel> Load(int poolSize = -1);
    static std::vector<RandomLevel> Parse(std::string_view text, int poolSize = -1);
    // The line text of a record: {"roomsIndexes":[12,4,27,9]}.
    static std::string ToLine(const RandomLevel& level);
    // Writes every level, one line each, to `folder`/RandomLevels.json; false
    // (logged) when the file cannot be written.
    static bool Save(const std::vector<RandomLevel>& levels, const std::filesystem::path& folder);
};

} // namespace bottle_flip
