/*
 * Turns raw RGBA pixels into PNG or JPEG bytes in memory and reads prepared files from the source
 * tree, so tests get each kind of input as a plain byte vector. EncodeJpeg follows libjpeg's
 * required call order, from create through start, scanlines and finish to destroy.
 */
#pragma once
// Small images for decoding tests: PNG through PngEncoder, JPEG through
// libjpeg (baseline or progressive), and the crafted files under
// tests/fixtures/fuzz/image/.
#include "engine/render/PngEncoder.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace rendertest {

// A 2 x 2 image, rows top down: red, green / blue, white.
inline const std::vector<std::uint8_t> TWO_BY_TWO = {255, 0, 0,   255, 0,   255, 0,   255,
                                                     0,   0, 255, 255, 255, 255, 255, 255};

// The error text is dropped, so callers have only the returned bytes to judge by.
inline std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string error;
    return engine::PngEncoder::Encode(width, height, rgba.data(), error);
}

inline std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool progressive = false) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates its own and enlarges it as needed; out and size are
    // final once jpeg_finish_compress has run.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    // Defaults depend on in_color_space, so that must be set first, and they would overwrite a
    // quality or progression chosen earlier.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them here; jpeg_write_scanlines advances
        // next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgba.data() + static_cast<std::size_t>(cinfo.next_scanline) * width * 4);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory destination's buffer; it belongs to
    // the caller.
    std::free(out);
    return bytes;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(MINIGAMES_SOURCE_DIR) + "/tests/fixtures/fuzz/image/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace rendertest
