/*
 * Turns RGBA rows into a PNG byte stream and can save it to disk. Encode puts a filter byte before
 * each row, compresses all rows as one zlib stream and wraps header, data and end mark in chunks
 * with their own length and checksum. The compressor walks the input once, sending a literal or a
 * back reference at each step through a bit packer. Byte order differs by layer: deflate fills
 * bytes from the low bit, while chunk fields and both checksums are big-endian.
 */
#include "platform/sdl/PngWriter.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// ---- checksums --------------------------------------------------------------

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Passing an earlier result as `crc` continues that checksum, since the inversion on entry undoes
// the one on return.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        // 5552 bytes keep the sums inside 32 bits before the modulo.
        std::size_t end = std::min(data.size(), i + 5552);
        for (; i < end; ++i) {
            a += data[i];
            b += a;
        }
        // 65521 is the largest prime below 65536, so each sum fits its 16-bit half. The single
        // byte 0x61 gives a = 98 and b = 98, hence 0x00620062.
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

// ---- deflate with the fixed Huffman codes ------------------------------------

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out(out) {}
    // Least significant bit first, as deflate packs its header fields.
    void Bits(std::uint32_t value, int count) {
        // At most 7 bits wait here between calls, so the longest field, 13 distance bits, still
        // fits in 32. Bits of `value` above `count` must be zero, or they would spill into the
        // next field.
        buffer |= value << used;
        used += count;
        while (used >= 8) {
            out.push_back(static_cast<std::uint8_t>(buffer));
            buffer >>= 8;
            used -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void Code(std::uint32_t code, int length) {
        // Bits sends the low bit first, so the code is mirrored: the 7-bit 0000001 becomes
        // 1000000.
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Bits(reversed, length);
    }
    void Flush() {
        if (used > 0)
            out.push_back(static_cast<std::uint8_t>(buffer));
        buffer = 0;
        used = 0;
    }

private:
    std::vector<std::uint8_t>& out;
    std::uint32_t buffer = 0;
    int used = 0;
};

// Code lengths depend on the symbol's range: 'A' (65) is 0x71 in 8 bits, and the end mark 256 is
// seven zero bits.
void LiteralOrLength(BitWriter& bits, int symbol) {
    if (symbol < 144)
        bits.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.Code(symbol - 256, 7);
    else
        bits.Code(0xC0 + symbol - 280, 8);
}

constexpr int LENGTH_BASE[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LENGTH_EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int DIST_BASE[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int DIST_EXTRA[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Sends the largest base not above the value, then the remainder in extra bits. Length 20 uses
// base 19 (entry 12): symbol 269 and remainder 1 in 2 bits. Distance 100 uses base 97: code 13 and
// remainder 3 in 5 bits. Searching from the top gives length 258 its own symbol.
void Match(BitWriter& bits, int length, int distance) {
    int l = 28;
    while (LENGTH_BASE[l] > length)
        --l;
    LiteralOrLength(bits, 257 + l);
    bits.Bits(static_cast<std::uint32_t>(length - LENGTH_BASE[l]), LENGTH_EXTRA[l]);
    int d = 29;
    while (DIST_BASE[d] > distance)
        --d;
    bits.Code(static_cast<std::uint32_t>(d), 5);
    bits.Bits(static_cast<std::uint32_t>(distance - DIST_BASE[d]), DIST_EXTRA[d]);
}

// A zlib stream of `data`: one final block with the fixed codes.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data) {
    // Deflate allows matches of 3, but the hash reads 4 bytes, so shorter ones are not looked for.
    constexpr int WINDOW = 32768, MIN_MATCH = 4, MAX_MATCH = 258, HASH_BITS = 15;
    std::vector<std::uint8_t> out{0x78, 0x01};
    BitWriter bits(out);
    bits.Bits(1, 1); // final block
    bits.Bits(1, 2); // fixed Huffman codes
    std::vector<int> head(1u << HASH_BITS, -1);
    auto hash = [&](std::size_t i) {
        std::uint32_t v;
        std::memcpy(&v, &data[i], 4);
        return (v * 2654435761u) >> (32 - HASH_BITS);
    };
    std::size_t n = data.size();
    std::size_t i = 0;
    while (i < n) {
        int length = 0, distance = 0;
        if (i + MIN_MATCH <= n) {
            std::uint32_t h = hash(i);
            int candidate = head[h];
            // Each hash slot keeps just its newest position, or -1 when empty. Different bytes can
            // share a slot, so the candidate is compared byte by byte below.
            head[h] = static_cast<int>(i);
            if (candidate >= 0 && static_cast<int>(i) - candidate <= WINDOW) {
                std::size_t limit = std::min<std::size_t>(MAX_MATCH, n - i);
                std::size_t k = 0;
                // The match may run past `i` into the bytes it is producing, which deflate
                // permits. Ten equal bytes become one literal and then a match of length 9 at
                // distance 1.
                while (k < limit && data[candidate + k] == data[i + k])
                    ++k;
                if (k >= MIN_MATCH) {
                    length = static_cast<int>(k);
                    distance = static_cast<int>(i) - candidate;
                }
            }
        }
        if (length > 0) {
            Match(bits, length, distance);
            // Index the positions inside the match sparsely: enough for runs.
            std::size_t end = i + static_cast<std::size_t>(length);
            // The hash reads 4 bytes, so `j` stops where fewer remain.
            for (std::size_t j = i + 1; j + MIN_MATCH <= n && j < end; j += 4)
                head[hash(j)] = static_cast<int>(j);
            i = end;
        } else {
            LiteralOrLength(bits, data[i]);
            ++i;
        }
    }
    LiteralOrLength(bits, 256); // end of block
    bits.Flush();
    std::uint32_t adler = Adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out;
}

// ---- PNG chunks -------------------------------------------------------------

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the body alone, while the checksum covers type and body, which is why `start`
// is taken after the length is written.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& body) {
    Put32(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

} // namespace

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no filter method, no interlace
    Chunk(png, "IHDR", header);

    // Each row starts with filter type 0 (none).
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = rgba + rowBytes * static_cast<std::size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    Chunk(png, "IDAT", Deflate(raw));
    Chunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    if (width <= 0 || height <= 0 || !rgba) {
        error = "no pixels to write";
        return false;
    }
    std::vector<std::uint8_t> png = Encode(width, height, rgba);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the stream's buffer, so a full disk may show only now; the check has to come
    // after it.
    out.close();
    if (!out) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace engine
