#pragma once
// A folder of its own for a harness that needs files, in memory-backed
// /dev/shm when there is one; emptied between inputs and removed at exit.
#include <filesystem>
#include <string>

namespace fuzz {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    void Clear();

private:
    std::filesystem::path path;
};

} // namespace fuzz
