// Writes 0xFFRRGGBB pixels as an 8-bit RGB PNG file, or 0xAARRGGBB pixels
// with their alpha as an RGBA one, or as a palette PNG when they have few colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/file_writer.h"

namespace pc {

// kIndexed: a palette (with alpha) of the pixels' colours when there are at
// most 256 of them, packed at 1, 2, 4 or 8 bits; else as kRgba.
enum class PngChannels { kRgb, kRgba, kIndexed };

// The whole PNG file in memory; empty when libpng fails.
std::vector<unsigned char> PngBytes(const uint32_t* pixels, int width, int height,
                                    PngChannels channels = PngChannels::kRgb);

// Through the file writer: the file is whole or not there. False with *error
// (when given) naming the reason.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height,
              WriteError* error = nullptr);
bool WritePngRgba(const std::string& path, const uint32_t* pixels, int width, int height,
                  WriteError* error = nullptr);
bool WritePngIndexed(const std::string& path, const uint32_t* pixels, int width, int height,
                     WriteError* error = nullptr);

}  // namespace pc
