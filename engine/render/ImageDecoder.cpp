/*
 * Turns PNG or JPEG bytes in memory into rows of 8-bit RGBA, top row first. Decode picks the
 * format by the leading bytes and calls DecodePng or DecodeJpeg, which check the size from the
 * header before they allocate pixels. Errors inside the libraries come back by longjmp, which runs
 * no destructors, so the objects that own memory or carry the message belong to Decode and outlive
 * the jump. A decoder that returns false with no problem text means the library itself stopped,
 * and Decode then reports the message the error handler stored.
 */
#include "engine/render/ImageDecoder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// Progressive JPEGs can carry thousands of tiny scans that each cost a pass
// over the whole image; real icons use about ten.
constexpr int MAX_JPEG_SCANS = 100;
// Working memory libjpeg may take beyond the output rows (coefficient buffers
// of progressive images); more ends the decode instead of growing.
constexpr long MAX_JPEG_WORK_BYTES = 96L * 1024 * 1024;
// Ancillary chunks (text, profiles) are skipped, but their size still counts.
constexpr png_alloc_size_t MAX_PNG_CHUNK_BYTES = 1024u * 1024u;

// Returns an empty string when the size is accepted. A maxSide outside 1..MAX_SIDE is pulled into
// that range, so 0 behaves as 1.
std::string SizeProblem(std::uint32_t width, std::uint32_t height, std::size_t maxPixels, int maxSide) {
    if (width < 1 || height < 1)
        return "the image has no pixels";
    const auto side = static_cast<std::uint32_t>(std::clamp(maxSide, 1, ImageDecoder::MAX_SIDE));
    if (width > side || height > side)
        return Str("an image of ", width, "x", height, " is refused (largest side ", side, ")");
    // Multiplied in 64 bits, because 65536 x 65536 would wrap to 0 in 32.
    if (static_cast<std::uint64_t>(width) * height > maxPixels)
        return Str("an image of ", width, "x", height, " is refused (at most ", maxPixels, " pixels)");
    return {};
}

// PNG.

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Lives in the caller of DecodePng, so the text is still there after the jump.
struct PngFailure {
    char message[200] = {};
};

void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // `at` never passes `size`, so the subtraction cannot wrap. png_error does not return, so the
    // copy below runs only when enough bytes remain.
    if (count > source->size - source->at)
        png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// libpng requires that an error handler never returns. The message is copied, cut to 199
// characters if longer, before control jumps to the setjmp in DecodePng.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// PNG warnings are dropped and the image is still accepted, unlike JPEG warnings.
void PngWarning(png_structp png, png_const_charp) {}

// Only plain data lives in this frame: png_error leaves it by longjmp.
bool DecodePng(const std::uint8_t* data, std::size_t size, std::size_t maxPixels, int maxSide, DecodedImage& image,
               std::string& problem, PngFailure& failure, std::vector<png_bytep>& rows) {
    PngSource source{data, size};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, PngError, PngWarning);
    if (!png) {
        problem = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        problem = "libpng could not start";
        return false;
    }
    // libpng errors from here on land in this branch. `problem` is still empty then, which tells
    // Decode to use the message in `failure`.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, PngRead);
    // These limits act while png_read_info parses the header; the caller's own limits follow in
    // SizeProblem, once the size is known.
    png_set_user_limits(png, ImageDecoder::MAX_SIDE, ImageDecoder::MAX_SIDE);
    png_set_chunk_malloc_max(png, MAX_PNG_CHUNK_BYTES);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (std::string why = SizeProblem(width, height, maxPixels, maxSide); !why.empty()) {
        problem = why;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const int colour = png_get_color_type(png, info);
    // Every colour type is brought to four 8-bit channels: expand turns palettes into RGB, widens
    // small greys and makes transparency entries into alpha, strip_16 halves 16-bit channels, and
    // the filler adds an opaque 255 only where no alpha exists.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to come after all the conversions are requested, so that the row size below describes
    // converted rows. A row 10 pixels wide must then be 40 bytes, exactly what the row pointers
    // allow for.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        problem = "the image does not convert to RGBA";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    rows.resize(height);
    // The rows point into image.rgba, which must not be resized until reading is done.
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.rgba.data() + static_cast<std::size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    // Reads the chunks behind the pixels, so a file that breaks off there is refused as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// JPEG.

struct JpegFailure {
    // Must stay the first member: the handlers get a pointer to the manager and cast it back to
    // the whole JpegFailure.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void JpegError(j_common_ptr cinfo) {
    auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, failure->message);
    std::longjmp(failure->jump, 1);
}

