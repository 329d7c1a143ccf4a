#pragma once
// Append-only journals of what the program did for the outside world
// (scene loads, analytics, opened URLs, ad requests): one JSON object a line,
// each with "frame" and "time". Kept in memory for tests; written to
// <dir>/<name>.jsonl when a folder is set.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {

class Journal {
public:
    void SetDirectory(std::string directory);
    const std::string& Directory() const { return directory; }
    // Adds "frame" and "time" in front of the given fields.
    void Write(const std::string& name, const nlohmann::ordered_json& fields);
    const std::vector<nlohmann::ordered_json>& Entries(const std::string& name) const;

private:
    std::string directory;
    std::map<std::string, std::vector<nlohmann::ordered_json>> entries;
};

} // namespace engine
