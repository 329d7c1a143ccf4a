/*
 * Turns asset names into files under one shared root folder and reads them whole. Names pass
 * through Inside before the disk is touched; Load then finds one file through Locate, while
 * LoadAll reads a folder listing from FilesIn.
 */
#include "engine/services/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {
#ifdef MINIGAMES_ASSETS_DIR
const char* DEFAULT_ROOT = MINIGAMES_ASSETS_DIR;
#else
const char* DEFAULT_ROOT = "assets";
#endif

fs::path& RootPath() {
    static fs::path root = DEFAULT_ROOT;
    return root;
}

// The name as a path inside the root, or nothing when it would leave it.
std::optional<fs::path> Inside(const std::string& name) {
    // The check goes by path component and does not resolve anything: "a..b" passes, but
    // "promotion/../list" is refused although it would end up inside the root.
    fs::path relative(name);
    bool escapes = relative.is_absolute() || relative.has_root_name();
    for (const fs::path& part : relative)
        if (part == "..")
            escapes = true;
    if (escapes) {
        LogError(Str("Resources: '", name, "' is outside the assets folder"));
        return std::nullopt;
    }
    return RootPath() / relative;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Files whose name starts with a dot are left out. Sorting matters because directory order is
// unspecified, and Locate takes the first match. A folder that cannot be listed gives an empty
// result.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind('.', 0) != 0 && IsFile(it->path()))
            files.push_back(it->path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::shared_ptr<TextAsset> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    // This catches a file that failed to open. An empty file passes, since inserting nothing sets
    // the fail state of contents and not of in.
    if (!in) {
        LogError(Str("Resources: '", file.string(), "' cannot be read"));
        return nullptr;
    }
    return std::make_shared<TextAsset>(file.stem().string(), contents.str());
}
} // namespace

void Resources::SetRoot(fs::path folder) {
    RootPath() = std::move(folder);
}

const fs::path& Resources::Root() {
    return RootPath();
}

std::optional<fs::path> Resources::Locate(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    std::optional<fs::path> full = Inside(name);
    if (!full)
        return std::nullopt;
    // An exact file name wins over a stem match, so "list" finds a file called list before
    // list.txt.
    if (IsFile(*full))
        return full;
    // Without its extension: the first file of that stem, by file name.
    for (const fs::path& file : FilesIn(full->parent_path()))
        if (file.stem() == full->filename())
            return file;
    return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::Load(const std::string& name) {
    std::optional<fs::path> file = Locate(name);
    return file ? Read(*file) : nullptr;
}

// An empty folder name means the root itself. Files that cannot be read are logged by Read and
// left out of the result.
std::vector<std::shared_ptr<TextAsset>> Resources::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<TextAsset>> assets;
    std::optional<fs::path> full = Inside(folder);
    if (!full)
        return assets;
    for (const fs::path& file : FilesIn(*full))
        if (auto asset = Read(file))
            assets.push_back(std::move(asset));
    return assets;
}

} // namespace engine
