#pragma once
// An image in memory, shared by the sprites and materials that use it
// (std::shared_ptr). Pixels are RGBA, row 0 at the BOTTOM as games address
// them with GetPixel(x, y); GetPixelsTopDown gives back ends the rows in
// image order. `version` grows on every Apply so a back end can re-upload.
#include "engine/core/Color.h"
#include "engine/core/Color32.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture2D {
public:
    // Longest side of a texture.
    static constexpr int MAX_SIZE = 8192;
    // Pixel cap of a decode unless the caller names one (2048 x 2048).
    static constexpr std::size_t DEFAULT_MAX_PIXELS = 2048u * 2048u;

    Texture2D(int width, int height);
    Texture2D(int width, int height, const Color32& fill);

    static std::shared_ptr<Texture2D> Create(int width, int height, const Color32& fill = {255, 255, 255, 255});
    // Decodes PNG or JPEG bytes (see ImageDecoder); logs an error and answers
    // null for anything else (damaged, unknown format, more than `maxPixels`,
    // which is checked before any pixel memory is taken).
    static std::shared_ptr<Texture2D> FromImageBytes(const std::vector<std::uint8_t>& bytes,
                                                     std::size_t maxPixels = DEFAULT_MAX_PIXELS);
    static std::shared_ptr<Texture2D> FromImageBytes(const std::uint8_t* data, std::size_t size,
                                                     std::size_t maxPixels = DEFAULT_MAX_PIXELS);

    // The image a decoder made (see ImageDecoder), rows from the top.
    static std::shared_ptr<Texture2D> FromDecoded(const DecodedImage& image);

    // Replaces size and pixels with the decoded image; on failure logs an
    // error, answers false and leaves the texture as it was.
    bool LoadImage(const std::vector<std::uint8_t>& bytes, std::size_t maxPixels = DEFAULT_MAX_PIXELS);
    bool LoadImage(const std::uint8_t* data, std::size_t size, std::size_t maxPixels = DEFAULT_MAX_PIXELS);

    // Pixel memory held, for budgets.
    std::size_t byteSize() const { return pixels.size() * sizeof(Color32); }

    int width() const { return w; }
    int height() const { return h; }
    std::uint64_t Id() const { return id; }
    std::uint64_t version() const { return changeVersion; }

    // Out-of-range coordinates are clamped on read and ignored on write.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    std::vector<Color> GetPixels() const;
    // Wrong-sized arrays log an error and change nothing.
    void SetPixels32(const std::vector<Color32>& values);
    void SetPixels(const std::vector<Color>& values);
    void Fill(const Color32& color);
    // Rows from the top of the image down.
    std::vector<Color32> GetPixelsTopDown() const;
    // Marks the pixels changed for the back end.
    void Apply() { ++changeVersion; }

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

private:
    void SetDecoded(const DecodedImage& image);

    int w = 0;
    int h = 0;
    std::vector<Color32> pixels;
    std::uint64_t id;
    std::uint64_t changeVersion = 1;
};

} // namespace engine
