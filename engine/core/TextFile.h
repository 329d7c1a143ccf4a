#pragma once
// Reads a whole file given from outside (a script, a configuration file) with
// limits: a folder is refused, and so is a file of more than `maxBytes`,
// which is never read past that size (a device or pipe that never ends too).
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

inline constexpr std::size_t MAX_TEXT_FILE_BYTES = 16u * 1024u * 1024u;

// True with `text` filled, or false with `error` saying why, naming the path.
bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& error,
                  std::size_t maxBytes = MAX_TEXT_FILE_BYTES);

} // namespace engine