// Warnings are counted (libjpeg does that) and the image refused at the end.
void JpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings about damaged data; trace messages, from 0 up, are ignored.
    if (level < 0)
        ++cinfo->err->num_warnings;
}

// libjpeg calls this during its passes. A file with several scans is read through inside
// jpeg_start_decompress, so the check can end the decode there, before the pixel rows are
// allocated.
void JpegProgress(j_common_ptr cinfo) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decoder->input_scan_number > MAX_JPEG_SCANS) {
        auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
        std::snprintf(failure->message, sizeof failure->message, "more than %d scans", MAX_JPEG_SCANS);
        std::longjmp(failure->jump, 1);
    }
}

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, std::size_t maxPixels, int maxSide,
                DecodedImage& image, std::string& problem, JpegFailure& failure, jpeg_decompress_struct& cinfo) {
    jpeg_progress_mgr progress{};
    progress.progress_monitor = JpegProgress;
    // The error manager has to be in place before jpeg_create_decompress, which can fail itself.
    // The caller zeroes cinfo, so destroying it after such an early failure finds no memory
    // manager to release.
    cinfo.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegError;
    failure.manager.emit_message = JpegMessage;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Set only after the create call, which clears the structure apart from a few fields such as
    // err.
    cinfo.mem->max_memory_to_use = MAX_JPEG_WORK_BYTES;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        problem = "the JPEG has no image";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (std::string why = SizeProblem(cinfo.image_width, cinfo.image_height, maxPixels, maxSide); !why.empty()) {
        problem = why;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        problem = "CMYK JPEGs are not supported";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Must be set between reading the header, which picks a default, and starting the
    // decompression. This libjpeg-turbo format fills the alpha byte with 255.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
        cinfo.output_components != 4) {
        problem = "the JPEG does not convert to RGBA";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 4;
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    image.rgba.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines advances output_scanline, so each turn writes the next row directly
        // into the image.
        JSAMPROW row = image.rgba.data() + stride * cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            problem = "the JPEG ends early";
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
    }
    jpeg_finish_decompress(&cinfo);
    // Read after jpeg_finish_decompress, as reading up to the end marker can still add warnings.
    // Data that stops early also shows up here: libjpeg's memory source warns and supplies an end
    // marker instead of failing.
    const long warnings = failure.manager.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    if (warnings > 0) {
        problem = "the JPEG is damaged";
        return false;
    }
    return true;
}

} // namespace

// The size test comes first so that the 8 signature bytes can be read; null or shorter data is
// simply not a PNG.
bool ImageDecoder::IsPng(const std::uint8_t* data, std::size_t size) {
    return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool ImageDecoder::IsJpeg(const std::uint8_t* data, std::size_t size) {
    return data && size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

// On success `error` keeps whatever it held; on failure it gets the reason and the image is empty.
bool ImageDecoder::Decode(const std::uint8_t* data, std::size_t size, std::size_t maxPixels, DecodedImage& image,
                          std::string& error, int maxSide) {
    image = {};
    std::string problem;
    bool ok = false;
    if (IsPng(data, size)) {
        PngFailure failure;
        std::vector<png_bytep> rows;
        ok = DecodePng(data, size, maxPixels, maxSide, image, problem, failure, rows);
        if (!ok && problem.empty())
            problem = Str("the PNG is refused (", failure.message, ")");
    } else if (IsJpeg(data, size)) {
        JpegFailure failure;
        jpeg_decompress_struct cinfo{};
        ok = DecodeJpeg(data, size, maxPixels, maxSide, image, problem, failure, cinfo);
        if (!ok && problem.empty())
            problem = Str("the JPEG is refused (", failure.message, ")");
    } else {
        problem = "not a PNG or JPEG image";
    }
    if (!ok) {
        // A decode that stopped midway may have set the size and some rows already.
        image = {};
        error = problem;
    }
    return ok;
}

} // namespace engine
