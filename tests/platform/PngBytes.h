#pragma once
// PNG files made by hand for the tests, so that every colour type can be
// had (a GDI+ encoder only writes what it likes). The image data goes into
// stored deflate blocks: valid zlib, no compressor needed.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PngImage.h"

namespace png_bytes {

inline std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian(out, Crc32(body));
}

inline std::string ZlibStored(const std::string& raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 0xFFFF);
        const bool last = at + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out += raw.substr(at, length);
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

// `rows`: the bytes of each row without its filter byte.
inline std::string Encode(int width, int height, int colorType, const std::vector<std::string>& rows,
                          const std::string& palette = {}, const std::string& transparency = {}) {
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += static_cast<char>(8);  // bits a sample
    header += static_cast<char>(colorType);
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    if (!palette.empty()) PutChunk(out, "PLTE", palette);
    if (!transparency.empty()) PutChunk(out, "tRNS", transparency);
    std::string raw;
    for (const std::string& row : rows) raw += '\0' + row;
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

// Colour type 6 from pixels in rows, top first.
inline std::string Rgba(int width, int height, const std::vector<Bgra>& pixels) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const Bgra& p = pixels[static_cast<std::size_t>(y * width + x)];
            row += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b), static_cast<char>(p.a)};
        }
        rows.push_back(row);
    }
    return Encode(width, height, png_color::Rgba, rows);
}

// Colour type 2: opaque pixels.
inline std::string Rgb(int width, int height, const std::vector<COLORREF>& pixels) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[static_cast<std::size_t>(y * width + x)];
            row += {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)), static_cast<char>(GetBValue(c))};
        }
        rows.push_back(row);
    }
    return Encode(width, height, png_color::Rgb, rows);
}

// Colour type 3: palette entries with their alpha, and one index a pixel.
inline std::string Palette(int width, int height, const std::vector<COLORREF>& colors,
                           const std::vector<std::uint8_t>& alphas, const std::vector<std::uint8_t>& indices) {
    std::string palette, transparency;
    for (COLORREF c : colors)
        palette += {static_cast<char>(GetRValue(c)), static_cast<char>(GetGValue(c)), static_cast<char>(GetBValue(c))};
    for (std::uint8_t a : alphas) transparency += static_cast<char>(a);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) row += static_cast<char>(indices[static_cast<std::size_t>(y * width + x)]);
        rows.push_back(row);
    }
    return Encode(width, height, png_color::Palette, rows, palette, transparency);
}

}  // namespace png_bytes

// A solid image made in memory, without any file.
inline PngImage SolidImage(int width, int height, Bgra pixel) {
    PngImage image = PngImage::CreateBlank(width, height);
    for (int y = 0; y < height; ++y)
        for (Bgra& p : image.Row(y)) p = pixel;
    return image;
}
