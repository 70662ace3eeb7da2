// Writes 0xFFRRGGBB pixels as an 8-bit RGB PNG file, or 0xAARRGGBB pixels
// with their alpha as an RGBA one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace pc {

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height);
// Into a file open for writing, which stays open.
bool WritePng(std::FILE* f, const uint32_t* pixels, int width, int height);
bool WritePngRgba(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace pc
