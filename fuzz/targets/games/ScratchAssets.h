#pragma once
// An assets folder of a harness's own: the input is written where a game
// loads its asset file from, and the game reads it through Resources. The
// engine's assets folder is set back when it goes.
#include "fuzz/targets/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& name);
    ~ScratchAssets();
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // Writes `contents` to `relative` (a path under the folder).
    void Write(const std::string& relative, std::string_view contents);

private:
    ScratchFolder folder;
    std::filesystem::path previousRoot;
};

} // namespace fuzz
