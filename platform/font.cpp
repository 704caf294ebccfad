/*
 * Turns a described font (face name, weight, italic, cell height, width) into an SDL_ttf font,
 * then measures text with it and blends it onto a Bitmap in one colour. Each face file is read
 * once per path into a cache that lives for the whole run, and every font of that face opens from
 * those bytes in memory. The metrics read from the face's 'head' and 'OS/2' tables turn the
 * described cell height into an em size. An odd resolution passed to SDL_ttf then sets that size
 * in eighths of a pixel, and a separate horizontal size stretches the letters to the asked width.
 */
#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/bitmap.h"

namespace dakto {
namespace {

// The few numbers of a TrueType file that turn a described cell height into a size.
struct FaceMetrics {
  int unitsPerEm = 2048;
  int winAscent = 1825;
  int winDescent = 443;
  int averageWidth = 821;
};

// Reads `count` bytes as one big-endian number; bytes past the end count as zero, so a short or
// empty file yields zeros instead of reading out of bounds.
std::uint32_t ReadBig(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | (at + i < bytes.size() ? bytes[at + i] : 0);
  return value;
}

// A face file's bytes, read once for the whole run: every font made from the face opens from
// them, so a game that keeps a font per size reads no file for each.
struct Face {
  std::vector<std::uint8_t> bytes;
  FaceMetrics metrics;
};

FaceMetrics ReadFaceMetricsFrom(const std::vector<std::uint8_t>& bytes) {
  FaceMetrics metrics;
  // The table directory starts at byte 12 with 16 bytes per entry: tag, checksum, offset, length.
  const int tableCount = static_cast<int>(ReadBig(bytes, 4, 2));
  for (int i = 0; i < tableCount; ++i) {
    const std::size_t entry = 12 + static_cast<std::size_t>(i) * 16;
    const std::uint32_t tag = ReadBig(bytes, entry, 4);
    const std::size_t offset = ReadBig(bytes, entry + 8, 4);
    if (tag == 0x68656164) {  // 'head'
      metrics.unitsPerEm = static_cast<int>(ReadBig(bytes, offset + 18, 2));
    } else if (tag == 0x4F532F32) {  // 'OS/2'
      // Read as signed, so a negative average width is caught by the check below.
      metrics.averageWidth = static_cast<std::int16_t>(ReadBig(bytes, offset + 2, 2));
      metrics.winAscent = static_cast<int>(ReadBig(bytes, offset + 74, 2));
      metrics.winDescent = static_cast<int>(ReadBig(bytes, offset + 76, 2));
    }
  }
  // One bad value throws away every value read, so the result is either wholly the file's or
  // wholly the defaults, and no division by zero can follow.
  if (metrics.unitsPerEm <= 0 || metrics.winAscent + metrics.winDescent <= 0 || metrics.averageWidth <= 0) {
    return FaceMetrics{};
  }
  return metrics;
}

// The faces stay for the whole run (fonts of any lifetime open from them), so they are never freed.
const Face& FaceAt(const std::string& path) {
  // The map sits behind a pointer that is never deleted, so it is never destroyed at exit while a
  // font could still be using its bytes.
  static auto* known = new std::map<std::string, Face>();
  const auto found = known->find(path);
  if (found != known->end()) return found->second;
  // A file that cannot be opened still gets an entry, with no bytes and the default metrics, so it
  // is not tried again; fonts made from it have no font_.
  Face face;
  std::ifstream file(path, std::ios::binary);
  face.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  face.metrics = ReadFaceMetricsFrom(face.bytes);
  return known->emplace(path, std::move(face)).first->second;
}

std::string FontFileName(const FontDescription& description) {
  // Only this exact face name picks the serif family; any other name, "" included, gets the sans
  // family.
  const bool serif = description.face == "Times New Roman";
  std::string name = serif ? "LiberationSerif-" : "LiberationSans-";
  const bool bold = description.weight >= 600;
  if (bold && description.italic) return name + "BoldItalic.ttf";
  if (bold) return name + "Bold.ttf";
  if (description.italic) return name + "Italic.ttf";
  return name + "Regular.ttf";
}

bool EnsureTtf() {
  // Counts SDL_ttf as ready when something else has already started it. The answer is kept for the
  // run, so a failed TTF_Init is not tried again.
  static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ready;
}

}  // namespace

std::string Font::FontFolder() {
  // Takes the first folder holding the regular sans face; when neither does, the first folder is
  // still returned and the fonts opened from it fail to load.
  for (const char* folder :
       {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"}) {
    if (std::ifstream(std::string(folder) + "/LiberationSans-Regular.ttf")) return folder;
  }
  return "/usr/share/fonts/truetype/liberation2";
}

Font::Font(FontDescription description) : description_(std::move(description)) {
  if (!EnsureTtf()) return;
  const std::string path = FontFolder() + "/" + FontFileName(description_);
  const Face& face = FaceAt(path);
  const FaceMetrics& metrics = face.metrics;
  // A positive height is the cell in pixels; a negative one is an em size, grown to the cell. With
  // the default metrics, -12 gives 12 * 2268 / 2048 = 13 in integer arithmetic; 0 gives 16.
  const int cell = description_.height > 0 ? description_.height
                   : description_.height < 0
                       ? -description_.height * (metrics.winAscent + metrics.winDescent) / metrics.unitsPerEm
                       : 16;
  // Back from the cell to an em size: a cell of 13 gives 13 * 2048 / 2268 ≈ 11.74 pixels, so the
  // vertical resolution is lround(93.9) = 94, and 9 points at 94 dpi is 11.75 pixels.
  const double emHeight =
      static_cast<double>(cell) * metrics.unitsPerEm / (metrics.winAscent + metrics.winDescent);
  const double emWidth = description_.width > 0 ? static_cast<double>(description_.width) *
                                                      metrics.unitsPerEm / metrics.averageWidth
                                                : emHeight;
  // A size of 9 points at 8 times the wanted pixel size in dots per inch gives sizes in eighths of
  // a pixel, and a different horizontal resolution stretches the letters to the asked width.
  const auto verticalDpi = static_cast<unsigned>(std::max(1L, std::lround(emHeight * 8)));
  const auto horizontalDpi = static_cast<unsigned>(std::max(1L, std::lround(emWidth * 8)));
  if (face.bytes.empty()) return;
  // The face bytes outlive every font because the cache never frees them. The 1 given to
  // TTF_OpenFontDPIRW frees this source along with the font.
  SDL_RWops* source = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  if (source == nullptr) return;
  font_ = TTF_OpenFontDPIRW(source, 1, 9, horizontalDpi, verticalDpi);
  if (font_ == nullptr) return;
  TTF_SetFontKerning(font_, 0);
  cellHeight_ = cell;
  // With the numbers above, the ascent is lround(1825 * 11.74 / 2048) = 10.
  ascent_ = static_cast<int>(std::lround(metrics.winAscent * emHeight / metrics.unitsPerEm));
}

Font::~Font() {
  if (font_ != nullptr) TTF_CloseFont(font_);
}

int Font::TextWidth(std::string_view text) const {
  if (font_ == nullptr || text.empty()) return 0;
  int width = 0;
  int height = 0;
  // The copy gives SDL_ttf the terminating null that a string_view need not have.
  const std::string copy(text);
  if (TTF_SizeUTF8(font_, copy.c_str(), &width, &height) != 0) return 0;
  return width;
}

void Font::Draw(Bitmap& target, Point at, std::string_view text, Rgb color) const {
  if (font_ == nullptr || text.empty()) return;
  const std::string copy(text);
  // Rendered in white, so only the alpha carries the glyph shapes and the wanted colour is mixed
  // in below.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, copy.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return;
  // Moves the rendering so the font's own ascent lands on ascent_, the one worked out from the
  // face's metrics, keeping the baseline where the cell height puts it.
  const int top = at.y + ascent_ - TTF_FontAscent(font_);
  SDL_LockSurface(argb);
  for (int row = 0; row < argb->h; ++row) {
    const int y = top + row;
    if (y < 0 || y >= target.Height()) continue;
    const auto* source = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * argb->pitch);
    std::uint32_t* line = target.Row(y);
    for (int column = 0; column < argb->w; ++column) {
      const int x = at.x + column;
      const std::uint32_t alpha = source[column] >> 24;
      if (x < 0 || x >= target.Width() || alpha == 0) continue;
      const Rgb under = UnpackRgb(line[x]);
      auto mix = [alpha](std::uint8_t back, std::uint8_t front) {
        // Blends with rounding: alpha 128 of 255 over 0 gives (255 * 128 + 127) / 255 = 128.
        return static_cast<std::uint8_t>((back * (255 - alpha) + front * alpha + 127) / 255);
      };
      line[x] =
          PackRgb({mix(under.red, color.red), mix(under.green, color.green), mix(under.blue, color.blue)});
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

}  // namespace dakto
