#pragma once
// Decodes PNG (libpng) and JPEG (libjpeg-turbo) bytes into 8-bit RGBA rows,
// top row first. The libraries' error handlers end in a refusal with a reason,
// never an abort, and the size in the header is checked against the caller's
// pixel cap before any pixel memory is allocated. A damaged image (one the
// library only warns about) is refused too, so an image either loads whole or
// not at all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // height rows of width * 4 bytes
};

class ImageDecoder {
public:
    // Longest side accepted whatever the pixel cap.
    static constexpr int MAX_SIDE = 8192;

    // True with `image` filled, or false with `error` set and `image` empty.
    // Both caps are checked against the header before any pixel memory is taken.
    static bool Decode(const std::uint8_t* data, std::size_t size, std::size_t maxPixels, DecodedImage& image,
                       std::string& error, int maxSide = MAX_SIDE);

    static bool IsPng(const std::uint8_t* data, std::size_t size);
    static bool IsJpeg(const std::uint8_t* data, std::size_t size);
};

} // namespace engine
