/*
 * Reads PNG files into pictures and writes pictures out as PNG through stb_image and
 * stb_image_write. On failure, loading reports the reason. Loaded pixels are decoded as four
 * channels and made fully opaque by thresholding alpha. Saving writes three bytes per pixel.
 */
#include "toolkit/png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG  // the decoder's reasons in words
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace toolkit {

namespace {

constexpr const char* kUndecodable = "not a picture the game can read";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<Picture> loadPng(const std::string& path, Pixel background) {
    std::string ignored;
    return loadPng(path, background, ignored);
}

std::optional<Picture> loadPng(const std::string& path, Pixel background, std::string& failure) {
    // FileCloser closes the file when `file` leaves scope, on every return path, including after
    // decoding.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // Requesting 4 channels makes the decoder return RGBA whatever the file holds, so each pixel
    // below is exactly 4 bytes; `channels` still receives the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load_from_file(file.get(), &w, &h, &channels, 4),
                                                   stbi_image_free);
    if (!data) {
        const char* reason = stbi_failure_reason();
        failure = reason != nullptr ? reason : kUndecodable;
        return std::nullopt;
    }
    Picture picture(w, h);
    const stbi_uc* p = data.get();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, p += 4) {
            // Alpha 127 or less becomes the background and 128 or more keeps its colour at full
            // strength, so partial transparency is lost.
            picture.set(x, y, p[3] < 128 ? background : rgb(p[0], p[1], p[2]));
        }
    }
    return picture;
}

bool savePng(const Picture& picture, const std::string& path) {
    if (picture.empty()) return false;
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(picture.width()) * picture.height() * 3);
    for (Pixel p : picture.pixels()) {
        bytes.push_back(static_cast<unsigned char>(p >> 16));
        bytes.push_back(static_cast<unsigned char>(p >> 8));
        bytes.push_back(static_cast<unsigned char>(p));
    }
    return stbi_write_png(path.c_str(), picture.width(), picture.height(), 3, bytes.data(),
                          picture.width() * 3) != 0;
}

}  // namespace toolkit
