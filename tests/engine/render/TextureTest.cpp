/*
 * Checks the path from encoded bytes to Texture2D and on to Sprite: row order, pixel limits,
 * refusals, pixel edits and sprite geometry. The inputs come from the TestImages helpers. Refusals
 * are observed twice, as a null or false result and as a line in a LogCapture, which has to exist
 * before the call it observes.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/TestImages.h"

#include <gtest/gtest.h>

using engine::Color32;
using engine::Texture2D;
using rendertest::EncodeJpeg;
using rendertest::EncodePng;
using rendertest::Fixture;
using rendertest::TWO_BY_TWO;

namespace {

// GetPixel32 counts rows from the bottom, while GetPixelsTopDown keeps the order of the file.
// Blue, the first pixel of the second row in TWO_BY_TWO, is therefore at (0, 0), and index 3 of
// the top-down list is the white pixel at bottom right.
TEST(TextureTest, DecodesPngWithRowZeroAtTheBottom) {
    auto texture = Texture2D::FromImageBytes(EncodePng(2, 2, TWO_BY_TWO));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_TRUE(texture->GetPixel32(0, 0) == Color32(0, 0, 255, 255));
    EXPECT_TRUE(texture->GetPixel32(0, 1) == Color32(255, 0, 0, 255));
    EXPECT_TRUE(texture->GetPixelsTopDown()[0] == Color32(255, 0, 0, 255));
    EXPECT_TRUE(texture->GetPixelsTopDown()[3] == Color32(255, 255, 255, 255));
}

TEST(TextureTest, DecodesBaselineAndProgressiveJpeg) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16 * 16; ++i)
        rgba.insert(rgba.end(), {250, 250, 250, 255});
    for (bool progressive : {false, true}) {
        auto texture = Texture2D::FromImageBytes(EncodeJpeg(16, 16, rgba, progressive));
        ASSERT_TRUE(texture) << progressive;
        EXPECT_EQ(texture->width(), 16);
        const Color32 white = texture->GetPixel32(3, 5);
        // JPEG is lossy, so the 250 that went in is compared with a margin. The format stores no
        // alpha here, so 255 has to be filled in by the decoder.
        EXPECT_GT(white.r, 240);
        EXPECT_EQ(white.a, 255);
    }
}

TEST(TextureTest, BadImagesAreLoggedRefusals) {
    std::vector<std::uint8_t> truncated = EncodePng(2, 2, TWO_BY_TWO);
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> huge = EncodePng(2, 2, TWO_BY_TWO);
    // The IHDR width field, big-endian at byte 16: 100000 pixels.
    huge[16] = 0;
    // 0x000186A0 is 1 * 65536 + 134 * 256 + 160 = 100000.
    huge[17] = 0x01;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    std::vector<std::uint8_t> cutJpeg = EncodeJpeg(2, 2, TWO_BY_TWO);
    // The cut removes the end-of-image marker together with the last bytes before it.
    cutJpeg.resize(cutJpeg.size() - 8);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not an image", {1, 2, 3, 4, 5}},
        {"truncated PNG", truncated},
        {"PNG wider than any texture", huge},
        {"cut JPEG", cutJpeg},
        // Inputs that crashed or misbehaved in the old decoder.
        {"PNG whose only IDAT is empty", Fixture("png-empty-idat.png")},
        {"progressive JPEG without Huffman tables", Fixture("jpeg-progressive-undefined-huffman.jpg")},
        {"JPEG whose DHT counts pass 256", Fixture("jpeg-dht-counts-over-256.jpg")},
        {"8192 x 8192 PNG over the pixel cap", Fixture("png-8192x8192.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case makes front() the first line of this case and not one left
        // by an earlier case.
        engine::LogCapture log;
        EXPECT_FALSE(Texture2D::FromImageBytes(c.bytes));
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
    }
    Texture2D kept(3, 1, {1, 2, 3, 4});
    engine::LogCapture log;
    // A failed LoadImage must leave the existing texture alone, both its size and its pixels.
    EXPECT_FALSE(kept.LoadImage(truncated));
    EXPECT_EQ(kept.width(), 3);
    EXPECT_TRUE(kept.GetPixel32(2, 0) == Color32(1, 2, 3, 4));
}

TEST(TextureTest, PixelCapIsTheCallers) {
    const std::vector<std::uint8_t> png = Fixture("png-8192x8192.png");
    // A missing fixture reads as an empty vector, which would also be refused below; this stops
    // the test first.
    ASSERT_GT(png.size(), 1000u);
    engine::LogCapture log;
    EXPECT_FALSE(Texture2D::FromImageBytes(png));
    EXPECT_TRUE(log.Contains("8192x8192"));
    const std::vector<std::uint8_t> rgba(64 * 32 * 4, 200);
    // The cap is inclusive and counts pixels, not bytes: 64 * 32 = 2048 is refused at 2047 and
    // accepted at 2048.
    EXPECT_FALSE(Texture2D::FromImageBytes(EncodePng(64, 32, rgba), 64 * 32 - 1));
    EXPECT_TRUE(Texture2D::FromImageBytes(EncodePng(64, 32, rgba), 64 * 32));
}

TEST(TextureTest, PixelEditsAndVersion) {
    Texture2D texture(4, 2);
    const auto before = texture.version();
    texture.SetPixel32(3, 1, {9, 8, 7, 6});
    texture.SetPixel32(4, 0, {1, 1, 1, 1}); // outside: ignored
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    EXPECT_TRUE(texture.GetPixel32(3, 1) == Color32(9, 8, 7, 6));
    // Reads clamp each coordinate, so (10, 10) on a 4 x 2 texture gives (3, 1), whereas writes
    // outside are dropped.
    EXPECT_TRUE(texture.GetPixel32(10, 10) == Color32(9, 8, 7, 6)); // clamped read
    engine::LogCapture log;
    // Three colours for 8 pixels is a size mismatch: it is logged and no pixel changes.
    texture.SetPixels32(std::vector<Color32>(3));
    EXPECT_TRUE(log.Contains("SetPixels32"));
    EXPECT_TRUE(texture.GetPixel32(3, 1) == Color32(9, 8, 7, 6));
}

TEST(TextureTest, SpriteRectsBoundsAndUvs) {
    auto texture = Texture2D::Create(200, 100);
    // At 50 pixels a unit the 100 x 50 rect measures 2 x 1 units. The pivot (0, 0) is its
    // bottom-left corner, which puts the centre at (1, 0.5). Rect y counts from the bottom, unlike
    // the v of UvRect.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(100, 0, 100, 50), {0, 0}, 50);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->bounds().center == engine::Vector3(1, 0.5f, 0));
    EXPECT_TRUE(sprite->bounds().size() == engine::Vector3(2, 1, 0));
    // Bottom-right quarter of the image: in top-left uvs, x from 0.5, y from 0.5.
    EXPECT_TRUE(sprite->UvRect() == engine::Rect(0.5f, 0.5f, 0.5f, 0.5f));

    engine::LogCapture log;
    // The three refusals are a rect reaching x = 250 in a texture 200 wide, zero pixels per unit,
    // and no texture. Each one logs a single line.
    EXPECT_FALSE(engine::Sprite::Create(texture, engine::Rect(150, 0, 100, 50)));
    EXPECT_FALSE(engine::Sprite::Create(texture, engine::Rect(0, 0, 10, 10), {0.5f, 0.5f}, 0));
    EXPECT_FALSE(engine::Sprite::Create(nullptr));
    EXPECT_EQ(log.Lines().size(), 3u);
}

} // namespace
