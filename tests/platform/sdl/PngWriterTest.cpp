/*
 * Encodes generated pixels with PngWriter and reads them back with stb_image, an independent
 * decoder, so an error in the encoder cannot cancel itself out. TestImage supplies the input and
 * Decode the way back, both as tightly packed RGBA. Two further tests bound the size of a flat
 * image and check the error text for a path that cannot be written.
 */
#include "platform/sdl/PngWriter.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& png, int& width, int& height) {
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the file stores. The pixels are copied out before
    // stb's buffer is freed; a refused file gives an empty vector.
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    if (!pixels)
        return {};
    std::vector<std::uint8_t> out(pixels, pixels + width * height * 4);
    stbi_image_free(pixels);
    return out;
}

// Flat areas (long matches), a gradient and noise (literals), and a size
// whose rows are not a multiple of anything convenient.
std::vector<std::uint8_t> TestImage(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            noise = noise * 1103515245u + 12345u;
            // Integer division sets the thirds: height 61 gives rows 0-19 flat, 20-39 gradient and
            // 40-60 noise, while at height 1 both limits are 0 and the only pixel is noise.
            if (y < height / 3) {
                p[0] = 20, p[1] = 40, p[2] = 200, p[3] = 255;
            } else if (y < 2 * height / 3) {
                p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7, p[3] = 128;
            } else {
                p[0] = static_cast<std::uint8_t>(noise >> 24), p[1] = static_cast<std::uint8_t>(noise >> 16);
                p[2] = static_cast<std::uint8_t>(noise >> 8), p[3] = 255;
            }
        }
    return rgba;
}

TEST(PngWriterTest, DecodesBackToTheSamePixels) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{97, 61}, Case{540, 960}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<std::uint8_t> rgba = TestImage(c.width, c.height);
        std::vector<std::uint8_t> png = engine::PngWriter::Encode(c.width, c.height, rgba.data());
        int width = 0, height = 0;
        std::vector<std::uint8_t> decoded = Decode(png, width, height);
        // An empty result stops the test here, with stb's reason, before sizes and pixels are
        // compared.
        ASSERT_FALSE(decoded.empty()) << stbi_failure_reason();
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(decoded, rgba);
    }
}

TEST(PngWriterTest, FlatFramesCompress) {
    std::vector<std::uint8_t> rgba(540 * 960 * 4, 90);
    std::vector<std::uint8_t> png = engine::PngWriter::Encode(540, 960, rgba.data());
    // The raw image is 540 * 960 * 4 = 2,073,600 bytes, so the file must stay under 103,680.
    EXPECT_LT(png.size(), rgba.size() / 20);
}

TEST(PngWriterTest, UnwritablePathIsAnError) {
    std::uint8_t pixel[4] = {1, 2, 3, 4};
    std::string error;
    EXPECT_FALSE(engine::PngWriter::Write("/nonexistent-folder/shot.png", 1, 1, pixel, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

} // namespace
