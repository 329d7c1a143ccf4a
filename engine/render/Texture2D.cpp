/*
 * Keeps an image as one row-by-row array in which pixel (x, y) sits at y * w + x, so the array
 * size must stay w * h. Encoded bytes pass through LoadImage into SetDecoded, which flips the rows
 * and calls Apply itself. The pixel setters and Fill do not, so after them the caller must call
 * Apply for the version to grow.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::uint64_t NextId() {
    // The counter is atomic so textures made on different threads get different ids; the first id
    // is 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, Color32{255, 255, 255, 255}) {}

// A refused size is replaced in both directions: 9000 x 10 becomes 1 x 1, not 8192 x 10, so the
// texture has at least one pixel to read.
Texture2D::Texture2D(int width, int height, const Color32& fill) : id(NextId()) {
    if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE) {
        LogError(Str("Texture2D: size ", width, "x", height, " refused; using 1x1"));
        width = height = 1;
    }
    w = width;
    h = height;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, const Color32& fill) {
    return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::FromImageBytes(const std::vector<std::uint8_t>& bytes, std::size_t maxPixels) {
    return FromImageBytes(bytes.data(), bytes.size(), maxPixels);
}

std::shared_ptr<Texture2D> Texture2D::FromImageBytes(const std::uint8_t* data, std::size_t size,
                                                     std::size_t maxPixels) {
    // The 1 x 1 texture is only a holder for LoadImage to fill; on failure it is dropped and the
    // caller gets null.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(data, size, maxPixels))
        return nullptr;
    return texture;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes, std::size_t maxPixels) {
    return LoadImage(bytes.data(), bytes.size(), maxPixels);
}

bool Texture2D::LoadImage(const std::uint8_t* data, std::size_t size, std::size_t maxPixels) {
    if (!data || size == 0) {
        LogError("Texture2D: no image data");
        return false;
    }
    // Decoding goes into a local image, so a failure part of the way through touches neither the
    // pixels nor the version.
    DecodedImage image;
    std::string error;
    if (!ImageDecoder::Decode(data, size, maxPixels, image, error)) {
        LogError("Texture2D: " + error);
        return false;
    }
    SetDecoded(image);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromDecoded(const DecodedImage& image) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetDecoded(image);
    return texture;
}

void Texture2D::SetDecoded(const DecodedImage& image) {
    w = image.width;
    h = image.height;
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The decoder gives rows from the top; textures keep row 0 at the bottom.
    for (int y = 0; y < h; ++y) {
        // Four bytes per pixel: in a 2 x 3 image, y = 0 reads source row 2, which starts at byte 2
        // * 2 * 4 = 16.
        const std::uint8_t* row =
            image.rgba.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * w + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // In a 4 x 4 texture, (-1, 9) reads the pixel at (0, 3).
    return pixels[static_cast<std::size_t>(Clamp(y, 0, h - 1)) * w + Clamp(x, 0, w - 1)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    pixels[static_cast<std::size_t>(y) * w + x] = color;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels.size());
    for (const Color32& p : pixels)
        out.push_back(p);
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& values) {
    // Taking a list of another length would break the w * h size that every index here relies on.
    if (values.size() != pixels.size()) {
        LogError(Str("Texture2D: SetPixels32 with ", values.size(), " pixels for ", w, "x", h));
        return;
    }
    pixels = values;
}

void Texture2D::SetPixels(const std::vector<Color>& values) {
    if (values.size() != pixels.size()) {
        LogError(Str("Texture2D: SetPixels with ", values.size(), " pixels for ", w, "x", h));
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        pixels[i] = Color32(values[i]);
}

void Texture2D::Fill(const Color32& color) {
    std::fill(pixels.begin(), pixels.end(), color);
}

// Undoes the flip of SetDecoded: row 0, the bottom one, is copied to row h - 1 of the result.
std::vector<Color32> Texture2D::GetPixelsTopDown() const {
    std::vector<Color32> out(pixels.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                    out.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    return out;
}

} // namespace engine
