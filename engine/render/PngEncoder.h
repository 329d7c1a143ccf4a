#pragma once
// Encodes RGBA pixels as a PNG (8-bit RGBA, no interlace) with libpng; the
// screenshots are written with it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngEncoder {
public:
    // `rgba` holds height rows of width * 4 bytes, top row first. Answers the
    // file's bytes, or an empty vector with `error` set.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba, std::string& error);
    // Writes the file; on failure returns false with `error` set.
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error);
};

} // namespace engine
