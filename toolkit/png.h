#pragma once
// PNG files in and out of pictures.

#include <optional>
#include <string>

#include "toolkit/picture.h"

namespace toolkit {

// Loads a PNG. Pixels whose alpha is below one half become `background` (an outline is hard: a pixel is
// inside or outside); the others keep their colour. Returns nothing when the file is missing or unreadable.
std::optional<Picture> loadPng(const std::string& path, Pixel background = kBlack);
// The same, and when nothing is returned `failure` says why: the system's reason the file cannot be opened
// ("No such file or directory") or the decoder's reason it cannot be read ("Corrupt PNG").
std::optional<Picture> loadPng(const std::string& path, Pixel background, std::string& failure);

// Writes an RGB PNG. Returns false when the file cannot be written.
bool savePng(const Picture& picture, const std::string& path);

}  // namespace toolkit
