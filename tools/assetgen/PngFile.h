#pragma once

#include <filesystem>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Writes the canvas as an 8-bit RGBA PNG. Throws std::runtime_error naming the file on failure.
void savePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace assetgen
