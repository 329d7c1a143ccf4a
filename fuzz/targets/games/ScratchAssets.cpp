/*
 * Makes a scratch folder the engine's resource root for as long as the object lives, so a game
 * loads the fuzz input as its own asset.
 */
#include "fuzz/targets/games/ScratchAssets.h"

#include "fuzz/targets/FuzzTargets.h"

#include "engine/services/Resources.h"

#include <fstream>

namespace fuzz {

ScratchAssets::ScratchAssets(const std::string& name)
    : folder("assets-" + name), previousRoot(engine::Resources::Root()) {
    engine::Resources::SetRoot(folder.Path());
}

ScratchAssets::~ScratchAssets() {
    engine::Resources::SetRoot(previousRoot);
}

void ScratchAssets::Write(const std::string& relative, std::string_view contents) {
    const std::filesystem::path path = folder.Path() / relative;
    std::error_code ec;
    // An error here is not looked at; without the folder the stream fails to open, and the test
    // after the close reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing first flushes the data, so a failed flush is caught too.
    out.close();
    if (!out)
        Fail("the scratch assets folder takes the input", path.string());
}

} // namespace fuzz
