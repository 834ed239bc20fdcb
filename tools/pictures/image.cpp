/*
 * Turns Image pixel grids into PNG files: the constructor starts every pixel outside, crop and
 * paste copy only inside pixels so outlines survive, and write packs each 0x00RRGGBB pixel into
 * bytes for stb_image_write.
 */
#include "image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace pictures {

// Both vectors start at zero, so a new picture is wholly outside until set marks pixels.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, 0),
      inside_(static_cast<std::size_t>(width) * height, 0) {}

// Source pixels past the edge, or outside, stay outside in the result.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (contains(x + i, y + j) && inside(x + i, y + j)) out.set(i, j, at(x + i, y + j));
    return out;
}

void Image::paste(const Image& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i)
            if (other.inside(i, j) && contains(x + i, y + j)) set(x + i, y + j, other.at(i, j));
}

namespace {

// The same settings on every run, so equal pictures give equal files.
void fixCompression() {
    // These are stb's global settings, so they are set again before every write.
    stbi_write_png_compression_level = 9;
    stbi_write_force_png_filter = -1;
}

// Bytes are row-major R, G, B, then alpha when channels is 4, so a 64-pixel-wide outlined row
// takes 256 bytes.
bool write(const Image& image, const std::string& path, int channels) {
    fixCompression();
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(image.width()) * image.height() * channels);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool in = image.inside(x, y);
            const std::uint32_t p = in ? image.at(x, y) : 0;
            bytes.push_back(static_cast<unsigned char>(p >> 16));
            bytes.push_back(static_cast<unsigned char>(p >> 8));
            bytes.push_back(static_cast<unsigned char>(p));
            if (channels == 4) bytes.push_back(in ? 255 : 0);
        }
    }
    return stbi_write_png(path.c_str(), image.width(), image.height(), channels, bytes.data(),
                          image.width() * channels) != 0;
}

}  // namespace

bool writeOutlinedPng(const Image& image, const std::string& path) { return write(image, path, 4); }
bool writeOpaquePng(const Image& image, const std::string& path) { return write(image, path, 3); }

}  // namespace pictures
