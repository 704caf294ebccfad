#pragma once

// PNG files with straight alpha (8-bit RGBA, no interlace), for the desktop's icons. The bytes
// depend only on the picture, so a regenerated icon can be compared with the committed one.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/gfx/canvas.h"

namespace dakto::gfx {

std::vector<std::uint8_t> EncodePng(const Canvas& image);
bool WritePng(const std::string& path, const Canvas& image);

}  // namespace dakto::gfx
