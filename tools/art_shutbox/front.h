#pragma once

// The front screen and the window icon.

#include "tools/gfx/gfx.h"

namespace dakto::art {

gfx::Canvas DrawFront();              // BITMAP_216, 569 x 428
gfx::Canvas DrawFrontTile();          // BITMAP_218: the wall around the picture, tiled by the window
gfx::Canvas DrawIcon(int size = 64);  // IDI_ICON1 at 64 x 64 with alpha; the desktop icons at any size

}  // namespace dakto::art
