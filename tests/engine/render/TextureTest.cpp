#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

using engine::Color32;
using engine::Texture2D;

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A 2 x 2 image, rows top down: red, green / blue, white.
std::vector<std::uint8_t> Encode(bool jpeg) {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<std::uint8_t> bytes;
    if (jpeg)
        stbi_write_jpg_to_func(Append, &bytes, 2, 2, 4, pixels, 100);
    else
        stbi_write_png_to_func(Append, &bytes, 2, 2, 4, pixels, 8);
    return bytes;
}

TEST(TextureTest, DecodesPngWithRowZeroAtTheBottom) {
    auto texture = Texture2D::FromImageBytes(Encode(false));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_TRUE(texture->GetPixel32(0, 0) == Color32(0, 0, 255, 255));
    EXPECT_TRUE(texture->GetPixel32(0, 1) == Color32(255, 0, 0, 255));
    EXPECT_TRUE(texture->GetPixelsTopDown()[0] == Color32(255, 0, 0, 255));
    EXPECT_TRUE(texture->GetPixelsTopDown()[3] == Color32(255, 255, 255, 255));
}

TEST(TextureTest, DecodesJpeg) {
    auto texture = Texture2D::FromImageBytes(Encode(true));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    const Color32 white = texture->GetPixel32(1, 0);
    EXPECT_GT(white.r, 200);
    EXPECT_GT(white.g, 200);
}

TEST(TextureTest, BadImagesAreErrorsAndLeaveTheTextureAlone) {
    std::vector<std::uint8_t> truncated = Encode(false);
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> huge = Encode(false);
    // The IHDR width field, big-endian at byte 16: 100000 pixels.
    huge[16] = 0;
    huge[17] = 0x01;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    const std::vector<std::vector<std::uint8_t>> bad = {{}, {1, 2, 3, 4, 5}, truncated, huge};
    for (const auto& bytes : bad) {
        engine::LogCapture log;
        EXPECT_FALSE(Texture2D::FromImageBytes(bytes));
        EXPECT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
    }
    Texture2D kept(3, 1, {1, 2, 3, 4});
    engine::LogCapture log;
    EXPECT_FALSE(kept.LoadImage(truncated));
    EXPECT_EQ(kept.width(), 3);
    EXPECT_TRUE(kept.GetPixel32(2, 0) == Color32(1, 2, 3, 4));
}

TEST(TextureTest, PixelEditsAndVersion) {
    Texture2D texture(4, 2);
    const auto before = texture.version();
    texture.SetPixel32(3, 1, {9, 8, 7, 6});
    texture.SetPixel32(4, 0, {1, 1, 1, 1}); // outside: ignored
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    EXPECT_TRUE(texture.GetPixel32(3, 1) == Color32(9, 8, 7, 6));
    EXPECT_TRUE(texture.GetPixel32(10, 10) == Color32(9, 8, 7, 6)); // clamped read
    engine::LogCapture log;
    texture.SetPixels32(std::vector<Color32>(3));
    EXPECT_TRUE(log.Contains("SetPixels32"));
    EXPECT_TRUE(texture.GetPixel32(3, 1) == Color32(9, 8, 7, 6));
}

TEST(TextureTest, SpriteRectsBoundsAndUvs) {
    auto texture = Texture2D::Create(200, 100);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(100, 0, 100, 50), {0, 0}, 50);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->bounds().center == engine::Vector3(1, 0.5f, 0));
    EXPECT_TRUE(sprite->bounds().size() == engine::Vector3(2, 1, 0));
    // Bottom-right quarter of the image: in top-left uvs, x from 0.5, y from 0.5.
    EXPECT_TRUE(sprite->UvRect() == engine::Rect(0.5f, 0.5f, 0.5f, 0.5f));

    engine::LogCapture log;
    EXPECT_FALSE(engine::Sprite::Create(texture, engine::Rect(150, 0, 100, 50)));
    EXPECT_FALSE(engine::Sprite::Create(texture, engine::Rect(0, 0, 10, 10), {0.5f, 0.5f}, 0));
    EXPECT_FALSE(engine::Sprite::Create(nullptr));
    EXPECT_EQ(log.Lines().size(), 3u);
}

} // namespace
