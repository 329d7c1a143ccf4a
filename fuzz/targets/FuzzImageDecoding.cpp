#include "fuzz/targets/FuzzTargets.h"

#include "engine/render/ImageDecoder.h"

namespace fuzz {

// Every input either decodes whole or is refused with a reason.
int FuzzImageDecoding(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // A smaller cap than the icons' keeps each run short; the check is the same.
    constexpr std::size_t MAX_PIXELS = 512u * 512u;
    engine::DecodedImage image;
    std::string error;
    if (engine::ImageDecoder::Decode(data, size, MAX_PIXELS, image, error)) {
        Check(image.width > 0 && image.height > 0, "a decoded image has pixels");
        Check(static_cast<std::size_t>(image.width) * image.height <= MAX_PIXELS, "the pixel cap holds");
        Check(image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4,
              "a decoded image has four bytes a pixel");
        Check(error.empty(), "a decoded image has no error");
    } else {
        Check(!error.empty(), "a refusal says why");
        Check(image.rgba.empty() && image.width == 0 && image.height == 0, "a refusal leaves no pixels");
    }
    return 0;
}

} // namespace fuzz
