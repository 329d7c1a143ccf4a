/*
 * Creates a folder on construction, empties it on request and deletes it with the object.
 */
#include "fuzz/targets/ScratchFolder.h"

#include <unistd.h>

namespace fuzz {

ScratchFolder::ScratchFolder(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    // The process id keeps processes that run side by side under one name apart.
    path = base / ("minigames-fuzz-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(path, ec);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void ScratchFolder::Clear() {
    std::error_code ec;
    // Deletes the entries only, so `path` itself stays usable.
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

} // namespace fuzz
