/*
 * Turns a buffer of RGBA pixels into PNG bytes in memory and, on request, stores them in a file.
 * Encode checks its input and builds the row pointers, EncodeRows drives libpng, and the callbacks
 * pass output bytes and error text back through a PngSink. Write starts from the result of Encode,
 * so a file is opened only once encoding has succeeded.
 */
#include "engine/render/PngEncoder.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

#include <png.h>

namespace engine {
namespace {

struct PngSink {
    std::vector<std::uint8_t>* out;
    char message[200] = {};
};

void PngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void PngFlush(png_structp) {}

// libpng requires an error handler that does not return. The text is copied first, cut to 199
// characters, since it may live in a libpng buffer that the jump abandons.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Only plain data lives in this frame: png_error leaves it by longjmp.
bool EncodeRows(int width, int height, std::vector<png_bytep>& rows, PngSink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(sink.message, sizeof sink.message, "libpng could not start");
        return false;
    }
    // The jump from PngError lands here with a nonzero value. It skips destructors, so the row
    // vector belongs to Encode; png and info can still be used because neither changes between
    // setjmp and a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, sink.out, PngWrite, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, const std::uint8_t* rgba, std::string& error) {
    std::vector<std::uint8_t> out;
    if (width < 1 || height < 1 || !rgba) {
        error = Str("cannot encode an image of ", width, "x", height);
        return out;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // The cast makes the offset a size_t product: at width 3, row 2 starts at byte 2 * 3 * 4 = 24.
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * width * 4);
    PngSink sink{&out};
    if (!EncodeRows(width, height, rows, sink)) {
        error = Str("PNG encoding failed: ", sink.message);
        // Bytes that arrived before the failure are dropped, because Write takes an empty result
        // as the sign of an error.
        out.clear();
    }
    return out;
}

bool PngEncoder::Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    std::vector<std::uint8_t> png = Encode(width, height, rgba, error);
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; hence the second
    // test of the stream.
    file.close();
    if (!file) {
        error = "writing '" + path + "' failed";
        return false;
    }
    return true;
}

} // namespace engine
