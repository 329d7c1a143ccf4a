#pragma once
// Files of the assets folder loaded by name. The folder is set by the
// program (the source tree's assets/ by default). A name is a path relative
// to it, with or without the file's extension ("promotion/list" finds
// promotion/list.txt). A missing file is absent (null, no log line); a name
// that leaves the folder (absolute, or with "..") is refused with a logged
// error.
#include "engine/services/TextAsset.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    static std::shared_ptr<TextAsset> Load(const std::string& path);
    // Every file directly in the folder, sorted by file name.
    static std::vector<std::shared_ptr<TextAsset>> LoadAll(const std::string& folder);
    // Where the named file is on disk (for a file:// address, say).
    static std::optional<std::filesystem::path> Locate(const std::string& path);
};

} // namespace engine
