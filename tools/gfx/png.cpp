/*
 * Turns a Canvas into PNG bytes. Every pixel becomes 8-bit RGBA, and each row is prefixed with
 * filter type 0. The whole image is packed by zlib's compress2 into a single IDAT chunk, which
 * sits between IHDR and IEND after the PNG signature. Each chunk is a big-endian length, the type,
 * the data, and a CRC32 over the type and data. WritePng writes the bytes through WriteFileBytes,
 * and an empty encoding is treated as failure.
 */
#include "tools/gfx/png.h"

#include <zlib.h>

#include "tools/gfx/bmp.h"

namespace dakto::gfx {
namespace {

// Big-endian, most significant byte first; for example, 569 is written as 00 00 02 39.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // start marks the type's first byte, so the length just written is left out of the checksum.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The checksum covers the type and the data.
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& image) {
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(image.Width()));
  Put32(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace

  // Each row starts with filter type 0: icons are small, and plain rows keep this short.
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width(); ++x) {
      const Color c = image.At(x, y);
      // Colour and alpha are converted separately, so the alpha stays straight rather than being
      // multiplied into the colour.
      const Rgb8 rgb = ToRgb8(c);
      raw.insert(raw.end(), {rgb.r, rgb.g, rgb.b, ToByte(c.a)});
    }
  }
  // compressBound is the worst-case size. compress2 then lowers packedSize to the real length, and
  // the buffer is cut to that length.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    // An empty result stands for failure; WritePng checks for it and writes no file.
    return {};
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, const Canvas& image) {
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  return !bytes.empty() && WriteFileBytes(path, bytes);
}

}  // namespace dakto::gfx
