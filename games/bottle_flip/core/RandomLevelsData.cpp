/*
 * Converts between level records and the line-based text that stores them. Load fetches the
 * resource and hands its text to Parse, which turns each line into one RandomLevel and checks its
 * indexes; Save goes the other way, writing what ToLine gives for each level. A level's position
 * in the vector is its line number counted from 0, so both directions keep the order.
 */
#include "games/bottle_flip/core/RandomLevelsData.h"

#include "engine/core/Log.h"
#include "engine/lib/JsonUtility.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bottle_flip {

void to_json(nlohmann::ordered_json& j, const RandomLevel& level) {
    j["roomsIndexes"] = level.roomsIndexes;
}

void from_json(const nlohmann::ordered_json& j, RandomLevel& level) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "a level line is not an object", &j);
    engine::JsonUtility::Read(j, "roomsIndexes", level.roomsIndexes);
}

std::vector<RandomLevel> RandomLevelsData::Parse(std::string_view text, int poolSize) {
    std::vector<RandomLevel> levels;
    // A UTF-8 byte order mark would otherwise become part of the first line and spoil its JSON.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    std::size_t at = 0;
    int number = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        // Accepts files with Windows line ends, where '\r' is left over after splitting at '\n'.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A final line end does not start another level.
        if (line.empty() && at >= text.size())
            break;
        RandomLevel level;
        std::string error;
        const engine::JsonReadResult result = engine::JsonUtility::TryFromJson(line, level, &error);
        // A record without rooms counts as bad too, which also covers a blank line in the middle
        // of the text.
        bool valid = result == engine::JsonReadResult::Read && !level.roomsIndexes.empty();
        // A negative poolSize skips the range check. With a pool of 30, indexes 0 to 29 pass and a
        // single 30 rejects the whole line.
        if (valid && poolSize >= 0)
            for (int index : level.roomsIndexes)
                valid &= index >= 0 && index < poolSize;
        if (!valid) {
            engine::LogError(engine::Str("RandomLevels: line ", number, " is not a level of valid room indexes",
                                         error.empty() ? "" : " (", error, error.empty() ? "" : ")",
                                         "; it builds the last hand-made room"));
            // Clears whatever was read, so that no partly valid list survives. The emptied level
            // is still added below, because dropping it would shift every later level by one.
            level.roomsIndexes.clear();
        }
        levels.push_back(std::move(level));
        ++number;
    }
    return levels;
}

std::vector<RandomLevel> RandomLevelsData::Load(int poolSize) {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load(std::string("bottle_flip/") + dataName);
    if (!asset) {
        engine::LogWarning("RandomLevels: the resource is missing; no random levels");
        return {};
    }
    return Parse(asset->text(), poolSize);
}

std::string RandomLevelsData::ToLine(const RandomLevel& level) {
    return engine::JsonUtility::ToJson(level);
}

bool RandomLevelsData::Save(const std::vector<RandomLevel>& levels, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / (std::string(dataName) + dataExtension);
    // Binary mode keeps '\n' as a single byte on every platform, and an existing file is replaced.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::LogError(engine::Str("RandomLevels: cannot write ", path.string()));
        return false;
    }
    for (const RandomLevel& level : levels)
        out << ToLine(level) << '\n';
    // Closing flushes the buffered text, so the check after it also catches write errors that show
    // up only then.
    out.close();
    if (!out) {
        engine::LogError(engine::Str("RandomLevels: writing ", path.string(), " failed"));
        return false;
    }
    return true;
}

} // namespace bottle_flip
