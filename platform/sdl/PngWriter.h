#pragma once
// Encodes RGBA pixels as a PNG file (8-bit RGBA, no interlace). Compression is
// a small deflate of our own (fixed Huffman codes and a one-candidate LZ77
// match finder): flat-coloured frames shrink a lot, and no zlib is needed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // `rgba` holds height rows of width * 4 bytes, top row first.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba);
    // Writes the file; on failure returns false with `error` set.
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error);
};

} // namespace engine
