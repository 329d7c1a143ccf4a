/*
 * Round-trips generated RGBA images through PngEncoder and the engine's own ImageDecoder and
 * compares the pixels, so the encoder may change its output bytes as long as the image survives.
 * TestImage makes the input and Decode undoes the encoding. The remaining tests bound the size of
 * a flat frame and check that failures come back as a return value plus a message.
 */
#include "engine/render/PngEncoder.h"
#include "engine/render/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The result of the decode call is not passed on: a failure reaches the caller as an empty vector,
// with the reason in error. The limit of 1 << 20 (1,048,576) leaves room for the largest case, 540
// x 960 = 518,400 pixels.
std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& png, int& width, int& height, std::string& error) {
    engine::DecodedImage image;
    engine::ImageDecoder::Decode(png.data(), png.size(), 1u << 20, image, error);
    width = image.width;
    height = image.height;
    return image.rgba;
}

// Flat areas (long matches), a gradient and noise (literals), and a size
// whose rows are not a multiple of anything convenient.
std::vector<std::uint8_t> TestImage(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            // Unsigned arithmetic wraps, so the sequence is the same on each run and a failure can
            // be repeated.
            noise = noise * 1103515245u + 12345u;
            // Integer division sets the bands: 61 rows give 0-19 flat, 20-39 gradient and 40-60
            // noise. A height of 1 gives noise alone, since both limits are 0.
            if (y < height / 3) {
                p[0] = 20, p[1] = 40, p[2] = 200, p[3] = 255;
            } else if (y < 2 * height / 3) {
                // The casts keep the low byte, so the gradient starts again at 0 in column 256.
                p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7, p[3] = 128;
            } else {
                p[0] = static_cast<std::uint8_t>(noise >> 24), p[1] = static_cast<std::uint8_t>(noise >> 16);
                p[2] = static_cast<std::uint8_t>(noise >> 8), p[3] = 255;
            }
        }
    return rgba;
}

TEST(PngEncoderTest, DecodesBackToTheSamePixels) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{97, 61}, Case{540, 960}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<std::uint8_t> rgba = TestImage(c.width, c.height);
        std::string error;
        std::vector<std::uint8_t> png = engine::PngEncoder::Encode(c.width, c.height, rgba.data(), error);
        int width = 0, height = 0;
        std::vector<std::uint8_t> decoded = Decode(png, width, height, error);
        ASSERT_FALSE(decoded.empty()) << error;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(decoded, rgba);
    }
}

TEST(PngEncoderTest, FlatFramesCompress) {
    std::vector<std::uint8_t> rgba(540 * 960 * 4, 90);
    std::string error;
    std::vector<std::uint8_t> png = engine::PngEncoder::Encode(540, 960, rgba.data(), error);
    // The raw frame is 2,073,600 bytes, so the file has to stay below 103,680.
    EXPECT_LT(png.size(), rgba.size() / 20);
}

TEST(PngEncoderTest, UnwritablePathIsAnError) {
    std::uint8_t pixel[4] = {1, 2, 3, 4};
    std::string error;
    EXPECT_FALSE(engine::PngEncoder::Write("/nonexistent-folder/shot.png", 1, 1, pixel, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
    EXPECT_TRUE(engine::PngEncoder::Encode(0, 4, pixel, error).empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
