/*
 * Stamps records with the engine's frame and time, keeps them in memory by journal name, and
 * appends them to a file as well once a folder is set. The in-memory copy is kept whether or not
 * the file could be written, and failures go to the log rather than to the caller.
 */
#include "engine/core/Journal.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace engine {

void Journal::SetDirectory(std::string dir) {
    directory = std::move(dir);
    if (directory.empty())
        return;
    // With an error_code, create_directories reports failure here instead of throwing; a folder
    // that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        LogError(Str("Journal folder '", directory, "' cannot be created: ", error.message()));
}

void Journal::Write(const std::string& name, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    // Without an engine the line carries neither "frame" nor "time".
    if (Engine::Exists()) {
        const TimeState& time = Engine::Current().TimeData();
        line["frame"] = time.frameCount;
        // Rounds to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
        line["time"] = std::round(time.realtimeSinceStartup * 1000.0) / 1000.0;
    }
    // `fields` must be a JSON object, since key() throws for array elements. A field named "frame"
    // or "time" replaces the stamped value but keeps its place in front.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    if (!directory.empty()) {
        std::ofstream out(std::filesystem::path(directory) / (name + ".jsonl"), std::ios::app);
        // Outside text (a remote list's names and links) may not be UTF-8.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        if (!out)
            LogError(Str("Journal '", name, "' cannot be written in '", directory, "'"));
    }
    entries[name].push_back(std::move(line));
}

const std::vector<nlohmann::ordered_json>& Journal::Entries(const std::string& name) const {
    // An unknown name gets this shared empty list, so the lookup adds no entry and the returned
    // reference stays valid.
    static const std::vector<nlohmann::ordered_json> none;
    auto it = entries.find(name);
    return it == entries.end() ? none : it->second;
}

} // namespace engine
