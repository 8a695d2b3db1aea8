// PNG files of our own: 8-bit RGB, one IDAT stream deflated by zlib.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The PNG file of a Width x Height picture given as RGBA bytes row by row from the top (the alpha
// is left out: the pictures are opaque).
std::string PngFile(int Width, int Height, std::span<const uint8_t> Rgba);
