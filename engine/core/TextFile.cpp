/*
 * Collects a file block by block in a local string and moves it to the caller only after the
 * checks, so on failure the caller's text is unchanged.
 */
#include "engine/core/TextFile.h"

#include <fstream>

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error, std::size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "'" + path.string() + "' is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path.string() + "'";
        return false;
    }
    std::string bytes;
    char buffer[64 * 1024];
    // Stops once the limit is exceeded, by one buffer at most; a file of exactly maxBytes still
    // passes.
    while (in && bytes.size() <= maxBytes) {
        in.read(buffer, sizeof buffer);
        // The last read usually falls short and fails the stream, yet gcount still reports its
        // bytes.
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (bytes.size() > maxBytes) {
        error = "'" + path.string() + "' is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
        return false;
    }
    if (in.bad()) {
        error = "reading '" + path.string() + "' failed";
        return false;
    }
    text = std::move(bytes);
    return true;
}

} // namespace engine
